// The program's settings by section and key (the Windows programs' registry
// profile). Stored in $XDG_CONFIG_HOME/Vorlund/<Program>.ini; tests use the
// in-memory form.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class wxFileConfig;

namespace riz {

class Profile {
public:
    virtual ~Profile() = default;

    int GetProfileInt(std::string_view section, std::string_view key, int defaultValue) const;
    std::string GetProfileString(std::string_view section, std::string_view key,
                                 std::string_view defaultValue = {}) const;
    // Nothing when the entry is missing or not binary.
    std::optional<std::vector<std::uint8_t>> GetProfileBinary(std::string_view section,
                                                              std::string_view key) const;

    bool WriteProfileInt(std::string_view section, std::string_view key, int value);
    bool WriteProfileString(std::string_view section, std::string_view key,
                            std::string_view value);
    bool WriteProfileBinary(std::string_view section, std::string_view key,
                            const std::vector<std::uint8_t>& value);

protected:
    // Raw text of an entry; nothing when missing.
    virtual std::optional<std::string> Read(std::string_view section,
                                            std::string_view key) const = 0;
    virtual bool Write(std::string_view section, std::string_view key, std::string_view value) = 0;
};

// Settings in memory only (tests, and until a program installs its file).
class MemoryProfile : public Profile {
protected:
    std::optional<std::string> Read(std::string_view section,
                                    std::string_view key) const override;
    bool Write(std::string_view section, std::string_view key, std::string_view value) override;

private:
    std::map<std::string, std::string, std::less<>> entries_;
};

// Settings in the program's file, written through after every change.
// The folder is created with mode 0700 and the file kept at 0600; values are
// never expanded as environment variables.
class FileProfile : public Profile {
public:
    explicit FileProfile(const std::string& programName);
    ~FileProfile() override;
    // $XDG_CONFIG_HOME/Vorlund/<programName>.ini (default ~/.config).
    static std::string PathFor(const std::string& programName);
    const std::string& Path() const { return path_; }

protected:
    std::optional<std::string> Read(std::string_view section,
                                    std::string_view key) const override;
    bool Write(std::string_view section, std::string_view key, std::string_view value) override;

private:
    std::string path_;
    std::unique_ptr<wxFileConfig> config_;
};

// The profile of the running program; a MemoryProfile until one is installed.
Profile& AppProfile();
void InstallAppProfile(std::unique_ptr<Profile> profile);

} // namespace riz
