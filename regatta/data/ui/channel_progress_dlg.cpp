/*
 * Runs the channel assignment inside its own modal loop and acts as the assignment's progress
 * sink. Run disables every other top-level window, hooks their close events and queues
 * AssignChannels with CallAfter, so the search starts inside ShowModal's loop. The Set… calls only
 * store values. RefreshProgress copies those values to the controls and yields, so the button and
 * close events are handled mid-search. The button ends the dialog only after Finish has cleared
 * m_bRunning. A refused close of another window cancels the run, ends the dialog early, and is
 * re-issued after ShowModal returns.
 */
#include "regatta/data/ui/channel_progress_dlg.h"

#include "platform/numbers.h"
#include "platform/string_table.h"
#include "regatta/data/ui/channel_dialog_resources.h"
#include "regatta/data/ui/score_dialog_controls.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/evtloop.h>
#include <wx/gauge.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <algorithm>

CChannelProgress::CChannelProgress(wxWindow* owner, const CSailorList& sailors)
    : m_sailors(sailors) {
    using riz::FindControl;
    // The XRC dialog must be loaded before any FindControl lookup.
    riz::LoadChannelDialog(this, owner, "CChannelProgress");
    m_listUnplaced = FindControl<wxListBox>(this, "IDC_UNPLACED");
    m_button = FindControl<wxButton>(this, "wxID_OK");
    m_progress = FindControl<wxGauge>(this, "IDC_PROGRESS");
    m_editSailors = FindControl<wxTextCtrl>(this, "IDC_SAILOR_COUNT");
    m_editProblem = FindControl<wxTextCtrl>(this, "IDC_PROBLEM");
    m_editSteps = FindControl<wxTextCtrl>(this, "IDC_STEPS");
    m_editPossible = FindControl<wxTextCtrl>(this, "IDC_POSSIBLE");
    // One check box per channel band, named IDC_BAND_DONE0, IDC_BAND_DONE1 and so on.
    for (std::size_t i = 0; i < m_checkBandDone.size(); ++i)
        m_checkBandDone[i] =
            FindControl<wxCheckBox>(this, ("IDC_BAND_DONE" + std::to_string(i)).c_str());
    // Starts as the cancel button. Finish relabels it "OK".
    m_button->SetLabel(
        wxString::FromUTF8(riz::LoadStringWithDefault(IDS_CHANNEL_BUTTON_CANCEL, "Abbrechen")));
    // Escape and the close box press the one button.
    SetEscapeId(wxID_OK);
    Bind(wxEVT_BUTTON, &CChannelProgress::OnButton, this, wxID_OK);
    GetSizer()->SetSizeHints(this);
    CentreOnParent();
    // Shows the initial zero values before the search has reported anything.
    TransferDataToWindow();
}

CChannelProgress::~CChannelProgress() = default;

bool CChannelProgress::Run() {
    // Resets all run state so a second Run starts fresh.
    m_bRunning = true;
    m_bCancel = false;
    m_closeRequests.clear();
    // GTK's modal grab only holds back input; the other windows are disabled
    // outright, so that they show it, until the button ends the dialog.
    wxWindowDisabler disableOthers(this);
    // Weak references, so a window destroyed during the run is skipped when unbinding instead of
    // being touched through a dangling pointer.
    std::vector<wxWeakRef<wxWindow>> others;
    for (wxWindow* window : wxTopLevelWindows)
        if (window != this) {
            // The dynamic handler sees each other window's close first, so it can veto the close.
            window->Bind(wxEVT_CLOSE_WINDOW, &CChannelProgress::OnOtherWindowClose, this);
            others.emplace_back(window);
        }
    // The search starts once the dialog is up.
    CallAfter([this] {
        AssignChannels(m_sailors, *this);
        EndForWaitingClose();
    });
    ShowModal();
    for (wxWindow* window : others)
        if (window)
            window->Unbind(wxEVT_CLOSE_WINDOW, &CChannelProgress::OnOtherWindowClose, this);
    // Asked again from the event loop, after the modal caller has ended too.
    for (wxWindow* window : m_closeRequests)
        if (window)
            window->CallAfter([window] { window->Close(); });
    // True only when no close of another window was refused.
    return m_closeRequests.empty();
}

void CChannelProgress::OnButton(wxCommandEvent&) {
    // While running, the click only sets the flag. The search sees it through IsCancelRequested at
    // its next RefreshProgress yield.
    if (m_bRunning)
        m_bCancel = true;
    else
        EndModal(wxID_OK);
}

void CChannelProgress::OnOtherWindowClose(wxCloseEvent& event) {
    // A close during the run cancels it. After the run, the flag is left as it is.
    m_bCancel = m_bCancel || m_bRunning;
    // A close that cannot be vetoed is let through to the window's own handling.
    if (!event.CanVeto()) {
        event.Skip();
        return;
    }
    event.Veto();
    auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
    // Each window is recorded once, however often it asks to close.
    if (window &&
        std::find(m_closeRequests.begin(), m_closeRequests.end(), window) == m_closeRequests.end())
        m_closeRequests.emplace_back(window);
    // During the run the dialog ends once the search has stopped.
    if (!m_bRunning)
        EndForWaitingClose();
}

void CChannelProgress::EndForWaitingClose() {
    // EndModal is only valid while the modal loop runs, for example not before ShowModal has
    // started.
    if (!m_closeRequests.empty() && IsModal())
        EndModal(wxID_CANCEL);
}

bool CChannelProgress::TransferDataToWindow() {
    m_editSailors->ChangeValue(wxString::FromUTF8(riz::FormatInt(m_nSailors)));
    m_editProblem->ChangeValue(wxString::FromUTF8(m_strProblem));
    m_editSteps->ChangeValue(wxString::FromUTF8(riz::FormatInt(m_nSteps)));
    m_editPossible->ChangeValue(wxString::FromUTF8(FormatPossibleAssignments(m_dPossible)));
    // Keeps the gauge inside its range even if the reported position overshoots or is negative.
    m_progress->SetValue(std::clamp(m_nProgress, 0, m_progress->GetRange()));
    for (std::size_t i = 0; i < m_checkBandDone.size(); ++i)
        m_checkBandDone[i]->SetValue(m_bBandDone[i]);
    return true;
}

void CChannelProgress::SetSailorCount(int sailors) {
    m_nSailors = sailors;
    // A range of at least 1, so 0 sailors still gives the gauge a valid range.
    m_progress->SetRange(std::max(sailors, 1));
    m_nProgress = 0;
}

void CChannelProgress::SetPossible(double possible) {
    m_dPossible = possible;
}

void CChannelProgress::SetSteps(int steps) {
    m_nSteps = steps;
}

void CChannelProgress::SetProgress(int position) {
    m_nProgress = position;
}

void CChannelProgress::SetProblemText(const std::string& text) {
    m_strProblem = text;
}

void CChannelProgress::FillUnplaced(const CSailorPtrList& givenUp) {
    m_listUnplaced->Clear();
    for (CSailor* sailor : givenUp)
        m_listUnplaced->Append(wxString::FromUTF8(FormatUnplacedLine(*sailor)), sailor);
}

void CChannelProgress::SetBandDone(int bandIndex) {
    // bandIndex is not checked. It must be below kChannelBands.size().
    m_bBandDone[static_cast<std::size_t>(bandIndex)] = true;
    RefreshProgress();
}

void CChannelProgress::RefreshProgress() {
    TransferDataToWindow();
    // Handles every waiting event category, so OnButton and OnOtherWindowClose may run here, in
    // the middle of the search. Without an active loop, only the controls are updated.
    if (wxEventLoopBase* loop = wxEventLoopBase::GetActive())
        loop->YieldFor(wxEVT_CATEGORY_ALL);
}

void CChannelProgress::Finish(bool cancelled) {
    // From now on, the button ends the dialog. The problem text becomes the cancel message, or is
    // cleared.
    m_bRunning = false;
    m_button->SetLabel(wxString::FromUTF8(riz::LoadStringWithDefault(IDS_CHANNEL_BUTTON_OK, "OK")));
    m_strProblem =
        cancelled ? riz::LoadStringWithDefault(IDS_CHANNEL_CANCELLED, "Kanalzuteilung abgebrochen")
                  : std::string();
    m_nSteps = 0;
    m_dPossible = 0.0;
    RefreshProgress();
}
