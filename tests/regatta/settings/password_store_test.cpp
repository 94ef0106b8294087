// Moving an old profile file's FTP password into the password store: handed
// over before the file loses it, kept for the session when the store
// refuses, never left in the file.
#include "regatta/settings/password_store.h"

#include "platform/profile.h"
#include "regatta/settings/rizazaz_settings.h"
#include "tests/support/test_environment.h"

#include <fstream>
#include <gtest/gtest.h>
#include <optional>

namespace {

TEST(PasswordMove, PasswordInTheProfileFileIsMovedToTheStoreAndDeleted) {
    std::string path = riz::test::MakeTempFolder() + "/Rizazaz.ini";
    std::ofstream(path) << "[Online]\nServer=ftp.example.org\nUserName=wertung\n"
                           "Password=alt\nAutoUpdate=1\n";
    SessionPasswordStore store;
    EXPECT_EQ(MoveStoredPassword(path, store), std::optional<std::string>("alt"));
    EXPECT_EQ(store.Find("ftp.example.org", "wertung"), "alt");
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("Password"), std::string::npos);
    EXPECT_NE(text.find("AutoUpdate=1"), std::string::npos);
    // Nothing left to move the second time.
    EXPECT_EQ(MoveStoredPassword(path, store), std::nullopt);
}

// A secret store that takes or refuses every password and notes whether the
// profile file still held the password when it was handed over.
class ScriptedStore : public PasswordStore {
public:
    ScriptedStore(bool accepts, std::string profilePath)
        : m_accepts(accepts), m_profilePath(std::move(profilePath)) {}

    std::string Find(const std::string& server, const std::string& user) override {
        return server == m_server && user == m_user ? m_password : std::string();
    }
    bool Store(const std::string& server, const std::string& user,
               const std::string& password) override {
        std::ifstream in(m_profilePath);
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        m_fileHeldItWhenHandedOver = text.find("Password=") != std::string::npos;
        if (!m_accepts)
            return false;
        m_server = server;
        m_user = user;
        m_password = password;
        return true;
    }
    bool KeepsPasswordsBeyondSession() const override { return true; }

    bool m_fileHeldItWhenHandedOver = false;

private:
    bool m_accepts;
    std::string m_profilePath;
    std::string m_server, m_user, m_password;
};

} // namespace

TEST(PasswordMove, ThePasswordIsHandedOverFirstAndKeptForTheSessionWhenTheStoreRefuses) {
    struct Case {
        const char* what;
        const char* entry; // the profile's Password line, or null for none
        bool storeAccepts;
        std::optional<std::string> found;
        const char* inStore;   // what the secret store holds afterwards
        const char* inSession; // what the program finds while it runs
    } cases[] = {
        {"moved into the store", "Password=alt\n", true, "alt", "alt", "alt"},
        {"refused: kept for the session", "Password=alt\n", false, "alt", "", "alt"},
        {"an empty entry", "Password=\n", false, "", "", ""},
        {"no entry", nullptr, false, std::nullopt, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = riz::test::MakeTempFolder() + "/Rizazaz.ini";
        std::ofstream(path) << "[Online]\nServer=ftp.example.org\nUserName=wertung\n"
                            << (c.entry ? c.entry : "") << "AutoUpdate=1\n";
        auto scripted = std::make_unique<ScriptedStore>(c.storeAccepts, path);
        ScriptedStore& secrets = *scripted;
        PasswordStoreWithSessionFallback store(std::move(scripted));

        EXPECT_EQ(MoveStoredPassword(path, store), c.found);
        if (c.found && !c.found->empty()) {
            EXPECT_TRUE(secrets.m_fileHeldItWhenHandedOver);
        }
        EXPECT_EQ(secrets.Find("ftp.example.org", "wertung"), c.inStore);
        EXPECT_EQ(store.Find("ftp.example.org", "wertung"), c.inSession);
        // Never left in the file, whatever the store said.
        std::ifstream in(path);
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(text.find("Password"), std::string::npos);
        EXPECT_NE(text.find("AutoUpdate=1"), std::string::npos);
        // The settings of the running program see the password.
        riz::InstallAppProfile(std::make_unique<riz::MemoryProfile>());
        riz::AppProfile().WriteProfileString("Online", "Server", "ftp.example.org");
        riz::AppProfile().WriteProfileString("Online", "UserName", "wertung");
        RizazazSettings settings(store);
        settings.Load();
        EXPECT_EQ(settings.GetPassword(), c.inSession);
    }
}
