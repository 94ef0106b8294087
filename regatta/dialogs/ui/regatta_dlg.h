// The two regatta dialogs: "Rizazaz" (CRegattaDlg, the properties of a
// regatta with its discard table, penalty points and the print of the
// regatta overview) and "Eigenschaften der neuen Rizazaz" (CNewRegattaDlg).
// Both edit the regatta the caller passes (not owned) and change it only on
// OK, except the penalty points, which the penalty dialog's OK writes at
// once. Their logic is in regatta_dialog_model.h; the resources are
// regatta_dialogs.xrc.
#pragma once

#include "regatta/dialogs/regatta_dialog_model.h"

#include <wx/dialog.h>

class CRegatta;
class LayoutLoader;
class wxButton;
class wxTextCtrl;

// Loads the dialog `name` of regatta_dialogs.xrc into `dialog`; throws
// std::logic_error when the resource is missing.
void LoadRegattaDialogResource(wxDialog* dialog, wxWindow* parent, const char* name);

// Prints the regatta overview: the layout "Rizazaz" with the regatta's
// placeholder values, after the print dialog, on the page of the layout's
// orientation. Stops quietly when the layout cannot be loaded (the loader has
// said why) or the dialog is cancelled; says so when the job cannot start.
void PrintRegattaOverview(wxWindow* parent, LayoutLoader& layouts, const CRegatta& regatta);

class CRegattaDlg : public wxDialog {
public:
    // The regatta and the layout loader are not owned and must outlive the
    // dialog.
    CRegattaDlg(wxWindow* parent, CRegatta& regatta, LayoutLoader& layouts);

    bool TransferDataToWindow() override;
    // OK: texts and discard table into the regatta, points recalculated.
    bool TransferDataFromWindow() override;

    // Whether the regatta changed before OK or cancel (penalty points).
    bool HasChangedRegatta() const { return m_model.HasChangedRegatta(); }
    // The working copy of the discard table.
    const CDiscardsArray& GetDiscards() const { return m_model.discards; }

    wxTextCtrl* GetDescriptionEdit() const { return m_description; }

private:
    void OnDiscards();
    void OnPenalties();

    CRegatta& m_regatta;
    LayoutLoader& m_layouts;
    RegattaPropertiesModel m_model;
    wxTextCtrl* m_description;
};

class CNewRegattaDlg : public wxDialog {
public:
    // Restores the placement "NewRegattaDialog" (centred without one).
    CNewRegattaDlg(wxWindow* parent, CRegatta& regatta);
    // Stores the placement "NewRegattaDialog".
    ~CNewRegattaDlg() override;

    bool TransferDataToWindow() override;
    // OK: the texts into the regatta.
    bool TransferDataFromWindow() override;

private:
    CRegatta& m_regatta;
    RegattaTexts m_texts;
};
