// The application's services without a display: the program's Documents
// folder.
#include "regatta/app/regatta_app.h"

#include "platform/folders.h"
#include "platform/profile.h"
#include "tests/support/test_environment.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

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
};

TEST_F(RegattaAppServicesTest, DocumentsFolderIsRizazazBelowTheUsersDocuments) {
    EXPECT_EQ(m_strFolder, riz::GetDocumentsFolder() + "/Rizazaz/");
    EXPECT_EQ(m_strFolder.rfind(m_strHome, 0), 0u);
    EXPECT_FALSE(fs::exists(m_strFolder)); // not created
}

} // namespace
