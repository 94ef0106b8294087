// The live upload in the running program, against a real FTP server on the
// loopback interface: the "FTP Upload" command and the automatic upload
// after a command, through the document, the upload service it was handed,
// the progress dialog, the worker and curl.
#include "regatta/app/command_ids.h"
#include "regatta/app/regatta_doc.h"
#include "regatta/document/regatta_file.h"
#include "regatta/upload/ui/live_upload_service.h"

#include "platform/folders.h"
#include "platform/profile.h"

#include "ftp_test_server.h"
#include "small_regatta.h"
#include "tests/regatta/app/running_program_test.h"
#include "tests/support/message_box_recorder.h"
#include "tests/support/test_environment.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace riz::test;

constexpr const char* kUser = "regatta";
constexpr const char* kPassword = "Segel-Geheimnis-42";

std::string ReadFile(const std::string& path) {
    const std::vector<std::uint8_t> bytes = riz::ReadWholeFile(path, 1 << 20);
    return std::string(bytes.begin(), bytes.end());
}

class UploadCommandTest : public RunningProgramTest {
protected:
    void SetUp() override {
        ClearProxyVariables();
        ASSERT_TRUE(server.IsRunning()) << server.Error();
        RizazazSettings& settings = wxGetApp().GetSettings();
        settings.SetAutoSave(false);
        settings.SetAutoUpdate(false);
        settings.SetFtpAccess("127.0.0.1", kUser, kPassword);
        const RegattaServices& program = wxGetApp().GetServices();
        HandServicesToNewDocuments(
            {program.settings, program.scoreSystemEditor, program.prints, upload});
    }

    CRegattaDoc* OpenSmallRegatta() {
        CRegatta regatta;
        FillSmallStartedRegatta(regatta);
        const std::string path = MakeTempFolder() + "/Pokal.rgt";
        std::string error;
        EXPECT_TRUE(RegattaFile::Write(path, regatta, {}, error)) << error;
        auto* doc = dynamic_cast<CRegattaDoc*>(
            wxGetApp().GetDocManager()->CreateDocument(wxString::FromUTF8(path), wxDOC_SILENT));
        Pump();
        return doc;
    }

    FtpTestServer server{kUser, kPassword};
    // The program's service with the test server's port in place of 21.
    FtpLiveUpload upload{[this] {
        RizazazSettings& s = wxGetApp().GetSettings();
        return FtpAccess{s.GetServer(), s.GetUserName(), s.GetPassword(), server.Port()};
    }};
    MessageBoxRecorder boxes;
};

TEST_F(UploadCommandTest, FtpUploadCommandPutsTheFiveFilesAndLeavesTheDocument) {
    CRegattaDoc* doc = OpenSmallRegatta();
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(IsEnabled(ID_ONLINE_UPLOAD));
    RunCommand(ID_ONLINE_UPLOAD);
    EXPECT_EQ(ReadFile(server.Root() + "/regatta.json"), kSmallRegattaJson);
    EXPECT_EQ(ReadFile(server.Root() + "/sailors.json"), kSmallSailorsJson);
    EXPECT_EQ(ReadFile(server.Root() + "/points.json"), kSmallPointsJson);
    EXPECT_EQ(ReadFile(server.Root() + "/calls.json"), kSmallCallsJson);
    EXPECT_EQ(ReadFile(server.Root() + "/turns.json"), kSmallTurnsJson);
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_FALSE(doc->IsModified());
    // The password went to the server only.
    EXPECT_EQ(server.AllOutput().find(kPassword), std::string::npos);
    EXPECT_TRUE(riz::AppProfile().GetProfileString("Online", "Password").empty());
}

// With AutoUpdate set, deleting the last race uploads the regatta as it is
// afterwards; without it nothing reaches the server.
TEST_F(UploadCommandTest, AutomaticUploadFollowsACommandOnlyWithAutoUpdate) {
    CRegattaDoc* doc = OpenSmallRegatta();
    ASSERT_NE(doc, nullptr);
    RunCommand(ID_REGATTA_DELETE_TURN);
    EXPECT_EQ(server.LogLines().size(), 0u);

    wxGetApp().GetSettings().SetAutoUpdate(true);
    RunCommand(ID_REGATTA_DELETE_TURN);
    const std::string regattaJson = ReadFile(server.Root() + "/regatta.json");
    EXPECT_NE(regattaJson.find("\"turns\": 1,"), std::string::npos) << regattaJson;
    EXPECT_TRUE(std::filesystem::exists(server.Root() + "/turns.json"));
    EXPECT_TRUE(boxes.Shown().empty());
}

} // namespace
