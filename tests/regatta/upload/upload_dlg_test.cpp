// The upload progress dialog under a display: the worker's status, progress
// and boxes shown by the window thread, its result, the cancel sequence from
// the button, Escape and the close box, and both refused while cancelling is
// disabled.
#include "regatta/upload/ui/upload_dlg.h"

#include "tests/support/message_box_recorder.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/stattext.h>
#include <wx/timer.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <latch>
#include <memory>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Runs `step` every 10 ms inside the dialog's modal loop until it answers
// true; fails the test after 10 s.
class Poller {
public:
    explicit Poller(std::function<bool()> step) : m_step(std::move(step)) {
        m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            if (m_step() || ++m_ticks > 1000) {
                m_timer.Stop();
                EXPECT_LE(m_ticks, 1000) << "the dialog never reached the awaited state";
            }
        });
        m_timer.Start(10);
    }

private:
    std::function<bool()> m_step;
    wxTimer m_timer;
    int m_ticks = 0;
};

std::string Status(const CUPDialog& dialog) {
    return dialog.GetStatusLine()->GetLabel().utf8_string();
}

void Click(wxButton* button) {
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
}

void PressEscape(wxWindow& window) {
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = WXK_ESCAPE;
    window.ProcessWindowEvent(key);
}

TEST(UploadDialogTest, ShowsStatusProgressAndBoxesAndEndsWithTheWorkersResult) {
    riz::test::MessageBoxRecorder boxes;
    std::latch seen(1);
    CUPDialog dialog(
        nullptr,
        [&](UploadRun& run) {
            run.Status("Teilnehmer werden übertragen ...");
            run.Progress(30);
            seen.wait();
            run.ShowBox("Upload \"sailors.json\" fehlgeschlagen");
            return false;
        },
        "FTP Upload", true);
    EXPECT_EQ(dialog.GetTitle(), "FTP Upload");
    EXPECT_EQ(dialog.GetCancelButton()->GetLabel(), "&Abbrechen");
    Poller poller([&] {
        if (Status(dialog) != "Teilnehmer werden übertragen ..." ||
            dialog.GetProgressBar()->GetValue() != 30)
            return false;
        EXPECT_EQ(dialog.GetProgressBar()->GetRange(), 100);
        EXPECT_TRUE(dialog.GetCancelButton()->IsEnabled());
        seen.count_down();
        return true;
    });
    EXPECT_EQ(dialog.DoModal(), kUploadWorkerFailed);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "Upload \"sailors.json\" fehlgeschlagen");
    EXPECT_EQ(boxes.Shown()[0].icon, riz::MsgIcon::None);
}

// A worker that never looks at the cancel flag: both texts, the end after
// two steps, and the caller back within 1.5 s of the click (plus margin).
TEST(UploadDialogTest, CancelButtonRunsTheSequenceAndGivesUpAStubbornWorker) {
    auto release = std::make_shared<std::latch>(1);
    std::atomic<bool> workerEnded = false;
    Clock::time_point clicked;
    std::vector<std::string> texts;
    {
        CUPDialog dialog(
            nullptr,
            [release, &workerEnded](UploadRun& run) {
                run.Status("Rizazaz-Daten werden übertragen ...");
                release->wait();
                workerEnded = true;
                return true;
            },
            "FTP Upload", true);
        Poller poller([&] {
            if (texts.empty()) {
                if (Status(dialog) != "Rizazaz-Daten werden übertragen ...")
                    return false;
                clicked = Clock::now();
                Click(dialog.GetCancelButton());
                texts.push_back(Status(dialog));
                EXPECT_FALSE(dialog.GetCancelButton()->IsEnabled());
                return false;
            }
            if (Status(dialog) != texts.back())
                texts.push_back(Status(dialog));
            return false;
        });
        EXPECT_EQ(dialog.DoModal(), kUploadCancelled);
    }
    const auto back = Clock::now() - clicked;
    EXPECT_GE(back, 900ms);
    EXPECT_LT(back, 1500ms + 400ms);
    EXPECT_EQ(texts,
              (std::vector<std::string>{"Wird abgebrochen ...", "Abgebrochen, wird beendet ..."}));
    EXPECT_FALSE(workerEnded);
    release->count_down();
    EXPECT_TRUE(WaitForAbandonedUploads(5s));
    EXPECT_TRUE(workerEnded);
}

// A worker that waits through the run (as the upload does) ends at once on
// a cancel: Escape and the close box close at the first step.
TEST(UploadDialogTest, EscapeAndCloseBoxCancelACooperativeWorker) {
    for (bool escape : {true, false}) {
        CUPDialog dialog(
            nullptr,
            [](UploadRun& run) {
                run.Status("Verbindung zum Server wird aufgebaut ...");
                run.Wait(30s);
                return true;
            },
            "FTP Upload", true);
        Clock::time_point asked;
        Poller poller([&] {
            if (Status(dialog) != "Verbindung zum Server wird aufgebaut ...")
                return false;
            asked = Clock::now();
            if (escape)
                PressEscape(dialog);
            else
                dialog.Close();
            EXPECT_EQ(Status(dialog), "Wird abgebrochen ...");
            return true;
        });
        EXPECT_EQ(dialog.DoModal(), kUploadCancelled) << escape;
        EXPECT_LT(Clock::now() - asked, 900ms);
    }
}

TEST(UploadDialogTest, WithoutCancelEscapeAndCloseAreRefused) {
    std::latch release(1);
    CUPDialog dialog(
        nullptr,
        [&](UploadRun& run) {
            run.Status("läuft");
            release.wait();
            return true;
        },
        "FTP Upload", false);
    Poller poller([&] {
        if (Status(dialog) != "läuft")
            return false;
        EXPECT_FALSE(dialog.GetCancelButton()->IsEnabled());
        PressEscape(dialog);
        dialog.Close();
        EXPECT_TRUE(dialog.IsModal());
        EXPECT_EQ(Status(dialog), "läuft");
        release.count_down();
        return true;
    });
    EXPECT_EQ(dialog.DoModal(), kUploadWorkerSucceeded);
}

} // namespace
