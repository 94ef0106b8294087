/*
 * Implements the in-memory password store, a wrapper that falls back to it, and the move of a
 * plain-text password out of an old profile file. The session store holds a single server, user
 * and password triple. The wrapper asks that triple before its inner store and fills it only with
 * what the inner store refused.
 */
#include "regatta/settings/password_store.h"

#include <filesystem>
#include <sys/stat.h>
#include <wx/fileconf.h>

std::string SessionPasswordStore::Find(const std::string& server, const std::string& user) {
    return server == m_strServer && user == m_strUser ? m_strPassword : std::string();
}

bool SessionPasswordStore::Store(const std::string& server, const std::string& user,
                                 const std::string& password) {
    // An empty password for a different access leaves the held triple alone, so clearing an old
    // access cannot wipe the current one. An empty password for the held access clears it.
    if (password.empty() && (server != m_strServer || user != m_strUser))
        return true; // nothing kept for that access
    m_strServer = server;
    m_strUser = user;
    m_strPassword = password;
    return true;
}

std::string PasswordStoreWithSessionFallback::Find(const std::string& server,
                                                   const std::string& user) {
    // A non-empty session copy wins; an empty one sends the lookup to the inner store.
    std::string kept = m_session.Find(server, user);
    return kept.empty() ? m_store->Find(server, user) : kept;
}

bool PasswordStoreWithSessionFallback::Store(const std::string& server, const std::string& user,
                                             const std::string& password) {
    const bool taken = m_store->Store(server, user, password);
    // When the inner store accepts, an empty password goes to the session store, which clears a
    // session copy for the same access.
    m_session.Store(server, user, taken ? std::string() : password);
    return taken;
}

std::optional<std::string> MoveStoredPassword(const std::string& profilePath,
                                              PasswordStore& store) {
    std::error_code error;
    if (!std::filesystem::exists(profilePath, error))
        return std::nullopt;
    wxFileConfig config(wxString(), wxString(), wxString::FromUTF8(profilePath), wxString(),
                        wxCONFIG_USE_LOCAL_FILE);
    // The rewritten profile is restricted to its owner, and environment variables are not
    // expanded, so a '$' in a stored value stays as typed.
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
    config.DeleteEntry("/Online/Password", false);
    config.Flush();
    chmod(profilePath.c_str(), 0600);
    return value;
}
