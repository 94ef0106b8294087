/*
 * Keeps FTP passwords keyed by server and user, either in the desktop secret service through
 * libsecret or in memory for the session only. CreatePasswordStore probes the service with
 * Connect. When it answers, the service is wrapped so that a password it refuses is kept in memory
 * instead; otherwise only the memory store is used. MoveStoredPassword hands a plain-text password
 * from a profile file to a store and then deletes it from the file.
 */
#include "regatta/app/password_store.h"

#include <cstdlib>
#include <filesystem>
#include <libsecret/secret.h>
#include <sys/stat.h>
#include <wx/fileconf.h>

namespace {

// Each secret is identified by two string attributes, server and user. The schema is built on the
// first call and reused afterwards.
const SecretSchema* FtpSchema() {
    static const SecretSchema schema = [] {
        SecretSchema s{};
        s.name = "de.vorlund.Rizazaz.Ftp";
        s.flags = SECRET_SCHEMA_NONE;
        s.attributes[0] = {"server", SECRET_SCHEMA_ATTRIBUTE_STRING};
        s.attributes[1] = {"user", SECRET_SCHEMA_ATTRIBUTE_STRING};
        return s;
    }();
    return &schema;
}

// GLib would otherwise try to launch a bus of its own through X11.
bool HasSessionBus() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address && *address)
        return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime)
        return false;
    std::error_code error;
    return std::filesystem::exists(std::filesystem::path(runtime) / "bus", error);
}

struct ErrorHolder {
    GError* error = nullptr;
    ~ErrorHolder() {
        if (error)
            g_error_free(error);
    }
};

} // namespace

std::string SessionPasswordStore::Find(const std::string& server, const std::string& user) {
    // Only one access is kept; any other server and user pair gets an empty string.
    return server == m_strServer && user == m_strUser ? m_strPassword : std::string();
}

bool SessionPasswordStore::Store(const std::string& server, const std::string& user,
                                 const std::string& password) {
    // An empty password for a different pair keeps the current entry. An empty password for the
    // same pair clears it.
    if (password.empty() && (server != m_strServer || user != m_strUser))
        return true; // nothing kept for that access
    m_strServer = server;
    m_strUser = user;
    m_strPassword = password;
    return true;
}

std::string PasswordStoreWithSessionFallback::Find(const std::string& server,
                                                   const std::string& user) {
    std::string kept = m_session.Find(server, user);
    // The session copy comes first; an empty result there falls through to the wrapped store.
    return kept.empty() ? m_store->Find(server, user) : kept;
}

bool PasswordStoreWithSessionFallback::Store(const std::string& server, const std::string& user,
                                             const std::string& password) {
    const bool taken = m_store->Store(server, user, password);
    // When the store takes the password, an empty string goes to the session store, which clears
    // any session copy for that same pair.
    m_session.Store(server, user, taken ? std::string() : password);
    return taken;
}

std::unique_ptr<SecretServicePasswordStore> SecretServicePasswordStore::Connect() {
    if (!HasSessionBus())
        return nullptr;
    ErrorHolder holder;
    // A lookup that answers (found or not) proves that a service runs.
    gchar* found = secret_password_lookup_sync(FtpSchema(), nullptr, &holder.error, "server", "",
                                               "user", "", nullptr);
    if (found)
        secret_password_free(found);
    // An error means no service answered, so the caller falls back to the session store.
    if (holder.error)
        return nullptr;
    return std::unique_ptr<SecretServicePasswordStore>(new SecretServicePasswordStore);
}

std::string SecretServicePasswordStore::Find(const std::string& server, const std::string& user) {
    ErrorHolder holder;
    gchar* found = secret_password_lookup_sync(FtpSchema(), nullptr, &holder.error, "server",
                                               server.c_str(), "user", user.c_str(), nullptr);
    if (!found)
        return {};
    std::string password(found);
    secret_password_free(found);
    return password;
}

bool SecretServicePasswordStore::Store(const std::string& server, const std::string& user,
                                       const std::string& password) {
    ErrorHolder holder;
    // An empty password removes the secret for that pair; the result is whether the removal raised
    // no error.
    if (password.empty()) {
        secret_password_clear_sync(FtpSchema(), nullptr, &holder.error, "server", server.c_str(),
                                   "user", user.c_str(), nullptr);
        return holder.error == nullptr;
    }
    std::string label = "Rizazaz FTP " + user + "@" + server;
    return secret_password_store_sync(FtpSchema(), SECRET_COLLECTION_DEFAULT, label.c_str(),
                                      password.c_str(), nullptr, &holder.error, "server",
                                      server.c_str(), "user", user.c_str(), nullptr) != FALSE;
}

std::unique_ptr<PasswordStore> CreatePasswordStore() {
    if (auto secrets = SecretServicePasswordStore::Connect())
        return std::make_unique<PasswordStoreWithSessionFallback>(std::move(secrets));
    return std::make_unique<SessionPasswordStore>();
}

std::optional<std::string> MoveStoredPassword(const std::string& profilePath,
                                              PasswordStore& store) {
    std::error_code error;
    // Returns nullopt when the file or the password key is missing.
    if (!std::filesystem::exists(profilePath, error))
        return std::nullopt;
    wxFileConfig config(wxString(), wxString(), wxString::FromUTF8(profilePath), wxString(),
                        wxCONFIG_USE_LOCAL_FILE);
    // The owner-only umask applies when the file is rewritten; the chmod below also covers a file
    // that already existed.
    config.SetUmask(0077);
    config.SetExpandEnvVars(false);
    wxString password;
    if (!config.Read("/Online/Password", &password))
        return std::nullopt;
    std::string server = config.Read("/Online/Server", wxString()).utf8_string();
    std::string user = config.Read("/Online/UserName", wxString()).utf8_string();
    std::string value = password.utf8_string();
    // Handed over before the file loses it; a store that refuses it keeps it
    // for the session (see PasswordStoreWithSessionFallback).
    if (!value.empty())
        store.Store(server, user, value);
    // The key is removed even when its value was empty, and the empty value is still returned.
    config.DeleteEntry("/Online/Password", false);
    config.Flush();
    chmod(profilePath.c_str(), 0600);
    return value;
}
