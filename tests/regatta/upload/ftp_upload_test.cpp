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
#include "tests/support/wait_until.h"
#include "upload_fakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

namespace {

using namespace riz::test;
using namespace std::chrono_literals;

// The password is distinctive, so a search for it in logs and files finds only real leaks.
constexpr const char* kUser = "regatta";
constexpr const char* kPassword = "Segel-Geheimnis-42";

// Runs `beforePut` with each file's name, then puts it through `transport`.
class TransportBeforePut : public FtpTransport {
public:
    TransportBeforePut(FtpTransport& transport, std::function<void(const std::string&)> beforePut)
        : m_transport(transport), m_beforePut(std::move(beforePut)) {}

    FtpConnectResult Connect(const FtpAccess& access) override {
        return m_transport.Connect(access);
    }
    // The hook runs on the worker's thread before the wrapped put, so a test can act between two
    // files, for example by killing the server.
    bool PutFile(const std::string& localPath, const std::string& remoteName) override {
        m_beforePut(remoteName);
        return m_transport.PutFile(localPath, remoteName);
    }
    void Disconnect() override { m_transport.Disconnect(); }

private:
    FtpTransport& m_transport;
    std::function<void(const std::string&)> m_beforePut;
};

std::string ReadFile(const std::string& path) {
    // Files are read with a limit of 1 << 20 bytes, that is 1 MiB.
    const std::vector<std::uint8_t> bytes = riz::ReadWholeFile(path, 1 << 20);
    return std::string(bytes.begin(), bytes.end());
}

class FtpUploadTest : public testing::Test {
protected:
    void SetUp() override {
        // The proxy variables are cleared before curl is used. An ASSERT failing in SetUp ends the
        // test when the server did not come up.
        ClearProxyVariables();
        ASSERT_TRUE(server.IsRunning()) << server.Error();
        CRegatta regatta;
        FillSmallStartedRegatta(regatta);
        data = CopyRegattaForUpload(regatta);
    }

    FtpAccess Access(std::string password = kPassword) const {
        return {"127.0.0.1", kUser, std::move(password), server.Port()};
    }

    // One upload through the controller and the curl transport, which
    // waits generously for a server slowed down by a busy machine;
    // `beforePut` runs on the worker's thread before each file is put.
    void Upload(
        const FtpAccess& access,
        const std::function<void(const std::string&)>& beforePut = [](const std::string&) {}) {
        UploadController controller(
            view,
            [this, access, beforePut](UploadRun& run) {
                CurlFtpTransport curl(run.CancelFlag(), kGenerousWait);
                TransportBeforePut transport(curl, beforePut);
                // folder is set on the worker's thread. Tests read it only after Upload returns,
                // once the view has a result.
                folder = CreateUploadRunFolder();
                return UploadResultsWorker(run, data, access, transport, folder, {0ms, 0ms, 0ms});
            },
            true);
        controller.Start(sink);
        // Pump drives the controller until the view holds a result. A failing ASSERT here returns
        // only from Upload, so the calling test goes on to its own checks.
        ASSERT_TRUE(sink.Pump(controller, [&] { return view.result.has_value(); }));
    }

    std::vector<std::string> ServerFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(server.Root()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Counts the log lines that start with `start`. The trailing space in prefixes such as "STOR "
    // keeps other commands from matching.
    long CountLog(const std::string& start) const {
        const auto lines = server.LogLines();
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& line) { return line.starts_with(start); });
    }

    // The server is declared first, so it is started when the fixture is built, before SetUp
    // checks it.
    FtpTestServer server{kUser, kPassword};
    UploadRegatta data;
    RecordingView view;
    QueueSink sink;
    std::string folder;
    // Collects the message boxes shown during the test, so a test can check their count and text.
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
    // One STOR per file over a single connection and login.
    EXPECT_EQ(CountLog("STOR "), 5);
    EXPECT_GE(CountLog("TYPE I"), 1);
    EXPECT_EQ(CountLog("TYPE A"), 0);
    // No passive commands and one EPRT or PORT per file, so every transfer uses active mode.
    EXPECT_EQ(CountLog("PASV") + CountLog("EPSV"), 0);
    EXPECT_EQ(CountLog("EPRT") + CountLog("PORT"), 5);
    const auto order = server.LogLines();
    std::vector<std::string> stored;
    for (const std::string& line : order)
        if (line.starts_with("STOR "))
            stored.push_back(line.substr(5));
    EXPECT_EQ(stored, (std::vector<std::string>{"regatta.json", "sailors.json", "points.json",
                                                "calls.json", "turns.json"}));
    // The run's private folder must be readable by its owner only, mode 0700.
    struct stat info;
    ASSERT_EQ(stat(folder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(FtpUploadTest, WrongPasswordGivesTheConnectTextAndNoFiles) {
    Upload(Access("falsch"));
    // A failed login still ends the worker normally. The failure shows only as the status text,
    // with progress at 100, no box and no file stored.
    EXPECT_EQ(*view.result, kUploadWorkerSucceeded);
    EXPECT_EQ(view.statuses.back(), "Keine Verbindung zum Server möglich!");
    EXPECT_EQ(view.progress.back(), 100);
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_TRUE(ServerFiles().empty());
    EXPECT_EQ(CountLog("STOR "), 0);
}

TEST_F(FtpUploadTest, OneRefusedFileShowsItsBoxAndTheOtherFourArrive) {
    // A directory named points.json makes that one STOR fail while the other files still arrive
    // over the same connection.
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

// The server goes away after the second file, with the connection open:
// the rest fail with their boxes, nothing hangs, and the upload ends
// normally.
TEST_F(FtpUploadTest, ServerStoppedMidUploadFailsTheRemainingFiles) {
    Upload(Access(), [&](const std::string& remoteName) {
        // The kill comes before the put of points.json, the third file, so exactly regatta.json
        // and sailors.json reach the server and each of the three later files fails with its own
        // box.
        if (remoteName == "points.json")
            server.Kill();
    });
    EXPECT_EQ(*view.result, kUploadWorkerSucceeded);
    std::vector<std::string> texts;
    for (const auto& box : boxes.Shown())
        texts.push_back(box.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"Upload \"points.json\" fehlgeschlagen",
                                               "Upload \"calls.json\" fehlgeschlagen",
                                               "Upload \"turns.json\" fehlgeschlagen"}));
    EXPECT_EQ(ServerFiles(), (std::vector<std::string>{"regatta.json", "sailors.json"}));
    EXPECT_EQ(ReadFile(server.Root() + "/regatta.json"), kSmallRegattaJson);
    EXPECT_EQ(ReadFile(server.Root() + "/sailors.json"), kSmallSailorsJson);
    EXPECT_EQ(CountLog("CONNECT"), 1);
}

// Host names and IP literals, an IPv6 literal with or without brackets, are
// taken; anything else in the server setting is refused as it is.
TEST(FtpUrlHostTest, TakesHostsAndIpLiteralsOnly) {
    // IPv6 literals come back in brackets. A port, path, user part, scheme, space, line break or
    // unbalanced bracket makes the result nullopt.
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
        // The view is reset for each host, so statuses.back() belongs to this upload.
        view = RecordingView();
        FtpAccess access = Access();
        access.server = host;
        Upload(access);
        EXPECT_EQ(view.statuses.back(), "Der Servername ist ungültig.") << host;
    }
    // None of the ten uploads opened a connection to the server.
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
        // regatta.json is removed between the two runs, so the check below sees the file of this
        // run.
        std::filesystem::remove_all(server6.Root() + "/regatta.json");
        view = RecordingView();
        Upload({host, kUser, kPassword, server6.Port()});
        // The view was reset, so this status appears exactly once per run.
        EXPECT_EQ(std::count(view.statuses.begin(), view.statuses.end(),
                             "Teilnehmer werden übertragen ..."),
                  1);
        EXPECT_TRUE(boxes.Shown().empty());
        EXPECT_EQ(ReadFile(server6.Root() + "/regatta.json"), kSmallRegattaJson);
    }
    const auto lines = server6.LogLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "CONNECT ::1"), 2);
    // Five files per run over two runs, with one ::1 connection each.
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
    // The wrong password contains the real one, so a leak of either is found.
    Upload(Access("falsch-" + std::string(kPassword)));
    EXPECT_EQ(server.AllOutput().find(kPassword), std::string::npos);
    // sailors.json is left out because it is now a directory.
    for (const auto& name : {"regatta.json", "points.json", "calls.json", "turns.json"})
        EXPECT_EQ(ReadFile(server.Root() + "/" + name).find(kPassword), std::string::npos);
    // Walks every regular file under the folder that holds the last run's folder.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(
             std::filesystem::path(folder).parent_path())) {
        if (entry.is_regular_file()) {
            EXPECT_EQ(ReadFile(entry.path().string()).find(kPassword), std::string::npos);
        }
    }
    // Only the refused sailors.json brings a box. The failed login of the third upload shows no
    // box.
    EXPECT_EQ(boxes.Shown().size(), 1u);
    for (const auto& box : boxes.Shown())
        EXPECT_EQ(box.text.find(kPassword), std::string::npos);
    for (const auto& status : view.statuses)
        EXPECT_EQ(status.find(kPassword), std::string::npos);
}

// A server that accepts and never answers: the cancel ends curl's wait for
// its greeting, so the dialog closes within its two steps and the worker
// ends on its own; curl's own timeouts are far longer than the test waits.
TEST_F(FtpUploadTest, CancelAgainstAServerThatNeverAnswersEndsTheTransfer) {
    SilentTcpServer silent;
    ASSERT_NE(silent.Port(), 0);
    {
        UploadController controller(
            view,
            [port = silent.Port()](UploadRun& run) {
                // The transport waits up to an hour, so only the cancel can end the wait for the
                // greeting.
                CurlFtpTransport transport(run.CancelFlag(), std::chrono::hours(1));
                return UploadResultsWorker(run, UploadRegatta(),
                                           {"127.0.0.1", kUser, kPassword, port}, transport,
                                           CreateUploadRunFolder());
            },
            true);
        controller.Start(sink);
        ASSERT_TRUE(sink.Pump(controller, [&] {
            return view.statuses.back() == "Verbindung zum Server wird aufgebaut ...";
        }));
        // The connection is accepted and then left silent before the cancel is requested.
        ASSERT_TRUE(silent.WaitForConnection());
        controller.RequestCancel();
        // The dialog's timer.
        int steps = 0;
        // Each OnCancelStep stands for one tick of the dialog's timer. The loop ends once the view
        // has a result, which must come within two ticks.
        while (!view.result) {
            controller.OnCancelStep();
            ++steps;
        }
        EXPECT_LE(steps, 2);
        EXPECT_EQ(*view.result, kUploadCancelled);
    }
    // The controller is destroyed by now. This waits for the abandoned worker to finish on its
    // own.
    EXPECT_TRUE(WaitForAbandonedUploads(kGenerousWait));
}

} // namespace
