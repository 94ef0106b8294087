/*
 * Keeps settings as text by section and key. Profile turns ints and byte blocks into text and
 * back, and leaves storage to the Read and Write of its subclasses. MemoryProfile keeps the
 * entries in a map. FileProfile keeps them in an INI file through wxFileConfig and flushes after
 * each write. The whole program shares one profile behind AppProfile, which is a MemoryProfile
 * until InstallAppProfile replaces it.
 */
#include "platform/profile.h"

#include "platform/folders.h"
#include "platform/numbers.h"

#include <cstdlib>
#include <sys/stat.h>
#include <wx/fileconf.h>

namespace riz {

namespace {

// A newline joins section and key into the single key of MemoryProfile's map.
std::string EntryName(std::string_view section, std::string_view key) {
    std::string name(section);
    name += '\n';
    name += key;
    return name;
}

constexpr char kHexDigits[] = "0123456789ABCDEF";

// Reads the text WriteProfileBinary writes: two hex digits per byte, in either case. An odd length
// or any other character gives nothing; "0aFF" gives the bytes 10 and 255.
std::optional<std::vector<std::uint8_t>> FromHex(const std::string& text) {
    if (text.size() % 2 != 0)
        return std::nullopt;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 2);
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        return -1;
    };
    for (std::size_t i = 0; i < text.size(); i += 2) {
        int hi = digit(text[i]), lo = digit(text[i + 1]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
    }
    return bytes;
}

// Section and key become the wxFileConfig path "/section/key", so the section is the INI group.
wxString ConfigPath(std::string_view section, std::string_view key) {
    return "/" + wxString::FromUTF8(section.data(), section.size()) + "/" +
           wxString::FromUTF8(key.data(), key.size());
}

// The function-local static is created on first use, so AppProfile works before any install.
// Reassigning it destroys the previous profile, and references taken from AppProfile before that
// no longer refer to a live object.
std::unique_ptr<Profile>& Installed() {
    static std::unique_ptr<Profile> profile = std::make_unique<MemoryProfile>();
    return profile;
}

} // namespace

int Profile::GetProfileInt(std::string_view section, std::string_view key,
                           int defaultValue) const {
    auto text = Read(section, key);
    // An empty entry counts as missing here. Other text goes through ParseIntPrefix, so "12abc"
    // gives 12 and "abc" gives 0, not the default.
    if (!text || text->empty())
        return defaultValue;
    return ParseIntPrefix(*text);
}

std::string Profile::GetProfileString(std::string_view section, std::string_view key,
                                      std::string_view defaultValue) const {
    auto text = Read(section, key);
    // An entry that exists but is empty gives an empty string here, unlike in GetProfileInt.
    return text ? *text : std::string(defaultValue);
}

std::optional<std::vector<std::uint8_t>> Profile::GetProfileBinary(std::string_view section,
                                                                   std::string_view key) const {
    auto text = Read(section, key);
    if (!text)
        return std::nullopt;
    // Malformed hex gives nothing, the same as a missing entry.
    return FromHex(*text);
}

bool Profile::WriteProfileInt(std::string_view section, std::string_view key, int value) {
    return Write(section, key, FormatInt(value));
}

bool Profile::WriteProfileString(std::string_view section, std::string_view key,
                                 std::string_view value) {
    return Write(section, key, value);
}

bool Profile::WriteProfileBinary(std::string_view section, std::string_view key,
                                 const std::vector<std::uint8_t>& value) {
    std::string hex;
    hex.reserve(value.size() * 2);
    for (std::uint8_t b : value) {
        // The high nibble comes first, in upper-case digits: byte 0x3C is written "3C".
        hex += kHexDigits[b >> 4];
        hex += kHexDigits[b & 0xF];
    }
    return Write(section, key, hex);
}

std::optional<std::string> MemoryProfile::Read(std::string_view section,
                                               std::string_view key) const {
    auto it = entries_.find(EntryName(section, key));
    if (it == entries_.end())
        return std::nullopt;
    return it->second;
}

bool MemoryProfile::Write(std::string_view section, std::string_view key,
                          std::string_view value) {
    // Always succeeds; an existing entry is overwritten.
    entries_[EntryName(section, key)] = std::string(value);
    return true;
}

std::string FileProfile::PathFor(const std::string& programName) {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::string base;
    // XDG_CONFIG_HOME counts only as an absolute path. Otherwise the base is $HOME/.config, and
    // without HOME it is .config relative to the working folder.
    if (config && *config == '/')
        base = config;
    else if (const char* home = std::getenv("HOME"))
        base = std::string(home) + "/.config";
    else
        base = ".config";
    return base + "/Vorlund/" + programName + ".ini";
}

FileProfile::FileProfile(const std::string& programName) : path_(PathFor(programName)) {
    // The folder is created before wxFileConfig opens the file. PathFor always puts a '/' in the
    // path, so rfind finds it.
    CreateFolders(path_.substr(0, path_.rfind('/')), 0700);
    config_ = std::make_unique<wxFileConfig>(wxString::FromUTF8(programName), "Vorlund",
                                             wxString::FromUTF8(path_), wxString(),
                                             wxCONFIG_USE_LOCAL_FILE);
    // Files that wxFileConfig writes get owner-only rights. The chmod below narrows a file that
    // already existed.
    config_->SetUmask(0077);
    // Values come back as stored, with no $VAR expansion, and defaults passed to Read are not
    // written to the file.
    config_->SetExpandEnvVars(false);
    config_->SetRecordDefaults(false);
    chmod(path_.c_str(), 0600);
}

FileProfile::~FileProfile() {
    // Writes any change still pending, although Write already flushes after each change.
    if (config_)
        config_->Flush();
}

std::optional<std::string> FileProfile::Read(std::string_view section,
                                             std::string_view key) const {
    wxString value;
    if (!config_->Read(ConfigPath(section, key), &value))
        return std::nullopt;
    return value.utf8_string();
}

bool FileProfile::Write(std::string_view section, std::string_view key,
                        std::string_view value) {
    if (!config_->Write(ConfigPath(section, key), wxString::FromUTF8(value.data(), value.size())))
        return false;
    // A write succeeds only once the file is flushed, so a failed disk write reaches the caller as
    // false.
    return config_->Flush();
}

Profile& AppProfile() { return *Installed(); }

void InstallAppProfile(std::unique_ptr<Profile> profile) { Installed() = std::move(profile); }

} // namespace riz
