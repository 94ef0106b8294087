/*
 * Keeps FTP passwords in the desktop's secret service through libsecret, which is loaded by name
 * at run time, keyed by server and user under one schema. Connect returns a store only when a
 * session bus, the library and an answering service are all present. CreatePasswordStore wraps
 * that store with a session fallback, or falls back to a session store alone when Connect yields
 * null.
 */
#include "regatta/app/secret_service_store.h"

#include "platform/shared_library.h"

#include <cstdlib>
#include <filesystem>
#include <libsecret/secret.h>

// The functions of libsecret the store calls. The library is opened when a
// session bus is found, not with the program.
struct SecretFunctions {
    decltype(secret_password_lookup_sync)* lookup;
    decltype(secret_password_store_sync)* store;
    decltype(secret_password_clear_sync)* clear;
    decltype(secret_password_free)* free;
};

namespace {

riz::SharedLibrary& SecretLibrary() {
    static riz::SharedLibrary library("libsecret-1.so.0");
    return library;
}

// libsecret's functions; null when the library is missing.
const SecretFunctions* Secret() {
    // The function table is filled once, on the first call, but IsLoaded is checked on every call,
    // so the table is handed out only from a loaded library.
    static const SecretFunctions functions = [] {
        riz::SharedLibrary& library = SecretLibrary();
        return SecretFunctions{RIZ_LIBRARY_FUNCTION(library, secret_password_lookup_sync),
                               RIZ_LIBRARY_FUNCTION(library, secret_password_store_sync),
                               RIZ_LIBRARY_FUNCTION(library, secret_password_clear_sync),
                               RIZ_LIBRARY_FUNCTION(library, secret_password_free)};
    }();
    return SecretLibrary().IsLoaded() ? &functions : nullptr;
}

const SecretSchema* FtpSchema() {
    static const SecretSchema schema = [] {
        // Value-initialising the schema zeroes the unused attribute slots, so libsecret sees the
        // attribute list end after user.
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
    // A non-empty bus address is enough; otherwise the bus socket under XDG_RUNTIME_DIR must
    // exist, and an error from exists counts as no bus.
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address && *address)
        return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime)
        return false;
    std::error_code error;
    return std::filesystem::exists(std::filesystem::path(runtime) / "bus", error);
}

// Frees any GError that libsecret set, on every path out of the calling function.
struct ErrorHolder {
    GError* error = nullptr;
    ~ErrorHolder() {
        if (error)
            g_error_free(error);
    }
};

} // namespace

std::unique_ptr<SecretServicePasswordStore> SecretServicePasswordStore::Connect() {
    if (!HasSessionBus())
        return nullptr;
    // Without the library no secret service can be asked: the session keeps
    // the password, as when no service answers.
    const SecretFunctions* secret = Secret();
    if (!secret)
        return nullptr;
    ErrorHolder holder;
    // A lookup that answers (found or not) proves that a service runs.
    gchar* found =
        secret->lookup(FtpSchema(), nullptr, &holder.error, "server", "", "user", "", nullptr);
    if (found)
        secret->free(found);
    // Only the error decides: a probe that finds nothing still proves a service answered.
    if (holder.error)
        return nullptr;
    return std::unique_ptr<SecretServicePasswordStore>(new SecretServicePasswordStore(*secret));
}

std::string SecretServicePasswordStore::Find(const std::string& server, const std::string& user) {
    ErrorHolder holder;
    gchar* found = m_secret.lookup(FtpSchema(), nullptr, &holder.error, "server", server.c_str(),
                                   "user", user.c_str(), nullptr);
    // A missing entry and a failed lookup both give an empty string; the holder drops the error.
    if (!found)
        return {};
    std::string password(found);
    m_secret.free(found);
    return password;
}

bool SecretServicePasswordStore::Store(const std::string& server, const std::string& user,
                                       const std::string& password) {
    ErrorHolder holder;
    // An empty password clears the entry for this server and user instead of storing an empty
    // secret; the result is whether libsecret reported no error.
    if (password.empty()) {
        m_secret.clear(FtpSchema(), nullptr, &holder.error, "server", server.c_str(), "user",
                       user.c_str(), nullptr);
        return holder.error == nullptr;
    }
    std::string label = "Rizazaz FTP " + user + "@" + server;
    // The password goes to the default collection with a label naming user and server; success is
    // libsecret's non-FALSE return.
    return m_secret.store(FtpSchema(), SECRET_COLLECTION_DEFAULT, label.c_str(), password.c_str(),
                          nullptr, &holder.error, "server", server.c_str(), "user", user.c_str(),
                          nullptr) != FALSE;
}

std::unique_ptr<PasswordStore> CreatePasswordStore() {
    if (auto secrets = SecretServicePasswordStore::Connect())
        return std::make_unique<PasswordStoreWithSessionFallback>(std::move(secrets));
    return std::make_unique<SessionPasswordStore>();
}
