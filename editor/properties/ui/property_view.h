// The editor's property pane: a property grid showing the values of the
// layout, of the selected elements or of the selected table columns (what
// PropertyPaneModel builds). Every edit becomes one undoable change of the
// document; the helper-picture switch is a view setting. The pane rebuilds
// itself once after any number of document updates in one event-loop turn,
// keeping the selected row by its label.
#pragma once

#include "editor/core/property_pane_model.h"
#include "editor/core/report_doc.h"

#include <wx/panel.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class wxPGProperty;
class wxPropertyGrid;
class wxPropertyGridEvent;
class wxPropertyGridManager;

class CPropertyView : public wxPanel, private ReportDocObserver {
public:
    // Observes `doc`, which must outlive the pane.
    CPropertyView(wxWindow* parent, CReportDoc& doc);
    ~CPropertyView() override;

    wxPropertyGridManager* GetGridManager() const { return m_manager; }
    wxPropertyGrid* GetGrid() const;
    const PropertyPaneModel& GetModel() const { return m_model; }
    // The grid item of the shown property with this label, null for none.
    wxPGProperty* FindItem(const std::string& label) const;
    // Rebuilds the grid from the document now (what the posted rebuild does).
    void RebuildProperties();
    bool IsRebuildPosted() const { return m_bRebuildPosted; }

    // The face names of the screen's fonts, sorted ignoring case, without
    // vertical ones; gathered once per run.
    static const std::vector<std::string>& GetFontNames();

private:
    class DocumentAdapter;

    void OnUpdateAllViews() override;
    void PostRebuild();
    void RememberExpansion();
    void FitNameColumn();
    wxPGProperty* CreateGridItem(const CProperty& property, const std::string& label,
                                 std::size_t index) const;
    void OnPropertyChanged(wxPropertyGridEvent& event);

    CReportDoc& m_doc;
    std::unique_ptr<DocumentAdapter> m_adapter;
    PropertyPaneModel m_model;
    wxPropertyGridManager* m_manager = nullptr;
    // The shown property of each leaf item, and each group's item.
    std::unordered_map<const wxPGProperty*, std::size_t> m_itemProperty;
    std::vector<wxPGProperty*> m_groupItems;
    bool m_bRebuildPosted = false;
    bool m_bNameColumnSetByUser = false;
};
