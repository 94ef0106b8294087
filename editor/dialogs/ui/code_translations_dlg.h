// "Übersetzungen": the user's translations and explanations of the
// placeholder codes. Typed texts take effect at once; Escape or the close
// box gives the table back what it held at opening; OK refuses a translation
// that another row already uses, then stores the table in its file.
#pragma once

#include "editor/core/code_translations_model.h"

#include <wx/dialog.h>

class wxKeyEvent;
class wxListEvent;
namespace riz {
class CReportCtrl;
}

class CCodeTranslations : public wxDialog {
public:
    // The table must outlive the dialog.
    CCodeTranslations(wxWindow* parent, CCodeTable& table);

    // Anything but OK restores the opening texts.
    void EndModal(int retCode) override;

    // After OK: remaps texts shown under an old translation.
    const CodeTranslationsModel& GetModel() const { return m_model; }
    riz::CReportCtrl* GetList() const { return m_list; }

private:
    void OnCharHook(wxKeyEvent& event);
    void OnRowSelected(wxListEvent& event);
    void OnEditChanged(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);

    CodeTranslationsModel m_model;
    riz::CReportCtrl* m_list = nullptr;
};
