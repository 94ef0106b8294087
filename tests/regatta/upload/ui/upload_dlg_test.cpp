// The upload progress dialog under a display: the worker's status, progress
// and boxes shown by the window thread, its result, the cancel sequence from
// the button, Escape and the close box, and both refused while cancelling is
// disabled.
#include "regatta/upload/ui/upload_dlg.h"

#include "tests/support/message_box_recorder.h"
#include "tests/support/wait_until.h"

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

using Clock = std::chrono::steady_clock;

// Runs `step` every 10 ms inside the dialog's modal loop until it answers
// true; fails the test when that takes longer than a generous wait.
class Poller {
public:
    explicit Poller(std::function<bool()> step)
        : m_step(std::move(step)), m_deadline(Clock::now() + riz::test::kGenerousWait) {
        m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            const bool late = Clock::now() > m_deadline;
            if (m_step() || late) {
                m_timer.Stop();
                EXPECT_FALSE(late) << "the dialog never reached the awaited state";
            }
        });
        m_timer.Start(10);
    }

private:
    std::function<bool()> m_step;
    const Clock::time_point m_deadline;
    wxTimer m_timer;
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
// two steps at the dialog's pace (never sooner), and the worker given up.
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
    EXPECT_GE(Clock::now() - clicked, 2 * UploadController::kCancelStep);
    EXPECT_EQ(texts,
              (std::vector<std::string>{"Wird abgebrochen ...", "Abgebrochen, wird beendet ..."}));
    EXPECT_FALSE(workerEnded);
    release->count_down();
    EXPECT_TRUE(WaitForAbandonedUploads(riz::test::kGenerousWait));
    EXPECT_TRUE(workerEnded);
}

// A worker that waits through the run (as the upload does) ends at once on
// a cancel: Escape and the close box close at the first step.
TEST(UploadDialogTest, EscapeAndCloseBoxCancelACooperativeWorker) {
    for (bool escape : {true, false}) {
        std::atomic<UploadRun*> workerRun = nullptr;
        CUPDialog dialog(
            nullptr,
            [&workerRun](UploadRun& run) {
                workerRun = &run;
                run.Status("Verbindung zum Server wird aufgebaut ...");
                run.Wait(std::chrono::hours(1));
                return true;
            },
            "FTP Upload", true);
        Poller poller([&] {
            if (Status(dialog) != "Verbindung zum Server wird aufgebaut ...")
                return false;
            if (escape)
                PressEscape(dialog);
            else
                dialog.Close();
            EXPECT_EQ(Status(dialog), "Wird abgebrochen ...");
            // The worker ends before the first step, however late that is.
            EXPECT_TRUE(workerRun.load()->WaitUntilIdle(riz::test::kGenerousWait));
            return true;
        });
        EXPECT_EQ(dialog.DoModal(), kUploadCancelled) << escape;
        EXPECT_EQ(Status(dialog), "Wird abgebrochen ...") << "closed at the first step";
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
