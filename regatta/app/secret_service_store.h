// The desktop's secret service as Rizazaz's password store (libsecret).
#pragma once

#include "regatta/settings/password_store.h"

#include <memory>
#include <string>

struct SecretFunctions;

// The desktop's secret service through libsecret (opened by Connect, not at
// the program's start), under the schema "de.vorlund.Rizazaz.Ftp" with the
// attributes server and user.
class SecretServicePasswordStore : public PasswordStore {
public:
    // A store when libsecret is there and a secret service answers on the
    // session bus, else null.
    static std::unique_ptr<SecretServicePasswordStore> Connect();

    std::string Find(const std::string& server, const std::string& user) override;
    bool Store(const std::string& server, const std::string& user,
               const std::string& password) override;
    // The service answered when the store was connected.
    bool KeepsPasswordsBeyondSession() const override { return true; }

private:
    explicit SecretServicePasswordStore(const SecretFunctions& secret) : m_secret(secret) {}

    const SecretFunctions& m_secret;
};

// The secret service when one runs, else a session store.
std::unique_ptr<PasswordStore> CreatePasswordStore();
