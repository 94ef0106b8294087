// Where Rizazaz keeps the FTP password: never in the profile file, but in a
// store behind this interface (the desktop's secret service when one runs,
// regatta/app/secret_service_store.h, otherwise only for the running
// session). Window-free.
#pragma once

#include <memory>
#include <optional>
#include <string>

class PasswordStore {
public:
    virtual ~PasswordStore() = default;
    // The password kept for `user` at `server`; empty when none is kept.
    virtual std::string Find(const std::string& server, const std::string& user) = 0;
    // Keeps the password (an empty one removes the kept password). False when
    // the store refused it; the caller then keeps it for the session.
    virtual bool Store(const std::string& server, const std::string& user,
                       const std::string& password) = 0;
    // Whether a kept password outlives the running program. Known since the
    // store was set up: asks no other process.
    virtual bool KeepsPasswordsBeyondSession() const = 0;
};

// Keeps passwords in memory only, for the running program.
class SessionPasswordStore : public PasswordStore {
public:
    std::string Find(const std::string& server, const std::string& user) override;
    bool Store(const std::string& server, const std::string& user,
               const std::string& password) override;
    bool KeepsPasswordsBeyondSession() const override { return false; }

private:
    std::string m_strServer, m_strUser, m_strPassword;
};

// A store that keeps for the running session whatever the store behind it
// refuses: what the user typed (or an old profile file held) is never lost
// while the program runs, though it reaches no file.
class PasswordStoreWithSessionFallback : public PasswordStore {
public:
    explicit PasswordStoreWithSessionFallback(std::unique_ptr<PasswordStore> store)
        : m_store(std::move(store)) {}

    // The session's copy where the store refused one, else the store's.
    std::string Find(const std::string& server, const std::string& user) override;
    // False when the store refused; the password is then kept for the
    // session. Taken by the store, a session copy for the access is dropped.
    bool Store(const std::string& server, const std::string& user,
               const std::string& password) override;
    // As the store behind it.
    bool KeepsPasswordsBeyondSession() const override {
        return m_store->KeepsPasswordsBeyondSession();
    }

private:
    std::unique_ptr<PasswordStore> m_store;
    SessionPasswordStore m_session;
};

// Takes a "Password" entry of section "Online" out of the profile file at
// `profilePath` (older versions kept it there in plain text): the value is
// handed to `store` for the server and user of the same file first, and the
// entry is deleted from the file only afterwards. A store that refuses it
// keeps it for the session (PasswordStoreWithSessionFallback); the entry
// leaves the file all the same, as no password may stay in a file. Runs
// before the program's profile is opened. Returns the password that was
// found, if any.
std::optional<std::string> MoveStoredPassword(const std::string& profilePath, PasswordStore& store);
