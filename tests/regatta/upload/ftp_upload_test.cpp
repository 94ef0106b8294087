// The upload against a real FTP server on the loopback interface, through
// the controller, the worker and the curl transport the program uses.
#include "regatta/upload/curl_ftp_transport.h"
#include "regatta/upload/upload_controller.h"
#include "regatta/upload/upload_data.h"
#include "regatta/upload/upload_folder.h"
#include "regatta/upload/upload_worker.h"

#include "platform/folders.h"

#include "ftp_test_server.h"
#include "small_regatta.h"
#include "tests/support/message_box_recorder.h"
#include "upload_fakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>

namespace {

using namespace riz::test;
using namespace std::chrono_literals;

constexpr const char* kUser = "regatta";
constexpr const char* kPassword = "Segel-Geheimnis-42";

std::string ReadFile(const std::string& path) {
    const std::vector<std::uint8_t> bytes = riz::ReadWholeFile(path, 1 << 20);
    return std::string(bytes.begin(), bytes.end());
}

class FtpUploadTest : public testing::Test {
protected:
    void SetUp() override {
        ClearProxyVariables();
        ASSERT_TRUE(server.IsRunning()) << server.Error();
        CRegatta regatta;
        FillSmallStartedRegatta(regatta);
        data = CopyRegattaForUpload(regatta);
    }

    FtpAccess Access(std::string password = kPassword) const {
        return {"127.0.0.1", kUser, std::move(password), server.Port()};
    }

    // One upload through the controller; `onEvent` runs after each event the
    // test thread (as window thread) handles.
    void Upload(
        const FtpAccess& access, const std::function<void()>& onEvent = [] {},
        const UploadTimings& timings = {0ms, 0ms, 0ms}) {
        UploadController controller(
            view,
            [this, access, timings](UploadRun& run) {
                CurlFtpTransport transport(run.CancelFlag(), 5s);
                folder = CreateUploadRunFolder();
                return UploadResultsWorker(run, data, access, transport, folder, timings);
            },
            true);
        controller.Start(sink);
        ASSERT_TRUE(sink.Pump(controller, [&] {
            onEvent();
            return view.result.has_value();
        }));
    }

    std::vector<std::string> ServerFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(server.Root()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    long CountLog(const std::string& start) const {
        const auto lines = server.LogLines();
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& line) { return line.starts_with(start); });
    }

    FtpTestServer server{kUser, kPassword};
    UploadRegatta data;
    RecordingView view;
    QueueSink sink;
    std::string folder;
    MessageBoxRecorder boxes;
};

TEST_F(FtpUploadTest, FiveFilesArriveByteForByteInActiveBinaryModeOverOneConnection) {
    Upload(Access());
    EXPECT_EQ(*view.result, kUploadWorkerSucceeded);
    EXPECT_TRUE(boxes.Shown().empty());
    const std::map<std::string, std::string> expected = {{"regatta.json", kSmallRegattaJson},
                                                         {"sailors.json", kSmallSailorsJson},
                                                         {"points.json", kSmallPointsJson},
                                                         {"calls.json", kSmallCallsJson},
                                                         {"turns.json", kSmallTurnsJson}};
    for (const auto& [name, content] : expected) {
        EXPECT_EQ(ReadFile(server.Root() + "/" + name), content) << name;
        // The written copies stay in the run's private folder.
        EXPECT_EQ(ReadFile(folder + "/" + name), content) << name;
    }
    EXPECT_EQ(CountLog("CONNECT"), 1);
    EXPECT_EQ(CountLog("USER regatta"), 1);
    EXPECT_EQ(CountLog("STOR "), 5);
    EXPECT_GE(CountLog("TYPE I"), 1);
    EXPECT_EQ(CountLog("TYPE A"), 0);
    EXPECT_EQ(CountLog("PASV") + CountLog("EPSV"), 0);
    EXPECT_EQ(CountLog("EPRT") + CountLog("PORT"), 5);
    const auto order = server.LogLines();
    std::vector<std::string> stored;
    for (const std::string& line : order)
        if (line.starts_with("STOR "))
            stored.push_back(line.substr(5));
    EXPECT_EQ(stored, (std::vector<std::string>{"regatta.json", "sailors.json", "points.json",
                                                "calls.json", "turns.json"}));
    struct stat info;
    ASSERT_EQ(stat(folder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(FtpUploadTest, WrongPasswordGivesTheConnectTextAndNoFiles) {
    Upload(Access("falsch"));
    EXPECT_EQ(*view.result, kUploadWorkerSucceeded);
    EXPECT_EQ(view.statuses.back(), "Keine Verbindung zum Server möglich!");
    EXPECT_EQ(view.progress.back(), 100);
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_TRUE(ServerFiles().empty());
    EXPECT_EQ(CountLog("STOR "), 0);
}

TEST_F(FtpUploadTest, OneRefusedFileShowsItsBoxAndTheOtherFourArrive) {
    std::filesystem::create_directory(server.Root() + "/points.json");
    Upload(Access());
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "Upload \"points.json\" fehlgeschlagen");
    EXPECT_EQ(ReadFile(server.Root() + "/regatta.json"), kSmallRegattaJson);
    EXPECT_EQ(ReadFile(server.Root() + "/sailors.json"), kSmallSailorsJson);
    EXPECT_EQ(ReadFile(server.Root() + "/calls.json"), kSmallCallsJson);
    EXPECT_EQ(ReadFile(server.Root() + "/turns.json"), kSmallTurnsJson);
    EXPECT_EQ(CountLog("CONNECT"), 1);
}

// The server goes away after the second file: the rest fail with their
// boxes, nothing hangs, and the upload ends normally.
// The server stops once the points are announced; the pause after each file
// gives this thread time to stop it before the next one. Whether the points
// themselves arrive is up to the scheduler, so the test checks what holds
// either way: the files before arrived, every later file that did not
// arrive has its box, and no box names another file.
TEST_F(FtpUploadTest, ServerStoppedMidUploadFailsTheRemainingFiles) {
    Upload(Access(),
           [&] {
               if (!view.statuses.empty() &&
                   view.statuses.back() == "Punktestand wird übertragen ...")
                   server.Kill();
           },
           {0ms, 300ms, 0ms});
    EXPECT_EQ(*view.result, kUploadWorkerSucceeded);
    std::vector<std::string> texts;
    for (const auto& box : boxes.Shown())
        texts.push_back(box.text);
    EXPECT_EQ(ReadFile(server.Root() + "/regatta.json"), kSmallRegattaJson);
    EXPECT_EQ(ReadFile(server.Root() + "/sailors.json"), kSmallSailorsJson);
    EXPECT_FALSE(texts.empty()) << "the stopped server fails a file";
    std::size_t expectedBoxes = 0;
    for (const char* file : {"points.json", "calls.json", "turns.json"}) {
        const std::string text = std::string("Upload \"") + file + "\" fehlgeschlagen";
        const bool told = std::find(texts.begin(), texts.end(), text) != texts.end();
        expectedBoxes += told ? 1 : 0;
        const bool arrived = std::filesystem::exists(server.Root() + "/" + file);
        EXPECT_TRUE(arrived || told) << file;
    }
    EXPECT_EQ(texts.size(), expectedBoxes) << "every box names a file after the stop";
}

// Host names and IP literals, an IPv6 literal with or without brackets, are
// taken; anything else in the server setting is refused as it is.
TEST(FtpUrlHostTest, TakesHostsAndIpLiteralsOnly) {
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"127.0.0.1", "127.0.0.1"},
        {"ftp.example.org", "ftp.example.org"},
        {"::1", "[::1]"},
        {"[::1]", "[::1]"},
        {"2001:db8::7", "[2001:db8::7]"},
        {"::ffff:127.0.0.1", "[::ffff:127.0.0.1]"},
        {"", std::nullopt},
        {"127.0.0.1/dir", std::nullopt},
        {"regatta@127.0.0.1", std::nullopt},
        {"127.0.0.1:21", std::nullopt},
        {"[::1]:21", std::nullopt},
        {"[::1", std::nullopt},
        {"::1]", std::nullopt},
        {":::1", std::nullopt},
        {"ftp://127.0.0.1", std::nullopt},
        {"127.0.0.1 x", std::nullopt},
        {"127.0.0.1\r\nUSER x", std::nullopt},
    };
    for (const auto& [server, host] : cases) {
        SCOPED_TRACE(server);
        EXPECT_EQ(FtpUrlHost(server), host);
    }
}

TEST_F(FtpUploadTest, BadHostFormsAreNamedInvalidAndNeverReachTheNetwork) {
    const std::string port = ":" + std::to_string(server.Port());
    for (const std::string& host :
         {std::string("127.0.0.1/dir"), std::string("regatta@127.0.0.1"),
          std::string("127.0.0.1?x"), std::string("127.0.0.1#x"), std::string("127.0.0.1") + port,
          std::string("ftp://127.0.0.1"), std::string("127.0.0.1 x"), std::string("[::1]") + port,
          std::string("127.0.0.1\r\nUSER x"), std::string()}) {
        view = RecordingView();
        FtpAccess access = Access();
        access.server = host;
        Upload(access);
        EXPECT_EQ(view.statuses.back(), "Der Servername ist ungültig.") << host;
    }
    EXPECT_EQ(CountLog("CONNECT"), 0);
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(FtpUploadTest, Ipv6LoopbackLiteralWithOrWithoutBracketsUploads) {
    if (!HasIpv6Loopback())
        GTEST_SKIP() << "this machine cannot listen on the IPv6 loopback address ::1";
    FtpTestServer server6(kUser, kPassword, "::1");
    ASSERT_TRUE(server6.IsRunning()) << server6.Error();
    for (const char* host : {"::1", "[::1]"}) {
        SCOPED_TRACE(host);
        std::filesystem::remove_all(server6.Root() + "/regatta.json");
        view = RecordingView();
        Upload({host, kUser, kPassword, server6.Port()});
        EXPECT_EQ(std::count(view.statuses.begin(), view.statuses.end(),
                             "Teilnehmer werden übertragen ..."),
                  1);
        EXPECT_TRUE(boxes.Shown().empty());
        EXPECT_EQ(ReadFile(server6.Root() + "/regatta.json"), kSmallRegattaJson);
    }
    const auto lines = server6.LogLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "CONNECT ::1"), 2);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.starts_with("STOR "); }),
              10);
}

TEST_F(FtpUploadTest, PasswordIsInNoFileAndNoLog) {
    Upload(Access());
    // A refused file brings its box.
    std::filesystem::remove(server.Root() + "/sailors.json");
    std::filesystem::create_directory(server.Root() + "/sailors.json");
    view = RecordingView();
    Upload(Access());
    Upload(Access("falsch-" + std::string(kPassword)));
    EXPECT_EQ(server.AllOutput().find(kPassword), std::string::npos);
    for (const auto& name : {"regatta.json", "points.json", "calls.json", "turns.json"})
        EXPECT_EQ(ReadFile(server.Root() + "/" + name).find(kPassword), std::string::npos);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(
             std::filesystem::path(folder).parent_path())) {
        if (entry.is_regular_file()) {
            EXPECT_EQ(ReadFile(entry.path().string()).find(kPassword), std::string::npos);
        }
    }
    EXPECT_EQ(boxes.Shown().size(), 1u);
    for (const auto& box : boxes.Shown())
        EXPECT_EQ(box.text.find(kPassword), std::string::npos);
    for (const auto& status : view.statuses)
        EXPECT_EQ(status.find(kPassword), std::string::npos);
}

// A server that accepts and never answers: after a cancel the caller has
// control back within the dialog's two steps and the cleanup's wait.
TEST_F(FtpUploadTest, CancelAgainstAServerThatNeverAnswersReturnsInTime) {
    SilentTcpServer silent;
    ASSERT_NE(silent.Port(), 0);
    const auto start = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point cancelled;
    {
        UploadController controller(
            view,
            [port = silent.Port()](UploadRun& run) {
                CurlFtpTransport transport(run.CancelFlag());
                return UploadResultsWorker(run, UploadRegatta(),
                                           {"127.0.0.1", kUser, kPassword, port}, transport,
                                           CreateUploadRunFolder());
            },
            true);
        controller.Start(sink);
        ASSERT_TRUE(sink.Pump(controller, [&] {
            return view.statuses.back() == "Verbindung zum Server wird aufgebaut ...";
        }));
        std::this_thread::sleep_for(300ms);
        cancelled = std::chrono::steady_clock::now();
        controller.RequestCancel();
        // The dialog's timer: one step every 500 ms until it ends.
        while (!view.result) {
            std::this_thread::sleep_for(UploadController::kCancelStep);
            controller.OnCancelStep();
        }
        EXPECT_EQ(*view.result, kUploadCancelled);
    }
    const auto back = std::chrono::steady_clock::now() - cancelled;
    EXPECT_LT(back, 1500ms + 300ms);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    EXPECT_TRUE(WaitForAbandonedUploads(20s));
}

} // namespace
