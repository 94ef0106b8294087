// The editor's property pane: a property grid showing the values of the
// layout, of the selected elements or of the selected table columns. Every
// edit becomes one undoable change of the document.
#pragma once

#include <wx/panel.h>

class CReportDoc;

class CPropertyView : public wxPanel {
public:
    CPropertyView(wxWindow* parent, CReportDoc& doc);
    ~CPropertyView() override;
};
