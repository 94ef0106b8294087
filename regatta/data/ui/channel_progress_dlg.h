// The radio channel assignment's progress dialog ("Kanalzuteilung"). It runs
// the assignment itself while it is shown modally, so every other window of
// the program stays disabled from the start of the run until the user
// presses its button after the end: the participants list cannot change
// under the search and the run cannot be started twice. While the search
// runs the button reads "Abbrechen" and asks it to stop; afterwards it reads
// "OK" and closes the dialog. Escape and the close box act like the button.
// A request to close another window (the program's end among them) is
// refused while the dialog is open, but not forgotten: it cancels the run
// (the band being searched is put back as it was), the dialog ends as soon
// as the search has stopped, without waiting for "OK", and the request is
// made again once the event loop is back.
#pragma once

#include "regatta/data/channel_assignment.h"

#include <wx/dialog.h>
#include <wx/weakref.h>

#include <array>
#include <vector>

class wxButton;
class wxCheckBox;
class wxGauge;
class wxListBox;
class wxTextCtrl;

class CChannelProgress : public wxDialog, public ChannelProgressSink {
public:
    // The sailors are not owned and must outlive the dialog.
    CChannelProgress(wxWindow* owner, const CSailorList& sailors);
    ~CChannelProgress() override;

    // Assigns every band's crystals (the sailors change in place) and returns
    // when the user has pressed "OK" at the end. False when a request to
    // close another window ended the dialog instead: that close follows
    // once the event loop is back, so a modal caller should end as well.
    bool Run();
    bool IsRunning() const { return m_bRunning; }

    void SetSailorCount(int sailors) override;
    void SetPossible(double possible) override;
    void SetSteps(int steps) override;
    void SetProgress(int position) override;
    void SetProblemText(const std::string& text) override;
    void FillUnplaced(const CSailorPtrList& givenUp) override;
    void SetBandDone(int bandIndex) override;
    // Shows the values, then lets the program handle what is waiting (the
    // button among it).
    void RefreshProgress() override;
    bool IsCancelRequested() const override { return m_bCancel; }
    void Finish(bool cancelled) override;

    bool TransferDataToWindow() override;

private:
    void OnButton(wxCommandEvent& event);
    void OnOtherWindowClose(wxCloseEvent& event);
    // Ends the dialog at once when a close of another window is waiting.
    void EndForWaitingClose();

    const CSailorList& m_sailors;
    wxListBox* m_listUnplaced = nullptr;
    wxButton* m_button = nullptr;
    wxGauge* m_progress = nullptr;
    wxTextCtrl* m_editSailors = nullptr;
    wxTextCtrl* m_editProblem = nullptr;
    wxTextCtrl* m_editSteps = nullptr;
    wxTextCtrl* m_editPossible = nullptr;
    std::array<wxCheckBox*, kChannelBands.size()> m_checkBandDone{};

    int m_nSailors = 0;
    std::string m_strProblem;
    int m_nSteps = 0;
    double m_dPossible = 0.0;
    int m_nProgress = 0;
    std::array<bool, kChannelBands.size()> m_bBandDone{};
    bool m_bRunning = false;
    bool m_bCancel = false;
    std::vector<wxWeakRef<wxWindow>> m_closeRequests; // refused while the dialog is open
};
