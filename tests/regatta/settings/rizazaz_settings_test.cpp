// Rizazaz's settings on an in-memory profile: the defaults of every key, the
// write-through of the setters, the FTP password kept out of the profile and
// the bundled layouts named for empty layout keys.
#include "regatta/settings/rizazaz_settings.h"

#include "platform/profile.h"
#include "regatta/data/fleet_system.h"
#include "regatta/data/score_system_factory.h"
#include "regatta/settings/password_store.h"
#include "tests/support/test_environment.h"

#include <fstream>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Each test starts on a fresh in-memory profile installed as the program's profile. m_settings is
// built over the session password store.
class RizazazSettingsTest : public testing::Test {
protected:
    void SetUp() override { riz::InstallAppProfile(std::make_unique<riz::MemoryProfile>()); }
    // The profile is replaced again after the test, so a RecordingProfile or values installed by
    // one test never reach the next.
    void TearDown() override { riz::InstallAppProfile(std::make_unique<riz::MemoryProfile>()); }

    riz::Profile& Profile() { return riz::AppProfile(); }

    // Members are built in declaration order, so m_passwords must come before m_settings, which is
    // built from it.
    SessionPasswordStore m_passwords;
    RizazazSettings m_settings{m_passwords};
};

// An empty profile gives each getter its default. The discard table reads as nullopt here, which
// differs from an empty table that was stored (see the scoring test).
TEST_F(RizazazSettingsTest, EmptyProfileGivesEveryDefault) {
    m_settings.Load();
    EXPECT_TRUE(m_settings.GetAutoSave());
    EXPECT_TRUE(m_settings.GetAutoPrintAll());
    EXPECT_FALSE(m_settings.GetFillA());
    EXPECT_EQ(m_settings.GetRank1Text(), "Rangliste 1");
    EXPECT_EQ(m_settings.GetRank2Text(), "Rangliste 2");
    EXPECT_EQ(m_settings.GetViewFontName(), "Arial");
    // 110 is 11 points counted in tenths, the same value the range test falls back to.
    EXPECT_EQ(m_settings.GetViewFontHeight(), 110);
    EXPECT_EQ(m_settings.GetLastDir(), "");
    EXPECT_TRUE(m_settings.GetAutoPrint());
    EXPECT_EQ(m_settings.GetPointScheme(), 0);
    EXPECT_EQ(m_settings.GetDiscardTable(ScoreSystemFleet), std::nullopt);
    EXPECT_EQ(m_settings.GetServer(), "");
    EXPECT_EQ(m_settings.GetUserName(), "");
    EXPECT_EQ(m_settings.GetPassword(), "");
    EXPECT_FALSE(m_settings.GetAutoUpdate());
    for (PrintLayout kind : kAllPrintLayouts)
        EXPECT_EQ(m_settings.GetLayoutName(kind), "") << GetLayoutKey(kind);
    EXPECT_TRUE(m_settings.GetPrintAll());
    EXPECT_FALSE(m_settings.GetPrintSenior());
    EXPECT_FALSE(m_settings.GetPrintJunior());
    EXPECT_EQ(m_settings.GetDatabaseFile(), "SailDB.DAT");
    EXPECT_TRUE(m_settings.GetPrintFinalComplete());
    EXPECT_FALSE(m_settings.GetPrintFinalRanking1());
    EXPECT_FALSE(m_settings.GetPrintFinalRanking2());
}

TEST_F(RizazazSettingsTest, LayoutKeysAreTheProfileNames) {
    // The keys are listed in the order of kAllPrintLayouts, so index 3, "Endstand", is the
    // layoutNames[3] read in the layout-choice test.
    const char* keys[] = {"Rizazaz", "Segler", "Punkte",        "Endstand",
                          "Aufruf",  "Läufe",  "Laufübersicht", "Urkunden"};
    for (std::size_t i = 0; i < kAllPrintLayouts.size(); ++i)
        EXPECT_EQ(GetLayoutKey(kAllPrintLayouts[i]), keys[i]);
}

// Remembers the order in which keys are written.
class RecordingProfile : public riz::MemoryProfile {
public:
    std::vector<std::string> m_written;

protected:
    // Each write that reaches this hook is noted as "section/key" before it is stored as usual, so
    // a test can check both the order and the values.
    bool Write(std::string_view section, std::string_view key, std::string_view value) override {
        m_written.push_back(std::string(section) + "/" + std::string(key));
        return MemoryProfile::Write(section, key, value);
    }
};

TEST_F(RizazazSettingsTest, LayoutChoiceReadsAndWritesAllTwelveValuesInOrder) {
    auto recording = std::make_unique<RecordingProfile>();
    RecordingProfile& profile = *recording;
    // The recording profile is installed after m_settings was built. GetLayoutChoice still sees
    // the values written to it, so the choice is read from the current profile and not from a
    // Load.
    riz::InstallAppProfile(std::move(recording));
    profile.WriteProfileString("Layout", "Endstand", "ende.rep");
    profile.WriteProfileString("Database", "Datei", "/daten/SailDB.DAT");
    LayoutChoice choice = m_settings.GetLayoutChoice();
    EXPECT_EQ(choice.layoutNames[3], "ende.rep");
    EXPECT_TRUE(choice.printAll);
    EXPECT_EQ(choice.databaseFile, "/daten/SailDB.DAT");

    // The two seeding writes are cleared, so only the writes made by SetLayoutChoice are counted.
    profile.m_written.clear();
    choice.printSenior = true;
    // All twelve values are written, eight layout names, three print flags and the database file,
    // even though only printSenior changed.
    m_settings.SetLayoutChoice(choice);
    EXPECT_EQ(
        profile.m_written,
        (std::vector<std::string>{"Layout/Rizazaz", "Layout/Segler", "Layout/Punkte",
                                  "Layout/Endstand", "Layout/Aufruf", "Layout/Läufe",
                                  "Layout/Laufübersicht", "Layout/Urkunden", "Layout/PrintAll",
                                  "Layout/PrintSenior", "Layout/PrintJunior", "Database/Datei"}));
    // Reading the choice back returns exactly what was written.
    EXPECT_EQ(m_settings.GetLayoutChoice(), choice);
}

TEST_F(RizazazSettingsTest, StoredValuesAreReadAndNonZeroCountsAsSet) {
    Profile().WriteProfileInt("Rizazaz", "AutoSave", 0);
    // 7 is stored to show that any non-zero value reads as set, not only 1.
    Profile().WriteProfileInt("Rizazaz", "FillA", 7);
    Profile().WriteProfileString("Rizazaz", "ViewFontName", "Liberation Serif");
    Profile().WriteProfileInt("Rizazaz", "ViewFontHeight", 95);
    Profile().WriteProfileString("Online", "Server", "ftp.example.org");
    Profile().WriteProfileInt("Online", "AutoUpdate", 1);
    Profile().WriteProfileString("Database", "Datei", "");
    m_settings.Load();
    EXPECT_FALSE(m_settings.GetAutoSave());
    EXPECT_TRUE(m_settings.GetFillA());
    EXPECT_EQ(m_settings.GetViewFontName(), "Liberation Serif");
    EXPECT_EQ(m_settings.GetViewFontHeight(), 95);
    EXPECT_EQ(m_settings.GetServer(), "ftp.example.org");
    EXPECT_TRUE(m_settings.GetAutoUpdate());
    // An empty stored database file falls back to "SailDB.DAT" just as a missing key does.
    EXPECT_EQ(m_settings.GetDatabaseFile(), "SailDB.DAT"); // empty counts as unset
}

// A view font height outside 1 to 1,000 points reads as 11 points.
TEST_F(RizazazSettingsTest, ViewFontHeightOutsideItsRangeReadsAsTheDefault) {
    // The valid range is 10 to 10000, both ends included. For example, 9 and 10001 lie just
    // outside it and read as 110, as do 0, negative values and the int extremes.
    const struct {
        int stored;
        int read;
    } cases[] = {
        {10, 10}, {10000, 10000}, {95, 95},        {9, 110},          {10001, 110},
        {0, 110}, {-110, 110},    {20000000, 110}, {2147483647, 110}, {-2147483647 - 1, 110},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Profile().WriteProfileInt("Rizazaz", "ViewFontHeight", c.stored);
        // The same settings object is loaded again for each case, so each stored value is read
        // fresh.
        m_settings.Load();
        EXPECT_EQ(m_settings.GetViewFontHeight(), c.read);
    }
}

// Every setter writes to the profile at once, without a separate save. The password goes only to
// the password store.
TEST_F(RizazazSettingsTest, SettersWriteThroughAndThePasswordStaysOutOfTheProfile) {
    m_settings.SetAutoSave(false);
    m_settings.SetFillA(true);
    m_settings.SetRank1Text("Jugend");
    m_settings.SetViewFont("Courier New", 120);
    m_settings.SetLastDir("/home/r/Regatten/");
    m_settings.SetFtpAccess("ftp.example.org", "wertung", "geheim");
    m_settings.SetAutoUpdate(true);
    // PrintLayout::Turns is stored under the key "Läufe".
    m_settings.SetLayoutName(PrintLayout::Turns, "/abs/Lauf.rep");
    EXPECT_EQ(Profile().GetProfileInt("Rizazaz", "AutoSave", 1), 0);
    EXPECT_EQ(Profile().GetProfileInt("Rizazaz", "FillA", 0), 1);
    EXPECT_EQ(Profile().GetProfileString("Rizazaz", "Rank1Text"), "Jugend");
    EXPECT_EQ(Profile().GetProfileString("Rizazaz", "ViewFontName"), "Courier New");
    EXPECT_EQ(Profile().GetProfileInt("Rizazaz", "ViewFontHeight", 0), 120);
    EXPECT_EQ(Profile().GetProfileString("Rizazaz", "LastDir"), "/home/r/Regatten/");
    EXPECT_EQ(Profile().GetProfileString("Online", "Server"), "ftp.example.org");
    EXPECT_EQ(Profile().GetProfileString("Online", "UserName"), "wertung");
    EXPECT_EQ(Profile().GetProfileString("Online", "Password", "<none>"), "<none>");
    EXPECT_EQ(Profile().GetProfileInt("Online", "AutoUpdate", 0), 1);
    EXPECT_EQ(Profile().GetProfileString("Layout", "Läufe"), "/abs/Lauf.rep");
    EXPECT_EQ(m_settings.GetPassword(), "geheim");

    // A program started later in the same session finds the password.
    RizazazSettings later(m_passwords);
    // A second settings object on the same store and profile finds the password through the
    // session store and AutoSave through the profile.
    later.Load();
    EXPECT_EQ(later.GetPassword(), "geheim");
    EXPECT_FALSE(later.GetAutoSave());
}

TEST_F(RizazazSettingsTest, SettingsServeTheScoringSystemsFillA) {
    // Reading through the RegattaSettings base shows that the scoring side sees each FillA change
    // immediately.
    const RegattaSettings& scoring = m_settings;
    m_settings.SetFillA(true);
    EXPECT_TRUE(scoring.GetFillA());
    m_settings.SetFillA(false);
    EXPECT_FALSE(scoring.GetFillA());
}

TEST_F(RizazazSettingsTest, ScoringDefaultsUnderTheirProfileKeys) {
    m_settings.SetPointScheme(1);
    // The -1 fallback shows that the point scheme was really written under Rizazaz/SimpleScore.
    EXPECT_EQ(riz::AppProfile().GetProfileInt("Rizazaz", "SimpleScore", -1), 1);
    EXPECT_EQ(m_settings.GetPointScheme(), 1);

    const struct {
        int type;
        const char* section;
    } systems[] = {{ScoreSystemFleet, "FLEET_SYSTEM"},
                   {ScoreSystemMMS, "MMS_SYSTEM"},
                   {ScoreSystemHMS, "HMS_SYSTEM"}};
    for (const auto& system : systems) {
        // Each value ends with its own section name, so a table stored under the wrong scoring
        // type would be noticed.
        m_settings.SetDiscardTable(system.type, std::string("3,1,0;") + system.section);
        EXPECT_EQ(riz::AppProfile().GetProfileString(system.section, "Discard"),
                  std::string("3,1,0;") + system.section);
    }
    // An empty table is kept as one; a type without a section keeps nothing.
    m_settings.SetDiscardTable(ScoreSystemMMS, "");
    // An empty table that was stored reads as an empty string, not as nullopt.
    EXPECT_EQ(m_settings.GetDiscardTable(ScoreSystemMMS), std::string());
    m_settings.SetDiscardTable(7, "5,1,0");
    // Type 7 has no section, so the setter stores nothing and the getter answers nullopt.
    EXPECT_EQ(m_settings.GetDiscardTable(7), std::nullopt);

    // A new scoring system takes its table from the profile.
    riz::AppProfile().WriteProfileString("FLEET_SYSTEM", "Discard", "2,1,0;6,2,1");
    CFleetSystem fleet;
    // The fleet system reads FLEET_SYSTEM/Discard through the settings. "2,1,0;6,2,1" becomes two
    // triples split at ';'.
    fleet.LoadDefaults(m_settings);
    EXPECT_EQ(fleet.m_discards, (CDiscardsArray{{2, 1, 0}, {6, 2, 1}}));
}

TEST_F(RizazazSettingsTest, BundledLayoutsFillOnlyEmptyKeysWhoseFileExists) {
    std::string folder = riz::test::MakeTempFolder();
    for (const char* name : {"Punkte.rep", "Läufe.rep", "Segler.rep"})
        std::ofstream(folder + "/" + name) << "x";
    // Sailors already has a name set by the user, so the bundled Segler.rep must not replace it.
    m_settings.SetLayoutName(PrintLayout::Sailors, "MeineSegler.rep");
    // A key is filled only while it is empty and the folder holds "<key>.rep". The bare file name
    // is stored, not the folder path.
    m_settings.ApplyBundledLayouts(folder);
    EXPECT_EQ(m_settings.GetLayoutName(PrintLayout::Points), "Punkte.rep");
    EXPECT_EQ(m_settings.GetLayoutName(PrintLayout::Turns), "Läufe.rep");
    EXPECT_EQ(m_settings.GetLayoutName(PrintLayout::Sailors), "MeineSegler.rep");
    EXPECT_EQ(m_settings.GetLayoutName(PrintLayout::Calls), ""); // no bundled file
}

} // namespace
