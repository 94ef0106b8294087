// The regatta part of a regatta file: exact bytes as written, hand-built
// fixtures for every older version gate, and hostile input.
#include "regatta/data/file_version.h"
#include "regatta/data/regatta.h"

#include "platform/profile.h"
#include "tests/regatta/data/archive_bytes.h"
#include "tests/regatta/data/regatta_fixtures.h"
#include "tests/support/memory_regatta_settings.h"

#include <gtest/gtest.h>

using riz::ArchiveError;
using riz::test::AddSailors;
using riz::test::ArchiveBytes;
using riz::test::Bytes;
using riz::test::EnterResult;
using riz::test::FleetEditor;
using riz::test::Sailor;

namespace {

// Keeps no discard tables: old files keep the fleet system's default one.
const riz::test::MemoryRegattaSettings kSettings;

Bytes Write(CRegatta& regatta) {
    return riz::test::StoreWith([&](riz::Archive& ar) { regatta.Store(ar); });
}

// Reads `bytes` of file version `version` into `regatta` with `settings`;
// the whole input must be used.
void Read(CRegatta& regatta, const Bytes& bytes, const RegattaSettings& settings,
          int version = kRegattaFileVersion) {
    riz::Archive ar = riz::Archive::ForLoading(bytes);
    ar.SetFileVersion(version);
    regatta.Load(ar, settings);
    EXPECT_EQ(ar.Remaining(), 0u);
}

// One sailor of schema 4 (the class record comes before it when `first`).
void AppendSailor(ArchiveBytes& b, bool first, const std::string& name, const std::string& sailNo,
                  int lot, int total = 0, int rank = 0) {
    if (first)
        b.NewClass(4, "CSailor");
    else
        b.ClassRef(1); // the CSailor class record has archive index 1
    b.Str(name).Str("V").Str(sailNo).Str("").I32(0).Str("").I32(0).I32(20);
    for (int i = 0; i < 20; ++i)
        b.I32(0);
    b.I32(lot).I32(total).I32(0).I32(rank).I32(1).I32(1);
}

// A small started regatta: three sailors in one group of race 0.
CRegatta MakeStartedRegatta() {
    FleetEditor editor;
    editor.groups = 1;
    riz::test::MemoryRegattaSettings settings;
    CRegatta regatta;
    regatta.m_strTitle = "Pokal";
    regatta.m_strOrganizer = "SV Nord";
    regatta.m_strClass = "IOM";
    regatta.m_strStartPlace = "Steg";
    regatta.m_strObserver = {"O1", "", "", "O4"};
    regatta.m_strJury = {"J1", "", "J3"};
    regatta.m_nPenalties = {1, 2, 3, 4, 5};
    AddSailors(regatta, 3);
    Sailor(regatta, 1)->m_nLot = 3; // race 0 in draw order: S2, S3, S1
    Sailor(regatta, 2)->m_nLot = 1;
    Sailor(regatta, 3)->m_nLot = 2;
    EXPECT_TRUE(regatta.Start(ScoreSystemFleet, editor, settings));
    regatta.GetScoreSystem().m_discards = {{5, 1, 1}};
    return regatta;
}

} // namespace

TEST(RegattaFileTest, WritesAStartedRegattaExactly) {
    CRegatta regatta = MakeStartedRegatta();
    ArchiveBytes e;
    e.Str("Pokal").Str("SV Nord").Str("IOM");
    // The fleet system: type 1, seeding mode 0, main-race mode 1, provisional
    // discard 0, reserved 3, point scheme 0, 1 group; no main-race table in
    // mode 1; the 1 x 1 seeding table; the discard table; group sizes (3),
    // seeding relegations and promotions (none), promotions and relegations
    // (one 0 each).
    e.I32(1).I32(0).I32(1).I32(0).I32(3).I32(0).I32(1).I32(3);
    e.I32(1).I32(5).I32(1).I32(1);
    e.Count(1).I32(3).Count(0).Count(0).Count(1).I32(0).Count(1).I32(0);
    // Started, the two reserved values, the penalty additions, the officials.
    e.I32(1).I32(0).I32(0).I32(1).I32(2).I32(3).I32(4).I32(5);
    e.Str("Steg").Str("O1").Str("").Str("").Str("O4").Str("J1").Str("").Str("J3");
    // The sailors: the first carries the class record (index 1) and becomes
    // object 2; the others refer to the class (0x8001) and become 3 and 4.
    e.Count(3);
    AppendSailor(e, true, "S1", "101", 3, 0, 1);
    AppendSailor(e, false, "S2", "102", 1, 0, 1);
    AppendSailor(e, false, "S3", "103", 2, 0, 1);
    // The race (class 5, object 6), its group (class 7, object 8) and the
    // entries (class 9; objects 10 to 12), each entry referring back to its
    // sailor object: S2 (3), S3 (4), S1 (2).
    e.Count(1).NewClass(2, "CTurn").I32(0).Count(1).NewClass(2, "CTurnGroup").I32(0).I32(0);
    e.Count(3).NewClass(1, "CTurnMember").ObjectRef(3).U8(0).U8(255).U8(0).I32(0).I32(0).I32(1);
    e.ClassRef(9).ObjectRef(4).U8(0).U8(255).U8(0).I32(0).I32(0).I32(1);
    e.ClassRef(9).ObjectRef(2).U8(0).U8(255).U8(0).I32(0).I32(0).I32(1);
    const Bytes bytes = Write(regatta);
    EXPECT_EQ(riz::test::FirstDifference(bytes, e.Get()), -1);

    // Reading gives the same regatta, and writing it again the same bytes.
    CRegatta back;
    Read(back, bytes, kSettings);
    EXPECT_EQ(back.m_strJury[2], "J3");
    EXPECT_TRUE(back.m_bStarted);
    EXPECT_EQ(back.GetGroup(0, 0)->GetAt(2)->m_pSailor, back.m_sailors.GetAt(0));
    EXPECT_EQ(Write(back), bytes);
}

TEST(RegattaFileTest, PlayedRegattaRoundTripsByteForByte) {
    FleetEditor editor;
    riz::test::MemoryRegattaSettings settings;
    CRegatta regatta;
    AddSailors(regatta, 6);
    regatta.m_nPenalties = {2, 3, 2, 4, 5};
    ASSERT_TRUE(regatta.Start(ScoreSystemFleet, editor, settings));
    EnterResult(regatta, 0, 0, {{1}, {3, PenaltyDNF}, {2}});
    regatta.GetGroup(0, 0)->m_bDone = true;
    EnterResult(regatta, 0, 1, {{6}, {4}, {5, PenaltyDSQ}});
    regatta.GetGroup(0, 1)->m_bDone = true;
    regatta.CalculatePoints();
    regatta.CreateNextTurn();
    Sailor(regatta, 2)->m_strName = "Bjørn"; // outside Windows-1252: the UTF-16 form
    const Bytes bytes = Write(regatta);
    CRegatta back;
    Read(back, bytes, kSettings);
    EXPECT_EQ(Sailor(back, 1)->m_nTotal, Sailor(regatta, 1)->m_nTotal);
    EXPECT_EQ(back.m_sailors.GetAt(1)->m_strName, "Bjørn");
    EXPECT_EQ(back.m_turns.GetCount(), 2);
    EXPECT_EQ(Write(back), bytes);
}

namespace {

// A hand-built regatta block of an older version: two sailors (A lot 1,
// B lot 2; archive objects 2 and 3 after the class record 1), a fleet system of 2 groups with the
// Italian seeding table (1 1 / 1 1), and race 0 with one group holding both sailors' entries. The
// builder follows the version gates field by field.
Bytes OldFile(int v) {
    ArchiveBytes b;
    b.Str("Alt").Str("Org").Str("Kl");
    if (v >= 8219) {
        // The system's own block: type, modes, then by version the
        // provisional discard with the reserved value (8221), the point
        // scheme (8222), then groups, tables, discard table (8223) and arrays.
        b.I32(1).I32(0).I32(1);
        if (v >= 8221)
            b.I32(1).I32(7);
        if (v >= 8222)
            b.I32(1);
        b.I32(2).I32(1).I32(1).I32(1).I32(1);
        b.Count(2).I32(1).I32(1).Count(0).Count(0).Count(2).I32(0).I32(1).Count(2).I32(1).I32(0);
    } else {
        // Before 8219: seeding mode, main-race mode and group count here ...
        b.I32(0).I32(1).I32(2);
    }
    b.I32(1).I32(11).I32(12); // started, the two reserved values
    if (v < 8219)
        b.I32(1).I32(1).I32(1).I32(1); // ... the seeding table after them ...
    if (v >= 8216)
        b.I32(1).I32(2).I32(3).I32(4).I32(5);
    if (v >= 8218)
        b.Str("Steg").Str("O1").Str("O2").Str("O3").Str("O4").Str("J1").Str("J2").Str("J3");
    b.Count(2);
    AppendSailor(b, true, "A", "7", 1, 30);
    AppendSailor(b, false, "B", "8", 2, 17);
    if (v < 8219) // ... and the five arrays after the sailors
        b.Count(2).I32(1).I32(1).Count(0).Count(0).Count(2).I32(0).I32(1).Count(2).I32(1).I32(0);
    // Race: class 4, object 5; group: class 6, object 7; entries: class 8.
    b.Count(1).NewClass(2, "CTurn");
    if (v < 8219)
        b.I32(99); // a value before the race number
    b.I32(0);
    if (v < 8216)
        b.I32(98); // and one after it
    b.Count(1).NewClass(2, "CTurnGroup").I32(0);
    if (v >= 8216)
        b.I32(0); // the done flag
    b.Count(2);
    b.NewClass(1, "CTurnMember").ObjectRef(3).U8(0).U8(0).U8(1).I32(0).I32(17).I32(1);
    b.ClassRef(8).ObjectRef(2).U8(0).U8(1).U8(2).I32(2).I32(30).I32(1);
    return b.Get();
}

} // namespace

TEST(RegattaFileTest, ReadsEveryOlderVersion) {
    riz::test::MemoryRegattaSettings settings;
    settings.discardTables[ScoreSystemFleet] = "7,1,0";
    for (int v : {8215, 8216, 8218, 8219, 8220, 8221, 8222}) {
        SCOPED_TRACE(v);
        CRegatta regatta;
        Read(regatta, OldFile(v), settings, v);
        EXPECT_EQ(regatta.m_strClass, "Kl");
        EXPECT_TRUE(regatta.m_bStarted);
        EXPECT_EQ(regatta.m_nReserved2, 12);
        EXPECT_EQ(regatta.m_nPenalties[4], v >= 8216 ? 5 : 0);
        EXPECT_EQ(regatta.m_strStartPlace, v >= 8218 ? "Steg" : "");
        EXPECT_EQ(regatta.m_strJury[2], v >= 8218 ? "J3" : "");

        auto& fleet = dynamic_cast<CFleetSystem&>(regatta.GetScoreSystem());
        EXPECT_EQ(fleet.m_nGroups, 2);
        EXPECT_EQ(fleet.m_nMainRaceMode, 1);
        ASSERT_TRUE(fleet.m_pSeedingMatrix);
        EXPECT_EQ(fleet.GetSeedingText(), "A = 1 + 1\r\nB = 1 + 1\r\n");
        EXPECT_EQ(fleet.m_groupSizes, (std::vector<std::uint32_t>{1, 1}));
        EXPECT_EQ(fleet.m_promoted, (std::vector<std::uint32_t>{0, 1}));
        EXPECT_EQ(fleet.m_relegated, (std::vector<std::uint32_t>{1, 0}));
        EXPECT_EQ(fleet.m_nProvisionalDiscard, v >= 8221 ? 1 : 0);
        EXPECT_EQ(fleet.m_nReserved, v >= 8221 ? 7 : 3);
        EXPECT_EQ(fleet.m_nPointScheme, v >= 8222 ? 1 : 0);
        // Files from 8219 on without a table get the old six rows; before
        // 8219 the system takes the table of the settings it is read with.
        if (v >= 8219)
            EXPECT_EQ(fleet.m_discards.size(), 6u);
        else
            EXPECT_EQ(fleet.m_discards, (CDiscardsArray{{7, 1, 0}}));

        ASSERT_EQ(regatta.m_sailors.GetCount(), 2);
        ASSERT_EQ(regatta.m_turns.GetCount(), 1);
        const CTurnGroup* group = regatta.GetGroup(0, 0);
        ASSERT_TRUE(group);
        EXPECT_EQ(group->m_bDone, v < 8216); // no done flag before 8216: done
        EXPECT_EQ(group->GetAt(0)->m_pSailor, regatta.m_sailors.GetAt(1));
        EXPECT_EQ(group->GetAt(1)->m_pSailor, regatta.m_sailors.GetAt(0));
        EXPECT_EQ(group->GetAt(1)->m_nPenalty, PenaltyDNF);
        EXPECT_EQ(group->GetAt(1)->m_nPlace, 2);

        // Written again, it is a file of the current version.
        const Bytes current = Write(regatta);
        CRegatta again;
        Read(again, current, settings);
        EXPECT_EQ(Write(again), current);
    }
}

TEST(RegattaFileTest, EveryPrefixIsRefusedAndLeavesTheRegattaAlone) {
    CRegatta sample = MakeStartedRegatta();
    const Bytes bytes = Write(sample);
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        CRegatta regatta;
        regatta.m_strTitle = "unverändert";
        AddSailors(regatta, 1);
        Bytes prefix(bytes.begin(), bytes.begin() + static_cast<long>(n));
        riz::Archive ar = riz::Archive::ForLoading(prefix);
        EXPECT_THROW(regatta.Load(ar, kSettings), ArchiveError) << n;
        EXPECT_EQ(regatta.m_strTitle, "unverändert");
        EXPECT_EQ(regatta.m_sailors.GetCount(), 1);
    }
}

TEST(RegattaFileTest, RefusesHostileContent) {
    const Bytes good = OldFile(8222);
    struct Case {
        const char* what;
        Bytes bytes;
        int version = 8222;
    };
    std::vector<Case> cases;
    {
        Bytes b = good; // the system type after the three texts (4 + 4 + 3 bytes)
        b[4 + 4 + 3] = 4;
        cases.push_back({"unknown scoring system", b});
    }
    {
        Bytes b = good; // the group count 256
        const std::size_t groups = 11 + 4 * 6;
        b[groups] = 0;
        b[groups + 1] = 1;
        cases.push_back({"256 groups", b});
    }
    {
        // An entry that refers to the race instead of a sailor (object 5).
        Bytes b = good;
        const std::size_t lastRef = b.size() - 4 * 3 - 3 - 2;
        ASSERT_EQ(b[lastRef], 2);
        b[lastRef] = 5;
        cases.push_back({"entry refers to a race", b});
    }
    {
        // An entry that stores a sailor of its own, outside the sailor list.
        Bytes b(good.begin(), good.end() - (2 + 2 + 3 + 12));
        ArchiveBytes tail;
        tail.ClassRef(8);
        AppendSailor(tail, false, "C", "9", 3);
        tail.U8(0).U8(1).U8(2).I32(0).I32(30).I32(1);
        b.insert(b.end(), tail.Get().begin(), tail.Get().end());
        cases.push_back({"entry with a sailor outside the list", b});
    }
    cases.push_back({"newer version", good, 8224});
    cases.push_back({"version before 8215", good, 8214});
    for (const Case& c : cases) {
        CRegatta regatta;
        riz::Archive ar = riz::Archive::ForLoading(c.bytes);
        ar.SetFileVersion(c.version);
        EXPECT_THROW(regatta.Load(ar, kSettings), ArchiveError) << c.what;
        EXPECT_EQ(regatta.m_strTitle, "") << c.what;
    }
}

// Next groups are checked where they are used, never on reading: a file can
// hold a next group beyond a race's groups after the groups were changed.
TEST(RegattaFileTest, NextGroupsAreNotCheckedOnReading) {
    Bytes b = OldFile(8222);
    const std::size_t nextGroup = b.size() - 4 * 3 - 2;
    ASSERT_EQ(b[nextGroup], 1);
    b[nextGroup] = 9;
    CRegatta regatta;
    Read(regatta, b, kSettings, 8222);
    EXPECT_EQ(regatta.GetGroup(0, 0)->GetAt(1)->m_nNextGroup, 9);
}
