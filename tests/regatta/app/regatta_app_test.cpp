// The application's services without a display: the program's Documents
// folder, print layouts loaded by key, and the sailor database's file.
#include "regatta/app/regatta_app.h"

#include "layout/form_element_list.h"
#include "layout/form_line.h"
#include "platform/archive.h"
#include "platform/folders.h"
#include "platform/profile.h"
#include "tests/support/message_box_recorder.h"
#include "tests/support/test_environment.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// A layout with one line.
std::vector<std::uint8_t> LineLayoutBytes() {
    CFormElementPtrList layout;
    layout.AddTail(std::make_unique<CFormLine>(riz::Point{10, 20}, riz::Point{30, 40}));
    riz::Archive ar = riz::Archive::ForStoring();
    layout.SerializeLayout(ar);
    return ar.TakeBytes();
}

// Every test has a home of its own: the Documents folder lies below it.
class RegattaAppServicesTest : public testing::Test {
protected:
    void SetUp() override {
        const char* home = std::getenv("HOME");
        m_strOldHome = home ? home : "";
        m_strHome = riz::test::MakeTempFolder();
        setenv("HOME", m_strHome.c_str(), 1);
        riz::InstallAppProfile(std::make_unique<riz::MemoryProfile>());
        m_strFolder = CRegattaApp::GetDocumentsFolder();
    }
    void TearDown() override {
        setenv("HOME", m_strOldHome.c_str(), 1);
        riz::InstallAppProfile(std::make_unique<riz::MemoryProfile>());
    }

    std::string m_strOldHome, m_strHome, m_strFolder;
    riz::test::MessageBoxRecorder m_boxes;
};

TEST_F(RegattaAppServicesTest, DocumentsFolderIsRizazazBelowTheUsersDocuments) {
    EXPECT_EQ(m_strFolder, riz::GetDocumentsFolder() + "/Rizazaz/");
    EXPECT_EQ(m_strFolder.rfind(m_strHome, 0), 0u);
    EXPECT_FALSE(fs::exists(m_strFolder)); // not created
}

TEST_F(RegattaAppServicesTest, LayoutPathIsTheLayoutFolderAndTheStoredName) {
    riz::AppProfile().WriteProfileString("Layout", "Punkte", "Punkte.rep");
    EXPECT_EQ(CRegattaApp::GetLayoutPath("Punkte"), m_strFolder + "Layout/Punkte.rep");
    EXPECT_EQ(CRegattaApp::GetLayoutPath("Aufruf"), m_strFolder + "Layout/");
}

TEST_F(RegattaAppServicesTest, UnsetLayoutIsReportedOnlyWithErrorsShown) {
    CFormElementPtrList layout;
    EXPECT_FALSE(CRegattaApp::LoadLayout("Punkte", layout, false));
    EXPECT_TRUE(m_boxes.Shown().empty());
    EXPECT_FALSE(CRegattaApp::LoadLayout("Punkte", layout, true));
    ASSERT_EQ(m_boxes.Shown().size(), 1u);
    EXPECT_EQ(m_boxes.Shown()[0].text, "Es ist kein Drucklayout eingestellt!");
    EXPECT_EQ(m_boxes.Shown()[0].icon, riz::MsgIcon::Stop);
}

TEST_F(RegattaAppServicesTest, RelativeNameIsReadFromTheLayoutFolder) {
    WriteBytes(m_strFolder + "Layout/Punkte.rep", LineLayoutBytes());
    riz::AppProfile().WriteProfileString("Layout", "Punkte", "Punkte.rep");
    CFormElementPtrList layout;
    EXPECT_TRUE(CRegattaApp::LoadLayout("Punkte", layout, true));
    EXPECT_EQ(layout.GetCount(), 1u);
    EXPECT_TRUE(m_boxes.Shown().empty());
}

TEST_F(RegattaAppServicesTest, AbsoluteNameIsReadFromItsPath) {
    std::string path = riz::test::MakeTempFolder() + "/Eigene Läufe.rep";
    WriteBytes(path, LineLayoutBytes());
    riz::AppProfile().WriteProfileString("Layout", "Läufe", path);
    CFormElementPtrList layout;
    EXPECT_TRUE(CRegattaApp::LoadLayout("Läufe", layout, true));
    EXPECT_EQ(layout.GetCount(), 1u);
}

TEST_F(RegattaAppServicesTest, MissingFileNamesThePathItTried) {
    riz::AppProfile().WriteProfileString("Layout", "Aufruf", "Fehlt.rep");
    CFormElementPtrList layout;
    EXPECT_FALSE(CRegattaApp::LoadLayout("Aufruf", layout, false));
    EXPECT_TRUE(m_boxes.Shown().empty());
    EXPECT_FALSE(CRegattaApp::LoadLayout("Aufruf", layout, true));
    ASSERT_EQ(m_boxes.Shown().size(), 1u);
    EXPECT_EQ(m_boxes.Shown()[0].text,
              "Das Drucklayout\n" + m_strFolder + "Layout/Fehlt.rep\nkann nicht gelesen werden.");
    EXPECT_EQ(m_boxes.Shown()[0].icon, riz::MsgIcon::Stop);
}

TEST_F(RegattaAppServicesTest, BrokenFileShowsTheReadErrorAndKeepsWhatWasRead) {
    std::vector<std::uint8_t> bytes = LineLayoutBytes();
    bytes.resize(bytes.size() - 3); // the line cut short
    std::string path = riz::test::MakeTempFolder() + "/kaputt.rep";
    WriteBytes(path, bytes);
    riz::AppProfile().WriteProfileString("Layout", "Segler", path);
    CFormElementPtrList layout;
    EXPECT_FALSE(CRegattaApp::LoadLayout("Segler", layout, false));
    EXPECT_TRUE(m_boxes.Shown().empty());
    EXPECT_FALSE(CRegattaApp::LoadLayout("Segler", layout, true));
    ASSERT_EQ(m_boxes.Shown().size(), 1u);
    EXPECT_EQ(m_boxes.Shown()[0].icon, riz::MsgIcon::Stop);
    EXPECT_FALSE(m_boxes.Shown()[0].text.empty());
}

TEST_F(RegattaAppServicesTest, NewerLayoutVersionShowsOnlyTheReadersMessage) {
    std::vector<std::uint8_t> bytes = LineLayoutBytes();
    bytes[1] = 0x13; // version 0x126A (4714) becomes 0x136A, newer than any layout
    std::string path = riz::test::MakeTempFolder() + "/neu.rep";
    WriteBytes(path, bytes);
    riz::AppProfile().WriteProfileString("Layout", "Endstand", path);
    CFormElementPtrList layout;
    EXPECT_FALSE(CRegattaApp::LoadLayout("Endstand", layout, true));
    ASSERT_EQ(m_boxes.Shown().size(), 1u);
    EXPECT_NE(m_boxes.Shown()[0].text.find("neueren Programmversion"), std::string::npos);
}

TEST_F(RegattaAppServicesTest, DatabasePathCases) {
    EXPECT_EQ(CRegattaApp::GetDatabasePath(), m_strFolder + "SailDB.DAT");
    riz::AppProfile().WriteProfileString("Database", "Datei", "");
    EXPECT_EQ(CRegattaApp::GetDatabasePath(), m_strFolder + "SailDB.DAT");
    riz::AppProfile().WriteProfileString("Database", "Datei", "Verein/Segler.DAT");
    EXPECT_EQ(CRegattaApp::GetDatabasePath(), m_strFolder + "Verein/Segler.DAT");
    riz::AppProfile().WriteProfileString("Database", "Datei", "/daten/SailDB.DAT");
    EXPECT_EQ(CRegattaApp::GetDatabasePath(), "/daten/SailDB.DAT");
}

TEST_F(RegattaAppServicesTest, DatabaseFileBesideTheProgramOnlyWhenTheConfiguredIsMissing) {
    std::string name = "RizTest" + std::to_string(getpid()) + ".DAT";
    std::string configured = m_strFolder + name;
    std::string besideProgram = riz::GetProgramFolder() + name;
    riz::AppProfile().WriteProfileString("Database", "Datei", name);

    EXPECT_EQ(CRegattaApp::FindDatabaseFile(), configured); // neither exists

    std::ofstream(besideProgram) << "x";
    EXPECT_EQ(CRegattaApp::FindDatabaseFile(), besideProgram);

    fs::create_directories(m_strFolder);
    std::ofstream(configured) << "x";
    EXPECT_EQ(CRegattaApp::FindDatabaseFile(), configured);
    fs::remove(besideProgram);
}

} // namespace
