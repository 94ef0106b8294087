/*
 * Tests UploadController with the worker on its own thread and its events coming back through a
 * QueueSink, which the test thread pumps into OnEvent in place of the window thread. UploadHarness
 * holds the upload copy of the small started regatta. It builds a worker that creates a
 * FakeTransport on the run's cancel flag, publishes run and transport, then calls
 * UploadResultsWorker. Each test calls Start, pumps until the RecordingView has a result or an
 * awaited status, then calls Cleanup and checks statuses, progress, boxes, the files put and their
 * order, or the RequestCancel and OnCancelStep sequence.
 */
#include "regatta/upload/upload_controller.h"

#include "regatta/upload/upload_data.h"
#include "regatta/upload/upload_files.h"
#include "regatta/upload/upload_folder.h"
#include "regatta/upload/upload_worker.h"

#include "small_regatta.h"
#include "tests/support/message_box_recorder.h"
#include "tests/support/test_environment.h"
#include "tests/support/wait_until.h"
#include "upload_fakes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <latch>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace riz::test;
using namespace std::chrono_literals;

// All three timings are zero, so UploadResultsWorker goes from step to step without pausing.
constexpr UploadTimings kNoPauses{0ms, 0ms, 0ms};

// One upload of the small regatta through the controller with a fake
// transport; the test thread plays the window thread.
struct UploadHarness {
    // Only the upload copy outlives the constructor; the worker reads the shared `data`, never the
    // local CRegatta.
    UploadHarness() {
        CRegatta regatta;
        FillSmallStartedRegatta(regatta);
        data = std::make_shared<UploadRegatta>(CopyRegattaForUpload(regatta));
    }

    // The default argument runs CreateUploadRunFolder at each call, so every controller gets a
    // fresh run folder unless a test passes its own or an empty one. The lambda captures `this`
    // and reads connects, unavailable, refused and hang on the worker thread, so tests set them
    // before Start and the harness must outlive the worker.
    UploadWorkerFunction Worker(std::string folder = CreateUploadRunFolder()) {
        return [this, folder](UploadRun& run) {
            // The transport is bound to the run's cancel flag, so a put that runs after a cancel
            // returns false.
            transport = std::make_unique<FakeTransport>(run.CancelFlag());
            transport->connects = connects;
            transport->unavailable = unavailable;
            transport->refused = refused;
            transport->hangInPut = hang;
            // Both pointers are set before the latch opens, so a test waiting on transportReady
            // may use them.
            workerRun = &run;
            transportReady.count_down();
            // Its bool becomes the result: true ends with kUploadWorkerSucceeded, false with
            // kUploadWorkerFailed.
            return UploadResultsWorker(run, *data, access, *transport, folder, kNoPauses);
        };
    }

    std::shared_ptr<UploadRegatta> data;
    FtpAccess access{"ftp.example.org", "user", "secret", 21};
    bool connects = true;
    std::string unavailable;
    bool hang = false;
    // PutFile refuses these remote names, each giving one box while the other files go on.
    std::set<std::string> refused;
    std::unique_ptr<FakeTransport> transport;
    // The worker's run, set before transportReady; it lives until the
    // controller's cleanup.
    UploadRun* workerRun = nullptr;
    std::latch transportReady{1};
    RecordingView view;
    QueueSink sink;
};

TEST(UploadControllerTest, FullUploadReportsEveryStepAndEndsWithTheWorkersResult) {
    MessageBoxRecorder boxes;
    UploadHarness h;
    UploadController controller(h.view, h.Worker(), true);
    controller.Start(h.sink);
    // Pump gives up when no event arrives within kGenerousWait, so a stuck upload fails the
    // assertion instead of hanging.
    ASSERT_TRUE(h.sink.Pump(controller, [&] { return h.view.result.has_value(); }));
    EXPECT_EQ(*h.view.result, kUploadWorkerSucceeded);
    EXPECT_EQ(h.view.statuses,
              (std::vector<std::string>{
                  "", "Verbindung zum Server wird aufgebaut ...",
                  "Rizazaz-Daten werden übertragen ...", "Teilnehmer werden übertragen ...",
                  "Punktestand wird übertragen ...", "Startaufrufe werden übertragen ...",
                  "Laufergebnisse werden übertragen ...", "Verbindung wird beendet ..."}));
    // There are eight texts and eight values: the start shows an empty text at 0 and connecting
    // stays at 0. The five files then rise 15, 30, 45, 60, 75, and ending the connection jumps to
    // 100.
    EXPECT_EQ(h.view.progress, (std::vector<int>{0, 0, 15, 30, 45, 60, 75, 100}));
    controller.Cleanup();
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_EQ(h.transport->connectedAs->server, "ftp.example.org");
    EXPECT_EQ(h.transport->order,
              (std::vector<std::string>{"regatta.json", "sailors.json", "points.json", "calls.json",
                                        "turns.json"}));
    EXPECT_EQ(h.transport->files["regatta.json"], kSmallRegattaJson);
    EXPECT_EQ(h.transport->files["sailors.json"], kSmallSailorsJson);
    EXPECT_EQ(h.transport->files["points.json"], kSmallPointsJson);
    EXPECT_EQ(h.transport->files["calls.json"], kSmallCallsJson);
    EXPECT_EQ(h.transport->files["turns.json"], kSmallTurnsJson);
    EXPECT_TRUE(h.transport->disconnected);
}

TEST(UploadControllerTest, NoConnectionSaysSoWithoutABoxAndStillEndsWithOne) {
    MessageBoxRecorder boxes;
    UploadHarness h;
    // Connect answers Failed. The run still ends as succeeded, with the no-connection text last,
    // progress 100, no box and nothing put.
    h.connects = false;
    UploadController controller(h.view, h.Worker(), true);
    controller.Start(h.sink);
    ASSERT_TRUE(h.sink.Pump(controller, [&] { return h.view.result.has_value(); }));
    EXPECT_EQ(*h.view.result, kUploadWorkerSucceeded);
    EXPECT_EQ(h.view.statuses.back(), "Keine Verbindung zum Server möglich!");
    EXPECT_EQ(h.view.progress.back(), 100);
    controller.Cleanup();
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_TRUE(h.transport->files.empty());
}

// The transport's library missing: its box says which, then the upload ends
// as without a connection.
TEST(UploadControllerTest, MissingTransportLibraryIsNamedInABox) {
    MessageBoxRecorder boxes;
    UploadHarness h;
    h.connects = false;
    // A non-empty Unavailable text is shown in a single box; with connects false the run then ends
    // as in the test above.
    h.unavailable = "Die Systembibliothek \"libcurl.so.4\" fehlt.";
    UploadController controller(h.view, h.Worker(), true);
    controller.Start(h.sink);
    ASSERT_TRUE(h.sink.Pump(controller, [&] { return h.view.result.has_value(); }));
    EXPECT_EQ(h.view.statuses.back(), "Keine Verbindung zum Server möglich!");
    controller.Cleanup();
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, h.unavailable);
    EXPECT_TRUE(h.transport->files.empty());
}

TEST(UploadControllerTest, RefusedFileShowsItsBoxAndTheOthersFollow) {
    MessageBoxRecorder boxes;
    UploadHarness h;
    // Only points.json is refused: one box with no icon and an Ok button, and the four other files
    // keep their order.
    h.refused = {"points.json"};
    UploadController controller(h.view, h.Worker(), true);
    controller.Start(h.sink);
    ASSERT_TRUE(h.sink.Pump(controller, [&] { return h.view.result.has_value(); }));
    controller.Cleanup();
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "Upload \"points.json\" fehlgeschlagen");
    EXPECT_EQ(boxes.Shown()[0].icon, riz::MsgIcon::None);
    EXPECT_EQ(boxes.Shown()[0].buttons, riz::MsgButtons::Ok);
    EXPECT_EQ(h.transport->order, (std::vector<std::string>{"regatta.json", "sailors.json",
                                                            "calls.json", "turns.json"}));
}

// A file that cannot be written (a folder or a symbolic link in its place,
// or no run folder at all) is not put, shows its box, and the next follows.
TEST(UploadControllerTest, FilesThatCannotBeWrittenAreNotPut) {
    // sailors.json is a directory and turns.json a symbolic link to a path that does not exist, so
    // two of the five files cannot be written here.
    const std::string folder = MakeTempFolder();
    ASSERT_EQ(mkdir((folder + "/sailors.json").c_str(), 0700), 0);
    const std::string target = folder + "/elsewhere";
    ASSERT_EQ(symlink(target.c_str(), (folder + "/turns.json").c_str()), 0);

    // The loop runs once with the prepared folder and once with an empty folder string. Without a
    // folder all five files fail, giving five boxes and no put.
    for (const std::string& runFolder : {folder, std::string()}) {
        MessageBoxRecorder boxes;
        UploadHarness h;
        UploadController controller(h.view, h.Worker(runFolder), true);
        controller.Start(h.sink);
        ASSERT_TRUE(h.sink.Pump(controller, [&] { return h.view.result.has_value(); }));
        controller.Cleanup();
        std::vector<std::string> texts;
        for (const auto& box : boxes.Shown())
            texts.push_back(box.text);
        if (runFolder.empty()) {
            EXPECT_EQ(texts.size(), 5u);
            EXPECT_TRUE(h.transport->order.empty());
        } else {
            EXPECT_EQ(texts, (std::vector<std::string>{"Upload \"sailors.json\" fehlgeschlagen",
                                                       "Upload \"turns.json\" fehlgeschlagen"}));
            EXPECT_EQ(h.transport->order,
                      (std::vector<std::string>{"regatta.json", "points.json", "calls.json"}));
        }
    }
    // The link's target was never created, so nothing went through turns.json.
    EXPECT_FALSE(std::filesystem::exists(target));
}

TEST(UploadControllerTest, WorkerReturningFalseEndsWithTwo) {
    RecordingView view;
    QueueSink sink;
    UploadController controller(
        view, [](UploadRun&) { return false; }, true);
    controller.Start(sink);
    ASSERT_TRUE(sink.Pump(controller, [&] { return view.result.has_value(); }));
    EXPECT_EQ(*view.result, kUploadWorkerFailed);
}

TEST(UploadControllerTest, WithoutCancelAllowedCancelIsDisabledAndIgnored) {
    RecordingView view;
    QueueSink sink;
    // The latch holds the worker inside its run, so the cancel request meets a running upload.
    std::latch release(1);
    UploadController controller(
        view,
        [&](UploadRun&) {
            release.wait();
            return true;
        },
        false);
    controller.Start(sink);
    EXPECT_FALSE(view.cancelEnabled);
    EXPECT_FALSE(controller.IsCancelEnabled());
    // With cancel not allowed, Start left the cancel disabled and this request starts no steps.
    // The release lets the worker end as succeeded.
    controller.RequestCancel();
    EXPECT_FALSE(view.stepsRunning);
    release.count_down();
    ASSERT_TRUE(sink.Pump(controller, [&] { return view.result.has_value(); }));
    EXPECT_EQ(*view.result, kUploadWorkerSucceeded);
}

// The server accepts and never answers: the cancel flag ends the transfer,
// the worker ends at once, and the first step closes the dialog.
TEST(UploadControllerTest, CancelDuringAHangingTransferEndsAtTheFirstStep) {
    MessageBoxRecorder boxes;
    UploadHarness h;
    h.hang = true;
    UploadController controller(h.view, h.Worker(), true);
    controller.Start(h.sink);
    // The first file's status means the worker sits in its first PutFile, blocked on hangEnds.
    ASSERT_TRUE(h.sink.Pump(controller, [&] {
        return h.view.statuses.back() == "Rizazaz-Daten werden übertragen ...";
    }));
    // The first request shows the cancelling text, disables the button and starts the steps, but
    // sets no result yet.
    controller.RequestCancel();
    EXPECT_EQ(h.view.statuses.back(), "Wird abgebrochen ...");
    EXPECT_FALSE(h.view.cancelEnabled);
    EXPECT_FALSE(h.view.result.has_value());
    EXPECT_TRUE(h.view.stepsRunning);
    controller.RequestCancel(); // a second click changes nothing
    EXPECT_EQ(h.view.statuses.back(), "Wird abgebrochen ...");
    // The worker may not have built the transport yet, so the latch is awaited before hangEnds is
    // counted down. PutFile then finds the cancel flag set and returns false.
    h.transportReady.wait();
    h.transport->hangEnds.count_down();
    // The worker finishes by itself, before any step; nothing it sent after
    // the cancel shows.
    ASSERT_TRUE(h.workerRun->WaitUntilIdle(kGenerousWait));
    // Once the worker is idle, one step stops the steps and ends with kUploadCancelled.
    controller.OnCancelStep();
    EXPECT_FALSE(h.view.stepsRunning);
    EXPECT_EQ(*h.view.result, kUploadCancelled);
    // A zero timeout drains what the worker queued; the status stays on the cancelling text.
    h.sink.Pump(
        controller, [] { return false; }, 0ms);
    EXPECT_EQ(h.view.statuses.back(), "Wird abgebrochen ...");
    controller.Cleanup();
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_TRUE(h.transport->files.empty());
}

// A worker that never looks at the cancel flag: two steps with their texts,
// then the end; the cleanup gives it up, and it finishes later on its own
// state, long after the controller and the view are gone.
TEST(UploadControllerTest, StubbornWorkerIsGivenUpAfterTheSecondStep) {
    // These live outside the inner scope because the worker holds references to them after
    // controller, view and sink are destroyed.
    std::latch release(1);
    std::atomic<bool> finished = false;
    {
        auto view = std::make_unique<RecordingView>();
        auto sink = std::make_unique<QueueSink>();
        auto controller = std::make_unique<UploadController>(
            *view,
            [&](UploadRun& run) {
                run.Status("vor dem Abbruch");
                release.wait();
                run.Status("nach dem Abbruch");
                run.Progress(50);
                run.ShowBox("nie gezeigt");
                finished = true;
                return true;
            },
            true, 10ms);
        controller->Start(*sink);
        // There are two statuses: the empty start text and the worker's first, so the worker is
        // now blocked on release.
        ASSERT_TRUE(sink->Pump(*controller, [&] { return view->statuses.size() == 2; }));
        controller->RequestCancel();
        // The worker ignores the flag, so the first step only switches to the ending text and the
        // second ends the dialog.
        controller->OnCancelStep();
        EXPECT_EQ(view->statuses.back(), "Abgebrochen, wird beendet ...");
        EXPECT_FALSE(view->result.has_value());
        controller->OnCancelStep();
        EXPECT_EQ(*view->result, kUploadCancelled);
        EXPECT_FALSE(view->stepsRunning);
        controller.reset(); // cleanup: waits 10 ms, then gives the worker up
        EXPECT_EQ(sink->Pending(), 0u);
    }
    // Only now released, the worker sends its status, progress and box with no controller or view
    // left. WaitForAbandonedUploads reports that it finished.
    release.count_down();
    EXPECT_TRUE(WaitForAbandonedUploads(kGenerousWait));
    EXPECT_TRUE(finished);
}

// The worker has returned and its end is still queued: no waiting, the
// cancel closes at once and the queued end is ignored.
TEST(UploadControllerTest, CancelAfterTheWorkerEndedClosesAtOnce) {
    RecordingView view;
    QueueSink sink;
    UploadController controller(
        view, [](UploadRun&) { return true; }, true);
    controller.Start(sink);
    // The worker has queued events that nobody has pumped, so the controller has not yet seen its
    // end.
    ASSERT_TRUE(WaitUntil([&] { return sink.Pending() > 0; }));
    // The worker has already returned, so the cancel ends the dialog at once, without steps.
    controller.RequestCancel();
    EXPECT_EQ(*view.result, kUploadCancelled);
    EXPECT_FALSE(view.stepsRunning);
    sink.Pump(
        controller, [] { return false; }, 0ms);
    EXPECT_EQ(*view.result, kUploadCancelled);
}

} // namespace
