// The FTP password through a real desktop secret store (a private D-Bus
// session with an unlocked gnome-keyring, in a child run of this binary) and
// kept for the session only when no secret service runs, which the FTP
// settings dialog then says.
#include "regatta/app/secret_service_store.h"

#include "platform/profile.h"
#include "regatta/app/command_ids.h"
#include "regatta/app/main_frame.h"
#include "regatta/app/regatta_app.h"
#include "regatta/dialogs/ui/ftp_settings_dlg.h"
#include "regatta/settings/rizazaz_settings.h"
#include "tests/support/gui_test_runner.h"
#include "tests/support/test_environment.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <wx/modalhook.h>
#include <wx/stattext.h>

namespace {

constexpr char kInsideSession[] = "RIZ_SECRET_SESSION";

std::string ProgramPath() {
    char buffer[4096];
    ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    return length > 0 ? std::string(buffer, static_cast<size_t>(length)) : std::string();
}

bool HasTool(const char* name) {
    std::string command = std::string("command -v ") + name + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// Restores an environment variable when the test ends.
class EnvironmentGuard {
public:
    explicit EnvironmentGuard(const char* name) : m_name(name) {
        const char* value = std::getenv(name);
        m_had = value != nullptr;
        if (value)
            m_value = value;
    }
    ~EnvironmentGuard() {
        if (m_had)
            setenv(m_name, m_value.c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    const char* m_name;
    bool m_had = false;
    std::string m_value;
};

// Whether "FTP Upload Einstellungen", opened through its menu command in the
// program started with the store the program sets up for itself, shows the
// note that the password is kept for the session only. Nothing when the
// dialog did not open.
std::optional<bool> FtpSettingsShowTheSessionNote() {
    class Watcher : public wxModalDialogHook {
    public:
        Watcher() { Register(); }
        ~Watcher() override { Unregister(); }
        std::optional<bool> noteShown;

    private:
        int Enter(wxDialog* dialog) override {
            if (auto* ftp = dynamic_cast<CFtpSettingsDlg*>(dialog))
                ftp->CallAfter([this, ftp] {
                    noteShown = ftp->GetSessionOnlyNote()->IsShownOnScreen();
                    ftp->EndModal(wxID_CANCEL);
                });
            return wxID_NONE;
        }
        void Exit(wxDialog*) override {}
    } watcher;

    riz::InstallAppProfile(std::make_unique<riz::MemoryProfile>());
    wxGetApp().SetPasswordStore(CreatePasswordStore());
    if (!wxGetApp().Start({}))
        return std::nullopt;
    wxCommandEvent command(wxEVT_MENU, ID_ONLINE_SETTINGS);
    wxGetApp().GetMainFrame()->ProcessWindowEvent(command);
    wxGetApp().GetMainFrame()->Destroy();
    riz::test::Pump();
    wxGetApp().Shutdown();
    riz::InstallAppProfile(std::make_unique<riz::MemoryProfile>());
    return watcher.noteShown;
}

// Runs the secret-service checks below in a private session bus with an
// unlocked keyring and a home of their own.
TEST(PasswordStoreTest, RealSecretStoreKeepsThePassword) {
    if (std::getenv(kInsideSession))
        GTEST_SKIP() << "the child run only checks the store itself";
    if (!HasTool("dbus-run-session") || !HasTool("gnome-keyring-daemon"))
        GTEST_SKIP() << "dbus-run-session or gnome-keyring-daemon is not installed";
    std::string home = riz::test::MakeTempFolder();
    std::string script =
        "export HOME='" + home + "' XDG_DATA_HOME='" + home + "/data' " + kInsideSession +
        "=1; unset XDG_RUNTIME_DIR; "
        "eval \"$(printf 'pw\\n' | gnome-keyring-daemon --unlock --components=secrets)\"; "
        "exec '" +
        ProgramPath() + "' --gtest_filter='SecretServiceInside.*' --gtest_brief=1";
    std::string command = "dbus-run-session -- sh -c \"" + [&] {
        std::string escaped;
        for (char c : script) {
            if (c == '"' || c == '$' || c == '\\' || c == '`')
                escaped += '\\';
            escaped += c;
        }
        return escaped;
    }() + "\"";
    // The session's daemons may outlive it: they must not hold the test's
    // output open, or the test runner waits for them.
    std::string log = home + "/session.log";
    command = "NO_AT_BRIDGE=1 GTK_A11Y=none " + command + " > '" + log + "' 2>&1 < /dev/null";
    int status = std::system(command.c_str());
    std::ifstream logFile(log);
    std::string output((std::istreambuf_iterator<char>(logFile)), {});
    ASSERT_TRUE(WIFEXITED(status)) << output;
    EXPECT_EQ(WEXITSTATUS(status), 0) << command << "\n" << output;
}

TEST(SecretServiceInside, StoresFindsAndMovesPasswords) {
    if (!std::getenv(kInsideSession))
        GTEST_SKIP() << "runs inside the private session of RealSecretStoreKeepsThePassword";
    auto store = SecretServicePasswordStore::Connect();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->Find("ftp.example.org", "wertung"), "");

    // Through the settings: the profile never sees it; a later program does.
    riz::InstallAppProfile(std::make_unique<riz::MemoryProfile>());
    RizazazSettings settings(*store);
    settings.SetFtpAccess("ftp.example.org", "wertung", "geheim");
    EXPECT_EQ(riz::AppProfile().GetProfileString("Online", "Password", "<none>"), "<none>");
    auto later = SecretServicePasswordStore::Connect();
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->Find("ftp.example.org", "wertung"), "geheim");
    RizazazSettings laterSettings(*later);
    laterSettings.Load();
    EXPECT_EQ(laterSettings.GetPassword(), "geheim");
    EXPECT_TRUE(later->KeepsPasswordsBeyondSession());
    EXPECT_EQ(later->Find("ftp.example.org", "andere"), "");

    // The desktop's own tool finds it under the program's attributes.
    EXPECT_EQ(
        std::system("secret-tool lookup server ftp.example.org user wertung | grep -qx geheim"), 0);

    // An empty password removes it.
    settings.SetFtpAccess("ftp.example.org", "wertung", "");
    EXPECT_EQ(later->Find("ftp.example.org", "wertung"), "");

    // A password left in an old profile file moves into the store.
    std::string path = riz::test::MakeTempFolder() + "/Rizazaz.ini";
    std::ofstream(path) << "[Online]\nServer=ftp.example.org\nUserName=alt\nPassword=vorher\n";
    EXPECT_EQ(MoveStoredPassword(path, *store), std::optional<std::string>("vorher"));
    EXPECT_EQ(later->Find("ftp.example.org", "alt"), "vorher");
    riz::InstallAppProfile(std::make_unique<riz::MemoryProfile>());
}

TEST(SecretServiceInside, FtpSettingsSayNothingOfTheSessionWhenTheKeyringKeepsThePassword) {
    if (!std::getenv(kInsideSession))
        GTEST_SKIP() << "runs inside the private session of RealSecretStoreKeepsThePassword";
    EXPECT_EQ(FtpSettingsShowTheSessionNote(), std::optional<bool>(false));
}

TEST(PasswordStoreTest, WithoutASessionBusThePasswordIsKeptForTheSession) {
    EnvironmentGuard bus("DBUS_SESSION_BUS_ADDRESS");
    EnvironmentGuard runtime("XDG_RUNTIME_DIR");
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(SecretServicePasswordStore::Connect(), nullptr);
    std::unique_ptr<PasswordStore> store = CreatePasswordStore();
    ASSERT_NE(dynamic_cast<SessionPasswordStore*>(store.get()), nullptr);

    riz::InstallAppProfile(std::make_unique<riz::MemoryProfile>());
    RizazazSettings settings(*store);
    settings.SetFtpAccess("ftp.example.org", "wertung", "geheim");
    RizazazSettings sameSession(*store);
    sameSession.Load();
    EXPECT_EQ(sameSession.GetPassword(), "geheim");
    EXPECT_EQ(riz::AppProfile().GetProfileString("Online", "Password", "<none>"), "<none>");

    // A new program run (a new store) has nothing.
    SessionPasswordStore nextRun;
    RizazazSettings nextSettings(nextRun);
    nextSettings.Load();
    EXPECT_EQ(nextSettings.GetPassword(), "");
    EXPECT_FALSE(store->KeepsPasswordsBeyondSession());
    riz::InstallAppProfile(std::make_unique<riz::MemoryProfile>());

    // The FTP settings tell the user so.
    EXPECT_EQ(FtpSettingsShowTheSessionNote(), std::optional<bool>(true));
}

} // namespace
