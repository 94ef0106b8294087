/*
 * Reads and writes Rizazaz's profile keys through riz::AppProfile, with the section names, key
 * names and defaults fixed in this file. Load() caches the program-wide values in members and
 * takes the FTP password from the PasswordStore rather than the profile. The setters for those
 * values update the member and write the profile at once. The other getters read the profile on
 * every call, and layout keys come from GetLayoutKey, which maps each PrintLayout to its German
 * key. Until Load() runs, the cached getters return the members' initial defaults.
 */
#include "regatta/settings/rizazaz_settings.h"

#include "platform/profile.h"
#include "regatta/data/score_system_factory.h"
#include "regatta/settings/password_store.h"

#include <filesystem>

namespace {

constexpr std::string_view kSectionRizazaz = "Rizazaz";
constexpr std::string_view kSectionOnline = "Online";
constexpr std::string_view kSectionLayout = "Layout";
constexpr std::string_view kSectionDatabase = "Database";
constexpr std::string_view kSectionPrintFinal = "PrintFinal";
constexpr std::string_view kSectionBars = "MainBar";

// Serves both as the read default and as the replacement for an empty stored name in
// GetDatabaseFile.
constexpr std::string_view kDefaultDatabaseFile = "SailDB.DAT";
// Default of the profile read that tells a missing key from an empty table.
constexpr std::string_view kMissingDiscardText = "ab";

// Flags are stored as integers, and any nonzero value reads as true; for example, a stored 2 gives
// true.
bool ReadFlag(std::string_view section, std::string_view key, bool defaultValue) {
    return riz::AppProfile().GetProfileInt(section, key, defaultValue ? 1 : 0) != 0;
}

void WriteFlag(std::string_view section, std::string_view key, bool value) {
    riz::AppProfile().WriteProfileInt(section, key, value ? 1 : 0);
}

// The section of a scoring system's defaults; empty for a type without one.
std::string_view ScoreSystemSection(int systemType) {
    // Scoring types other than these three fall through to an empty view, which GetDiscardTable
    // and SetDiscardTable treat as having no section.
    switch (systemType) {
    case ScoreSystemFleet:
        return "FLEET_SYSTEM";
    case ScoreSystemMMS:
        return "MMS_SYSTEM";
    case ScoreSystemHMS:
        return "HMS_SYSTEM";
    }
    return {};
}

} // namespace

// Certificates breaks out of the switch and shares the final return with any value outside the
// enum, so every input yields a key.
std::string_view GetLayoutKey(PrintLayout kind) {
    switch (kind) {
    case PrintLayout::Regatta:
        return "Rizazaz";
    case PrintLayout::Sailors:
        return "Segler";
    case PrintLayout::Points:
        return "Punkte";
    case PrintLayout::FinalStanding:
        return "Endstand";
    case PrintLayout::Calls:
        return "Aufruf";
    case PrintLayout::Turns:
        return "Läufe";
    case PrintLayout::TurnOverview:
        return "Laufübersicht";
    case PrintLayout::Certificates:
        break;
    }
    return "Urkunden";
}

RizazazSettings::RizazazSettings(PasswordStore& passwords) : m_passwords(passwords) {}

// Each read uses the same default as the member's initializer, so a missing key leaves the value
// as constructed.
void RizazazSettings::Load() {
    const riz::Profile& profile = riz::AppProfile();
    m_bAutoSave = ReadFlag(kSectionRizazaz, "AutoSave", true);
    m_bAutoPrintAll = ReadFlag(kSectionRizazaz, "AutoPrintAll", true);
    m_bFillA = ReadFlag(kSectionRizazaz, "FillA", false);
    m_strRank1Text = profile.GetProfileString(kSectionRizazaz, "Rank1Text", "Rangliste 1");
    m_strRank2Text = profile.GetProfileString(kSectionRizazaz, "Rank2Text", "Rangliste 2");
    m_strViewFontName = profile.GetProfileString(kSectionRizazaz, "ViewFontName", "Arial");
    m_nViewFontHeight =
        profile.GetProfileInt(kSectionRizazaz, "ViewFontHeight", kDefaultViewFontHeight);
    m_strServer = profile.GetProfileString(kSectionOnline, "Server");
    m_strUserName = profile.GetProfileString(kSectionOnline, "UserName");
    // The password is looked up by the server and user read just above, so those two must be
    // loaded first. An access with nothing kept gives an empty password.
    m_strPassword = m_passwords.Find(m_strServer, m_strUserName);
    m_bAutoUpdate = ReadFlag(kSectionOnline, "AutoUpdate", false);
}

void RizazazSettings::SetAutoSave(bool value) {
    m_bAutoSave = value;
    WriteFlag(kSectionRizazaz, "AutoSave", value);
}

void RizazazSettings::SetAutoPrintAll(bool value) {
    m_bAutoPrintAll = value;
    WriteFlag(kSectionRizazaz, "AutoPrintAll", value);
}

void RizazazSettings::SetFillA(bool value) {
    m_bFillA = value;
    WriteFlag(kSectionRizazaz, "FillA", value);
}

void RizazazSettings::SetRank1Text(const std::string& value) {
    m_strRank1Text = value;
    riz::AppProfile().WriteProfileString(kSectionRizazaz, "Rank1Text", value);
}

void RizazazSettings::SetRank2Text(const std::string& value) {
    m_strRank2Text = value;
    riz::AppProfile().WriteProfileString(kSectionRizazaz, "Rank2Text", value);
}

// The member keeps the raw stored value, and only this read falls back to the default. For
// example, a stored 5 or 20000 reads as 110, while SetViewFont stores any height unchecked.
int RizazazSettings::GetViewFontHeight() const {
    constexpr int kSmallest = 10;
    constexpr int kLargest = 10000;
    return m_nViewFontHeight >= kSmallest && m_nViewFontHeight <= kLargest ? m_nViewFontHeight
                                                                           : kDefaultViewFontHeight;
}

void RizazazSettings::SetViewFont(const std::string& name, int height) {
    m_strViewFontName = name;
    m_nViewFontHeight = height;
    riz::AppProfile().WriteProfileString(kSectionRizazaz, "ViewFontName", name);
    riz::AppProfile().WriteProfileInt(kSectionRizazaz, "ViewFontHeight", height);
}

std::string RizazazSettings::GetLastDir() const {
    return riz::AppProfile().GetProfileString(kSectionRizazaz, "LastDir");
}

void RizazazSettings::SetLastDir(const std::string& folder) {
    riz::AppProfile().WriteProfileString(kSectionRizazaz, "LastDir", folder);
}

// AutoPrint is not cached by Load() and is read from the profile on each call, unlike
// AutoPrintAll.
bool RizazazSettings::GetAutoPrint() const {
    return ReadFlag(kSectionRizazaz, "AutoPrint", true);
}

void RizazazSettings::SetAutoPrint(bool value) {
    WriteFlag(kSectionRizazaz, "AutoPrint", value);
}

int RizazazSettings::GetPointScheme() const {
    return riz::AppProfile().GetProfileInt(kSectionRizazaz, "SimpleScore", 0);
}

void RizazazSettings::SetPointScheme(int scheme) {
    riz::AppProfile().WriteProfileInt(kSectionRizazaz, "SimpleScore", scheme);
}

// An unknown system type returns nothing without touching the profile.
std::optional<std::string> RizazazSettings::GetDiscardTable(int systemType) const {
    const std::string_view section = ScoreSystemSection(systemType);
    if (section.empty())
        return std::nullopt;
    // A missing key comes back as the sentinel default and maps to nullopt. A stored empty string
    // is returned as an empty table.
    std::string text = riz::AppProfile().GetProfileString(section, "Discard", kMissingDiscardText);
    if (text == kMissingDiscardText)
        return std::nullopt;
    return text;
}

void RizazazSettings::SetDiscardTable(int systemType, const std::string& text) {
    const std::string_view section = ScoreSystemSection(systemType);
    if (!section.empty())
        riz::AppProfile().WriteProfileString(section, "Discard", text);
}

// Only the server and user reach the profile. The password goes to the store under the new access.
void RizazazSettings::SetFtpAccess(const std::string& server, const std::string& user,
                                   const std::string& password) {
    // The password of the previous access is not kept for a new one.
    if (server != m_strServer || user != m_strUserName)
        m_passwords.Store(m_strServer, m_strUserName, {});
    m_strServer = server;
    m_strUserName = user;
    // The member holds the typed password before the store is called, so GetPassword returns it
    // for this run whatever Store reports; that result is not examined.
    m_strPassword = password;
    riz::AppProfile().WriteProfileString(kSectionOnline, "Server", server);
    riz::AppProfile().WriteProfileString(kSectionOnline, "UserName", user);
    m_passwords.Store(server, user, password);
}

void RizazazSettings::SetAutoUpdate(bool value) {
    m_bAutoUpdate = value;
    WriteFlag(kSectionOnline, "AutoUpdate", value);
}

std::string RizazazSettings::GetLayoutName(PrintLayout kind) const {
    return riz::AppProfile().GetProfileString(kSectionLayout, GetLayoutKey(kind));
}

void RizazazSettings::SetLayoutName(PrintLayout kind, const std::string& name) {
    riz::AppProfile().WriteProfileString(kSectionLayout, GetLayoutKey(kind), name);
}

bool RizazazSettings::GetPrintAll() const {
    return ReadFlag(kSectionLayout, "PrintAll", true);
}

void RizazazSettings::SetPrintAll(bool value) {
    WriteFlag(kSectionLayout, "PrintAll", value);
}

bool RizazazSettings::GetPrintSenior() const {
    return ReadFlag(kSectionLayout, "PrintSenior", false);
}

void RizazazSettings::SetPrintSenior(bool value) {
    WriteFlag(kSectionLayout, "PrintSenior", value);
}

bool RizazazSettings::GetPrintJunior() const {
    return ReadFlag(kSectionLayout, "PrintJunior", false);
}

void RizazazSettings::SetPrintJunior(bool value) {
    WriteFlag(kSectionLayout, "PrintJunior", value);
}

PrintClasses RizazazSettings::GetPrintClasses() const {
    return {GetPrintAll(), GetPrintSenior(), GetPrintJunior()};
}

// Fills layoutNames in kAllPrintLayouts order, so array index i holds the kind at index i; for
// example, index 3 is FinalStanding.
LayoutChoice RizazazSettings::GetLayoutChoice() const {
    LayoutChoice choice;
    for (std::size_t i = 0; i < kAllPrintLayouts.size(); ++i)
        choice.layoutNames[i] = GetLayoutName(kAllPrintLayouts[i]);
    choice.printAll = GetPrintAll();
    choice.printSenior = GetPrintSenior();
    choice.printJunior = GetPrintJunior();
    choice.databaseFile = GetDatabaseFile();
    return choice;
}

// Writes every one of the twelve keys, even those whose values did not change.
void RizazazSettings::SetLayoutChoice(const LayoutChoice& choice) {
    for (std::size_t i = 0; i < kAllPrintLayouts.size(); ++i)
        SetLayoutName(kAllPrintLayouts[i], choice.layoutNames[i]);
    SetPrintAll(choice.printAll);
    SetPrintSenior(choice.printSenior);
    SetPrintJunior(choice.printJunior);
    SetDatabaseFile(choice.databaseFile);
}

// An empty stored name also reads as the default, so a cleared entry never yields an empty file
// name.
std::string RizazazSettings::GetDatabaseFile() const {
    std::string name =
        riz::AppProfile().GetProfileString(kSectionDatabase, "Datei", kDefaultDatabaseFile);
    return name.empty() ? std::string(kDefaultDatabaseFile) : name;
}

void RizazazSettings::SetDatabaseFile(const std::string& name) {
    riz::AppProfile().WriteProfileString(kSectionDatabase, "Datei", name);
}

bool RizazazSettings::GetPrintFinalComplete() const {
    return ReadFlag(kSectionPrintFinal, "Complete", true);
}

void RizazazSettings::SetPrintFinalComplete(bool value) {
    WriteFlag(kSectionPrintFinal, "Complete", value);
}

bool RizazazSettings::GetPrintFinalRanking1() const {
    return ReadFlag(kSectionPrintFinal, "Ranking1", false);
}

void RizazazSettings::SetPrintFinalRanking1(bool value) {
    WriteFlag(kSectionPrintFinal, "Ranking1", value);
}

bool RizazazSettings::GetPrintFinalRanking2() const {
    return ReadFlag(kSectionPrintFinal, "Ranking2", false);
}

void RizazazSettings::SetPrintFinalRanking2(bool value) {
    WriteFlag(kSectionPrintFinal, "Ranking2", value);
}

// Example: Points gives "Punkte.rep".
std::string RizazazSettings::GetBundledLayoutName(PrintLayout kind) {
    return std::string(GetLayoutKey(kind)) + ".rep";
}

bool RizazazSettings::GetToolBarShown() const {
    return ReadFlag(kSectionBars, "ToolBar", true);
}

void RizazazSettings::SetToolBarShown(bool value) {
    WriteFlag(kSectionBars, "ToolBar", value);
}

bool RizazazSettings::GetStatusBarShown() const {
    return ReadFlag(kSectionBars, "StatusBar", true);
}

void RizazazSettings::SetStatusBarShown(bool value) {
    WriteFlag(kSectionBars, "StatusBar", value);
}

// A kind is filled only when its name is empty and the folder path joined with its bundled name is
// a regular file. The error_code overload returns false on a filesystem error instead of throwing,
// so such a file counts as absent.
void RizazazSettings::ApplyBundledLayouts(const std::string& layoutFolder) {
    for (PrintLayout kind : kAllPrintLayouts) {
        if (!GetLayoutName(kind).empty())
            continue;
        std::string name = GetBundledLayoutName(kind);
        std::error_code error;
        if (std::filesystem::is_regular_file(std::filesystem::path(layoutFolder) / name, error))
            SetLayoutName(kind, name);
    }
}
