/*
 * Edits five penalty values on a copy. The fields are filled from penalties_ when the dialog
 * opens. On OK they are read in a fixed order into a scratch copy, which replaces penalties_ only
 * when every field parses, so a bad field leaves the stored values unchanged. Window placement is
 * restored on opening and saved in the destructor under one key.
 */
#include "regatta/data/ui/penalties_dlg.h"

#include "platform/message_box.h"
#include "platform/number_field.h"
#include "platform/numbers.h"
#include "platform/ui/ui_helpers.h"
#include "regatta/data/score_setup_dialog_model.h"
#include "regatta/data/ui/score_dialog_controls.h"

#include <wx/sizer.h>
#include <wx/textctrl.h>

namespace {

constexpr const char* kPlacementKey = "PenaltiesDialog";
// The fields are read in this order (DNF, DNS, DND, DSQ, FIDRO), so the
// first bad one of them gets the focus.
constexpr int kExchangeOrder[] = {2, 1, 5, 4, 3};

} // namespace

CPenaltiesDlg::CPenaltiesDlg(wxWindow* parent, const Penalties& penalties) : penalties_(penalties) {
    riz::LoadDialogResource(this, parent, "CPenaltiesDlg");
    // edits_[i] shows penalties_[i], so this name order fixes which field holds which value.
    const char* names[] = {"IDC_DNS", "IDC_DNF", "IDC_FIDRO", "IDC_DSQ", "IDC_DND"};
    for (std::size_t i = 0; i < edits_.size(); ++i)
        edits_[i] = riz::FindControl<wxTextCtrl>(this, names[i]);
    GetSizer()->SetSizeHints(this);
    // The fields are filled before the placement is restored.
    TransferDataToWindow();
    riz::RestoreWindowPlacement(kPlacementKey, this);
}

CPenaltiesDlg::~CPenaltiesDlg() {
    riz::SaveWindowPlacement(kPlacementKey, this);
}

bool CPenaltiesDlg::TransferDataToWindow() {
    for (std::size_t i = 0; i < edits_.size(); ++i)
        edits_[i]->ChangeValue(wxString::FromUTF8(riz::FormatInt(penalties_[i])));
    return true;
}

bool CPenaltiesDlg::TransferDataFromWindow() {
    Penalties read = penalties_;
    for (int code : kExchangeOrder) {
        wxTextCtrl* edit = GetEdit(code);
        int value = 0;
        // The first field that fails to parse gets the message and the focus, and its text is
        // selected; returning false keeps the dialog open.
        if (!riz::ParseWholeNumber(edit->GetValue().utf8_string(), value)) {
            riz::ShowMessageBox(WholeNumberMessage(), riz::MsgButtons::Ok,
                                riz::MsgIcon::Exclamation);
            edit->SetFocus();
            edit->SelectAll();
            return false;
        }
        // Codes are one-based: code 2 writes read[1], the value the IDC_DNF field showed.
        read[static_cast<std::size_t>(code - 1)] = value;
    }
    penalties_ = read;
    return true;
}
