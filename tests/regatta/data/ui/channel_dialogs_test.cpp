// The channel assignment's progress dialog and the channel overview under a
// real display: the assignment runs inside the dialog, its button is pressed
// through events (during the run it cancels, afterwards it closes), and the
// overview's band choice rebuilds the tree.
#include "regatta/data/frequency.h"
#include "regatta/data/ui/channel_progress_dlg.h"
#include "regatta/data/ui/frequencies_dlg.h"
#include "tests/regatta/data/channel_test_support.h"
#include "tests/support/dialog_checks.h"
#include "tests/support/gui_test_runner.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/treectrl.h>
#include <wx/xrc/xmlres.h>

#include <chrono>
#include <functional>
#include <memory>
#include <wx/weakref.h>

using namespace riz::test;

namespace {

template <class T> T* Control(wxWindow* dialog, const char* name) {
    auto* control = dynamic_cast<T*>(dialog->FindWindow(XRCID(name)));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

void PressButton(wxWindow* dialog) {
    wxWindow* button = dialog->FindWindow(wxID_OK);
    wxCommandEvent event(wxEVT_BUTTON, wxID_OK);
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
}

std::vector<std::string> ListLines(wxListBox* list) {
    std::vector<std::string> lines;
    for (unsigned i = 0; i < list->GetCount(); ++i)
        lines.push_back(list->GetString(i).utf8_string());
    return lines;
}

std::vector<bool> Ticks(wxWindow* dialog) {
    std::vector<bool> ticks;
    for (std::size_t i = 0; i < kChannelBands.size(); ++i)
        ticks.push_back(
            Control<wxCheckBox>(dialog, ("IDC_BAND_DONE" + std::to_string(i)).c_str())->GetValue());
    return ticks;
}

// How the user stops the run or ends the dialog.
enum class UserAction { Button, CloseBox, CloseProgram };

// Stops the run from inside once band `cancelAfter` is done: presses the
// button, the dialog's close box or closes `other` (the program's window);
// checks meanwhile that `other` is disabled.
class CancellingProgress : public CChannelProgress {
public:
    CancellingProgress(wxWindow* owner, const CSailorList& sailors, int cancelAfter,
                       UserAction action, wxWindow* other)
        : CChannelProgress(owner, sailors), m_cancelAfter(cancelAfter), m_action(action),
          m_other(other) {}

    void SetBandDone(int bandIndex) override {
        CChannelProgress::SetBandDone(bandIndex);
        EXPECT_FALSE(m_other->IsEnabled()) << "band " << bandIndex;
        if (bandIndex != m_cancelAfter)
            return;
        if (m_action == UserAction::CloseProgram)
            EXPECT_FALSE(m_other->Close()) << "refused while the dialog is open";
        else
            End();
        EXPECT_TRUE(IsShown()) << "a press during the run only cancels";
    }
    // After the end: what the dialog shows, then the button (or Escape/the
    // close box) ends it.
    void Finish(bool cancelled) override {
        CChannelProgress::Finish(cancelled);
        shownAtEnd.button = Control<wxButton>(this, "wxID_OK")->GetLabel().utf8_string();
        shownAtEnd.buttonIsStock = IsGtkStockButton(*Control<wxButton>(this, "wxID_OK"));
        shownAtEnd.problem = Control<wxTextCtrl>(this, "IDC_PROBLEM")->GetValue().utf8_string();
        shownAtEnd.steps = Control<wxTextCtrl>(this, "IDC_STEPS")->GetValue().utf8_string();
        shownAtEnd.unplaced = ListLines(Control<wxListBox>(this, "IDC_UNPLACED"));
        shownAtEnd.ticks = Ticks(this);
        // After a refused close of the program the dialog ends by itself.
        if (m_action != UserAction::CloseProgram)
            CallAfter([this] { End(); });
    }

    struct {
        std::string button, problem, steps;
        bool buttonIsStock = true;
        std::vector<std::string> unplaced;
        std::vector<bool> ticks;
    } shownAtEnd;

private:
    void End() {
        if (m_action == UserAction::CloseBox)
            Close();
        else
            PressButton(this);
    }

    int m_cancelAfter;
    UserAction m_action;
    wxWindow* m_other;
};

struct ProgressCase {
    const char* what;
    int cancelAfter; // band index after which the user cancels; -1 never
    UserAction action;
};

// Test lists name a case by what it shows.
void PrintTo(const ProgressCase& c, std::ostream* os) {
    *os << c.what;
}

class ChannelProgressDialog : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(ChannelProgressDialog, RunsDisablesTheOthersAndEndsWithOk) {
    const ProgressCase& c = GetParam();
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Rizazaz");
    frame->Show();
    CSailorList sailors;
    AddChannelSailors(sailors, {{"A", 27, {61}},
                                {"B", 27, {61}},
                                {"C", 35, {61, 62}},
                                {"D", 35, {61}},
                                {"E", 40, {70}},
                                {"F", 40, {70}}});
    const bool closeProgram = c.action == UserAction::CloseProgram;
    {
        CancellingProgress dialog(frame, sailors, c.cancelAfter, c.action, frame);
        EXPECT_EQ(Control<wxButton>(&dialog, "wxID_OK")->GetLabel(), "Abbrechen");
        EXPECT_EQ(dialog.Run(), !closeProgram);
        EXPECT_TRUE(frame->IsEnabled());
        const bool cancelled = c.cancelAfter >= 0;
        EXPECT_EQ(dialog.shownAtEnd.button, "OK");
        EXPECT_FALSE(dialog.shownAtEnd.buttonIsStock) << "the relabelled button is plain";
        EXPECT_EQ(dialog.shownAtEnd.problem, cancelled ? "Kanalzuteilung abgebrochen" : "");
        EXPECT_EQ(dialog.shownAtEnd.steps, "0");
        std::vector<bool> ticks(kChannelBands.size(), !cancelled);
        for (int b = 0; cancelled && b <= c.cancelAfter; ++b)
            ticks[static_cast<std::size_t>(b)] = true;
        EXPECT_EQ(dialog.shownAtEnd.ticks, ticks);
        if (cancelled) {
            // Band 40 was never searched: the latest list is band 27's.
            EXPECT_EQ(dialog.shownAtEnd.unplaced, std::vector<std::string>{"GER B - VB B"});
            EXPECT_EQ(sailors.GetAt(5)->m_nChannels[0], 70);
        } else {
            EXPECT_EQ(dialog.shownAtEnd.unplaced, std::vector<std::string>{"GER F - VF F"});
        }
        EXPECT_EQ(sailors.GetAt(2)->m_nChannels[0], 62); // band 35 was done either way
    }
    if (closeProgram) {
        // The refused close is made again once the event loop runs.
        const wxWeakRef<wxFrame> closing(frame);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (closing && std::chrono::steady_clock::now() < deadline)
            Pump(1);
        EXPECT_FALSE(closing) << "the program's window closes after the run";
    } else {
        // After the dialog the program's window closes again.
        EXPECT_TRUE(frame->Close());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, ChannelProgressDialog,
    ::testing::Values(ProgressCase{"to the end, OK by the button", -1, UserAction::Button},
                      ProgressCase{"to the end, OK by the close box", -1, UserAction::CloseBox},
                      ProgressCase{"cancelled by the button after band 35", 2, UserAction::Button},
                      ProgressCase{"cancelled by the close box after band 35", 2,
                                   UserAction::CloseBox},
                      ProgressCase{"cancelled by closing the program after band 35", 2,
                                   UserAction::CloseProgram}));

std::vector<std::string> TreeTexts(wxTreeCtrl* tree) {
    std::vector<std::string> texts;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId item = tree->GetFirstChild(tree->GetRootItem(), cookie); item.IsOk();
         item = tree->GetNextChild(tree->GetRootItem(), cookie)) {
        texts.push_back(tree->GetItemText(item).utf8_string());
        wxTreeItemIdValue childCookie;
        for (wxTreeItemId child = tree->GetFirstChild(item, childCookie); child.IsOk();
             child = tree->GetNextChild(item, childCookie))
            texts.push_back("  " + tree->GetItemText(child).utf8_string());
    }
    return texts;
}

TEST(FrequenciesDialog, BandChoiceTreeAndSailorInfo) {
    CSailorList sailors;
    AddChannelSailors(sailors, {{"A", 35, {61, 62}}, {"B", 35, {61, 62}}, {"Z", 0, {5}}});
    CFrequenciesDlg dialog(nullptr, sailors);
    // Its button shows the program's label, as on the other dialogs, not
    // GTK's stock button in the system's language.
    EXPECT_FALSE(IsGtkStockButton(*Control<wxButton>(&dialog, "wxID_OK")));
    auto* band = Control<wxChoice>(&dialog, "IDC_BAND");
    auto* tree = Control<wxTreeCtrl>(&dialog, "IDC_TREE");
    auto* info = Control<wxTextCtrl>(&dialog, "IDC_INFO");
    ASSERT_EQ(band->GetCount(), 8u);
    EXPECT_EQ(band->GetString(7), "433");
    EXPECT_EQ(band->GetSelection(), 0);
    EXPECT_EQ(TreeTexts(tree), (std::vector<std::string>{"5 (1 Segler) Z VZ", "  Z VZ"}));

    band->SetSelection(2);
    wxCommandEvent choose(wxEVT_CHOICE, band->GetId());
    choose.SetEventObject(band);
    band->GetEventHandler()->ProcessEvent(choose);
    EXPECT_EQ(TreeTexts(tree),
              (std::vector<std::string>{"61 (2 Segler)(!) A VA", "  A VA", "  B VB",
                                        "62 (2 Segler)", "  A VA", "  B VB"}));

    wxTreeItemIdValue cookie;
    const wxTreeItemId channel = tree->GetFirstChild(tree->GetRootItem(), cookie);
    wxTreeItemIdValue childCookie;
    tree->GetFirstChild(channel, childCookie);
    tree->SelectItem(tree->GetNextChild(channel, childCookie));
    EXPECT_EQ(info->GetValue().utf8_string(), FormatFrequencySailorInfo(*sailors.GetAt(1)));
    tree->SelectItem(channel);
    EXPECT_EQ(info->GetValue(), "");
}

} // namespace
