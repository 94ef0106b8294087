// The text element's dialog: the text, the codes a text may hold (a double
// click puts one in), font, alignment and colour.
#pragma once

#include "editor/core/form_text_dialog_model.h"

#include <wx/dialog.h>

#include <vector>

class CFormText;
class wxListEvent;
namespace riz {
class CReportCtrl;
}

class CFormTextDlg : public wxDialog {
public:
    // The values of `element`, with its font height for this screen.
    CFormTextDlg(wxWindow* parent, const CFormText& element);

    // The dialog filled from `element`; only OK writes the values back.
    static bool Edit(wxWindow* parent, CFormText& element);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    const FormTextDialogModel& GetModel() const { return m_model; }
    riz::CReportCtrl* GetCodeList() const { return m_codeList; }

private:
    void OnCodeActivated(wxListEvent& event);
    void OnFont(wxCommandEvent& event);
    void OnColour(wxCommandEvent& event);

    FormTextDialogModel m_model;
    std::vector<CodeChoice> m_codes; // the list's rows
    riz::CReportCtrl* m_codeList = nullptr;
};
