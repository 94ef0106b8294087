/*
 * Tests CSailor, CSailorList and CSailorPtrList: a sailor's defaults and channel text, the list's
 * refusal of names that match once case is folded, the pointer list's two sorts, and a sailor's
 * archive form across schemas one to four. MakeSailor builds owned sailors for the lists.
 * ReadSailor loads one object from bytes and checks that the archive was read to its end. Names
 * writes the leading fields that every schema shares, so each archive test spells out only the
 * fields that differ. The archive tests build expected bytes with ArchiveBytes, compare them with
 * what StoreWith writes, then read them back.
 */
#include "regatta/data/sailor.h"

#include "tests/regatta/data/archive_bytes.h"

#include <gtest/gtest.h>

using riz::ArchiveError;
using riz::test::ArchiveBytes;
using riz::test::Bytes;

namespace {

// Sets only the surname, first name and lot; every other field keeps its CSailor default, so the
// byte comparisons below rely on those defaults.
std::unique_ptr<CSailor> MakeSailor(const std::string& name, const std::string& vorname,
                                    int lot = 0) {
    auto s = std::make_unique<CSailor>();
    s->m_strName = name;
    s->m_strVorname = vorname;
    s->m_nLot = lot;
    return s;
}

// The Remaining check fails the calling test if any byte is left unread, which catches a schema
// reader that stops before the end of its fields.
std::unique_ptr<CSailor> ReadSailor(const Bytes& bytes) {
    riz::Archive ar = riz::Archive::ForLoading(bytes);
    auto sailor = ar.ReadOwned<CSailor>();
    EXPECT_EQ(ar.Remaining(), 0u);
    return sailor;
}

// The fields before the channels, as every schema stores them.
ArchiveBytes& Names(ArchiveBytes& b, bool withSailNo2) {
    // Surname, first name and first sail number, in that order, open every schema.
    b.Str("Meier").Str("Anna").Str("GER 12");
    // Only the schemas that carry a second sail number (the fourth, and the refused fifth below)
    // store it, right after the first.
    if (withSailNo2)
        b.Str("GER 99");
    // The 1 is the junior flag (schema one reads it back as m_bJunior true), and 35 is the band,
    // the value WritesSchemaFourExactly sets in m_nBand.
    return b.I32(1).Str("SV Nord").I32(35);
}

} // namespace

TEST(SailorTest, DefaultsBeforeAnyScoring) {
    CSailor s;
    // Both ranking flags start set, while the rank and channel count start at zero; GetFullName
    // puts the surname first with one blank before the first name.
    EXPECT_TRUE(s.m_bRanking1);
    EXPECT_TRUE(s.m_bRanking2);
    EXPECT_FALSE(s.m_bJunior);
    EXPECT_EQ(s.m_nRank, 0);
    EXPECT_EQ(s.GetChannelCount(), 0);
    s.m_strName = "Meier";
    s.m_strVorname = "Anna";
    EXPECT_EQ(s.GetFullName(), "Meier Anna");
}

TEST(SailorTest, ChannelTextAndCount) {
    struct Case {
        int band;
        std::vector<int> channels; // from slot 0
        const char* text;
        int count;
    } cases[] = {
        {35, {61, 62}, "35: 61 ,62", 2},
        {35, {61, 0, 62}, "35: 61 ,62", 1}, // a filled slot behind an empty one is not counted
        {35, {0, 61}, "35: 61", 0},         // only slot 0 gets the blank
        {35, {}, "35: ", 0},
        {40, {81, 82, 83}, "40: 81 ,82,83", 3},
        {2400, {61, 62}, "2.4Ghz", 2},
        {0, {}, "0: ", 0},
    };
    // The count stops at the first empty slot, while the text lists every non-zero channel, with "
    // ," after slot 0 and a bare comma between later ones; band 2400 prints a fixed text whatever
    // the channels hold.
    for (const Case& c : cases) {
        CSailor s;
        s.m_nBand = c.band;
        for (std::size_t i = 0; i < c.channels.size(); ++i)
            s.m_nChannels[i] = c.channels[i];
        EXPECT_EQ(s.GetChannelText(), c.text) << c.band;
        EXPECT_EQ(s.GetChannelCount(), c.count) << c.text;
    }
    // With every slot filled, the count reaches 20, the full size of m_nChannels.
    CSailor full;
    full.m_nChannels.fill(7);
    EXPECT_EQ(full.GetChannelCount(), 20);
}

TEST(SailorListTest, AddSailorRefusesTheSameNameIgnoringCase) {
    CSailorList list;
    // The second and fourth adds match an earlier sailor once case is folded and are refused; Anne
    // differs from Anna, so she is kept, leaving three sailors in adding order.
    list.AddSailor(MakeSailor("Meier", "Anna"));
    list.AddSailor(MakeSailor("MEIER", "ANNA"));
    list.AddSailor(MakeSailor("Müller", "Jörg"));
    list.AddSailor(MakeSailor("MÜLLER", "JÖRG")); // code-page case folding
    list.AddSailor(MakeSailor("Meier", "Anne"));
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetAt(0)->m_strName, "Meier");
    EXPECT_EQ(list.GetAt(1)->m_strName, "Müller");
    EXPECT_EQ(list.GetAt(2)->m_strVorname, "Anne");

    // FindSailorByName folds case the same way and returns the index, or -1 when no sailor matches
    // both names.
    EXPECT_EQ(list.FindSailorByName("müller", "jörg"), 1);
    EXPECT_EQ(list.FindSailorByName("Schulz", "Jörg"), -1);
    CSailor* anne = list.GetAt(2);
    // FindSailor matches by pointer, not by name, so a default sailor that was never added is not
    // found.
    EXPECT_EQ(list.FindSailor(anne), 2);
    CSailor stranger;
    EXPECT_EQ(list.FindSailor(&stranger), -1);

    // Indices below 0 and at or past the count remove nothing.
    list.RemoveSailor(-1);
    list.RemoveSailor(3);
    EXPECT_EQ(list.GetCount(), 3);
    // Removing index 0 moves the later sailors down, so Anne's index drops from 2 to 1.
    list.RemoveSailor(0);
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.FindSailor(anne), 1);
}

TEST(SailorListTest, AddSailorsKeepsWhatAddingOneByOneKeeps) {
    // Pairs that differ only in case, blanks shifted between surname and first name, two empty
    // pairs, single odd bytes and letters outside the code page; the expected list below shows
    // which of them survive.
    const std::vector<std::pair<std::string, std::string>> names = {
        {"Meier", "Anna"}, {"MEIER", "ANNA"}, {"Müller", "Jörg"}, {"MÜLLER", "JÖRG"},
        {"Šime", "ÿ"},     {"šIME", "Ÿ"},     {"A B", "C"},       {"A", "B C"},
        {"", ""},          {"", ""},          {"\xC3", "x"},      {"\uFFFD", "X"},
        {"Zoë", "Ł"},      {"ZOË", "ł"},      {"Meier", "Anne"},  {"Renamed", "Later"},
    };
    // Builds the list both ways from the same two starting sailors, so AddSailors must keep
    // exactly what repeated AddSailor keeps, both for duplicates among the new sailors and for
    // duplicates of sailors already in the list.
    const auto build = [&](bool oneByOne) {
        CSailorList list;
        list.AddSailor(MakeSailor("Meier", "Anna", 1));
        list.AddSailor(MakeSailor("Old", "Name", 2));
        // A name changed after adding counts with its new value.
        list.GetAt(1)->m_strName = "RENAMED";
        list.GetAt(1)->m_strVorname = "later";
        std::vector<std::unique_ptr<CSailor>> added;
        for (const auto& [name, vorname] : names)
            added.push_back(MakeSailor(name, vorname));
        // A null entry at the end must be skipped by both ways of adding; nothing for it shows up
        // in the result.
        added.push_back(nullptr);
        if (oneByOne)
            for (auto& sailor : added)
                list.AddSailor(std::move(sailor));
        else
            list.AddSailors(std::move(added));
        std::vector<std::string> kept;
        // The list iterates in index order; each entry becomes surname and first name joined by a
        // bar.
        for (const auto& sailor : list)
            kept.push_back(sailor->m_strName + "|" + sailor->m_strVorname);
        return kept;
    };
    // Renamed|Later is refused because the renamed sailor already holds that name in another case;
    // of the two empty pairs only one is kept, and both blank-shifted pairs count as different
    // names.
    const std::vector<std::string> expected = {
        "Meier|Anna",  "RENAMED|later",
        "Müller|Jörg", "Šime|ÿ",
        "A B|C",       "A|B C",
        "|",           "\xC3|x",
        "Zoë|Ł",       "ZOË|ł" /* outside the code page: no folding */,
        "Meier|Anne"};
    EXPECT_EQ(build(true), expected);
    EXPECT_EQ(build(false), expected);
}

TEST(SailorPtrListTest, SortByLotNumberIsStableAndUnsigned) {
    auto a = MakeSailor("A", "", 3);
    auto b = MakeSailor("B", "", 1);
    auto c = MakeSailor("C", "", 3);
    auto d = MakeSailor("D", "", 0);
    auto e = MakeSailor("E", "", -1); // 0xFFFFFFFF sorts last
    CSailorPtrList list{a.get(), b.get(), e.get(), c.get(), d.get()};
    CSailorPtrList copy = list;
    // Lots are compared as unsigned values, so -1 sorts after 3; A and C share lot 3 and keep
    // their order because the sort is stable.
    list.SortByLotNumber();
    EXPECT_EQ(list, (CSailorPtrList{d.get(), b.get(), a.get(), c.get(), e.get()}));
    EXPECT_EQ(copy.front(), a.get()); // the copy keeps its own order
}

TEST(SailorPtrListTest, SortByNameComparesBytesCaseSensitive) {
    auto adam = MakeSailor("adam", "Eva");
    auto zeller = MakeSailor("Zeller", "Tom");
    auto meierB = MakeSailor("Meier", "Bert");
    auto meierA = MakeSailor("Meier", "Anna");
    auto umlaut = MakeSailor("Ödland", "Ute"); // 0xD6 comes after every ASCII letter
    CSailorPtrList list{adam.get(), umlaut.get(), zeller.get(), meierB.get(), meierA.get()};
    // Surnames are compared byte by byte and then first names, so uppercase sorts before lowercase
    // (adam follows Zeller) and the two Meiers are ordered by first name.
    list.SortByName();
    EXPECT_EQ(list,
              (CSailorPtrList{meierA.get(), meierB.get(), zeller.get(), adam.get(), umlaut.get()}));
}

// Schema 4, as this program writes it: the class record, then every field.
TEST(SailorArchiveTest, WritesSchemaFourExactly) {
    auto s = MakeSailor("Meier", "Anna", 7);
    s->m_strSailNo = "GER 12";
    s->m_strSailNo2 = "GER 99";
    s->m_bJunior = true;
    s->m_strClub = "SV Nord";
    s->m_nBand = 35;
    s->m_nChannels[0] = 61;
    s->m_nChannels[19] = 75;
    s->m_nTotal = 120;
    s->m_nDiscarded = 50;
    s->m_nRank = 2;
    s->m_bRanking2 = false;
    Bytes bytes = riz::test::StoreWith([&](riz::Archive& ar) { ar.WriteObject(s.get()); });

    // Expected layout: the class record with schema 4, the shared names with the second sail
    // number, a channel count of 20 and all 20 channels, then lot 7, total 120, discarded 50, rank
    // 2 and the two ranking flags as 1 and 0.
    ArchiveBytes expected;
    expected.NewClass(4, "CSailor");
    Names(expected, true).I32(20).I32(61);
    // Slots 1 to 18 are empty, yet schema 4 still writes them, because its count covers all 20
    // slots.
    for (int i = 1; i < 19; ++i)
        expected.I32(0);
    expected.I32(75).I32(7).I32(120).I32(50).I32(2).I32(1).I32(0);
    EXPECT_EQ(bytes, expected.Get());

    // Reading the bytes and writing them again must give the same bytes, so the round trip loses
    // no field.
    auto back = ReadSailor(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->m_strSailNo2, "GER 99");
    EXPECT_EQ(back->m_nChannels, s->m_nChannels);
    EXPECT_FALSE(back->m_bRanking2);
    EXPECT_EQ(riz::test::StoreWith([&](riz::Archive& ar) { ar.WriteObject(back.get()); }), bytes);
}

// Schema 1 (oldest): no second sail number, nine channels without a count,
// no ranking flags.
TEST(SailorArchiveTest, ReadsSchemaOne) {
    ArchiveBytes b;
    b.NewClass(1, "CSailor");
    Names(b, false);
    // Nine channels, 61 to 69, with no count before them.
    for (int i = 1; i <= 9; ++i)
        b.I32(60 + i);
    // Lot 4, total 30, discarded 10 and rank 5 end the record; the second sail number and slots 9
    // to 19 stay empty, and both ranking flags keep their default true.
    b.I32(4).I32(30).I32(10).I32(5);
    auto s = ReadSailor(b.Get());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->m_strSailNo, "GER 12");
    EXPECT_EQ(s->m_strSailNo2, "");
    EXPECT_TRUE(s->m_bJunior);
    EXPECT_EQ(s->m_nChannels[8], 69);
    EXPECT_EQ(s->m_nChannels[9], 0);
    EXPECT_EQ(s->GetChannelCount(), 9);
    EXPECT_EQ(s->m_nLot, 4);
    EXPECT_EQ(s->m_nTotal, 30);
    EXPECT_EQ(s->m_nDiscarded, 10);
    EXPECT_EQ(s->m_nRank, 5);
    EXPECT_TRUE(s->m_bRanking1);
    EXPECT_TRUE(s->m_bRanking2);
}

// Schema 2 adds the ranking flags; schema 3 the channel count, which may
// hold more channels than we keep, or fewer.
TEST(SailorArchiveTest, ReadsSchemasTwoAndThree) {
    ArchiveBytes two;
    two.NewClass(2, "CSailor");
    Names(two, false);
    // Schema 2 still stores nine uncounted channels; the six numbers after them are lot, total,
    // discarded, rank and the ranking flags 0 and 1.
    for (int i = 0; i < 9; ++i)
        two.I32(0);
    two.I32(1).I32(0).I32(0).I32(0).I32(0).I32(1);
    auto s2 = ReadSailor(two.Get());
    EXPECT_FALSE(s2->m_bRanking1);
    EXPECT_TRUE(s2->m_bRanking2);

    ArchiveBytes many;
    many.NewClass(3, "CSailor");
    // The count of 25 exceeds the 20 slots: the first 20 are kept and the last 5 read and dropped,
    // so the lot after them still reads as 1.
    Names(many, false).I32(25);
    for (int i = 1; i <= 25; ++i)
        many.I32(i);
    many.I32(1).I32(0).I32(0).I32(0).I32(1).I32(1);
    auto s3 = ReadSailor(many.Get());
    EXPECT_EQ(s3->m_nChannels[19], 20);
    EXPECT_EQ(s3->m_nLot, 1);

    ArchiveBytes few;
    few.NewClass(3, "CSailor");
    // A count of 2 reads only two channels, so the 9 right after them is the lot.
    Names(few, false).I32(2).I32(61).I32(62).I32(9).I32(0).I32(0).I32(0).I32(1).I32(1);
    auto s4 = ReadSailor(few.Get());
    EXPECT_EQ(s4->GetChannelCount(), 2);
    EXPECT_EQ(s4->m_nLot, 9);
}

TEST(SailorArchiveTest, RefusesBadSchemasCountsAndTruncation) {
    ArchiveBytes future;
    future.NewClass(5, "CSailor");
    Names(future, true);
    riz::Archive ar = riz::Archive::ForLoading(future.Get());
    // Schema 5 is above what the reader accepts, so loading throws ArchiveError with the BadSchema
    // cause instead of returning a sailor.
    try {
        ar.ReadOwned<CSailor>();
        FAIL();
    } catch (const ArchiveError& e) {
        EXPECT_EQ(e.GetCause(), ArchiveError::Cause::BadSchema);
    }

    // A count far beyond the archive is refused before it is read.
    ArchiveBytes huge;
    huge.NewClass(4, "CSailor");
    Names(huge, true).I32(0x40000000).I32(1);
    riz::Archive ar2 = riz::Archive::ForLoading(huge.Get());
    EXPECT_THROW(ar2.ReadOwned<CSailor>(), ArchiveError);

    auto s = MakeSailor("Meier", "Anna", 1);
    Bytes full = riz::test::StoreWith([&](riz::Archive& a) { a.WriteObject(s.get()); });
    // Every strict prefix of a valid archive, the empty one included, must throw rather than
    // return a partly read sailor.
    for (std::size_t n = 0; n < full.size(); ++n) {
        Bytes prefix(full.begin(), full.begin() + static_cast<long>(n));
        riz::Archive a = riz::Archive::ForLoading(prefix);
        EXPECT_THROW(a.ReadOwned<CSailor>(), ArchiveError) << n;
    }
}

TEST(SailorListTest, ArchivesCountThenObjectsWithClassReferences) {
    CSailorList list;
    list.AddSailor(MakeSailor("A", "a", 1));
    list.AddSailor(MakeSailor("B", "b", 2));
    Bytes bytes = riz::test::StoreWith([&](riz::Archive& ar) { list.Serialize(ar); });
    // Count 2; the first sailor carries the class record (archive index 1,
    // the sailor itself index 2); the second refers to the class: 0x8001.
    // Sizes: count 2, class record 13 ("CSailor"), fields F, class tag 2, fields F.
    const std::size_t fields = (bytes.size() - 2 - 13 - 2) / 2;
    // Offset of the second sailor's class tag: after the count, the class record and the first
    // sailor's fields.
    const std::size_t second = 2 + 13 + fields;
    // The count 2 as a 16-bit value, low byte first.
    EXPECT_EQ(bytes[0], 2);
    EXPECT_EQ(bytes[1], 0);
    // The first sailor begins with the two 0xFF bytes that open its class record.
    EXPECT_EQ(bytes[2], 0xFF);
    EXPECT_EQ(bytes[3], 0xFF);
    // 0x8001, low byte first: a reference back to the class at archive index 1.
    EXPECT_EQ(bytes[second], 0x01);
    EXPECT_EQ(bytes[second + 1], 0x80);

    CSailorList back;
    riz::Archive ar = riz::Archive::ForLoading(bytes);
    back.Serialize(ar);
    ASSERT_EQ(back.GetCount(), 2);
    EXPECT_EQ(back.GetAt(1)->m_strName, "B");

    // The same sailor twice in one list is refused (it would have two owners).
    ArchiveBytes twice;
    // The count 2, the first sailor copied byte for byte, then a reference to archive object 2,
    // which is that same first sailor.
    twice.Count(2)
        .Append(Bytes(bytes.begin() + 2, bytes.begin() + static_cast<long>(second)))
        .ObjectRef(2);
    CSailorList bad;
    riz::Archive ar2 = riz::Archive::ForLoading(twice.Get());
    // The whole load throws and the list stays empty, so nothing from the partly read data is
    // kept.
    EXPECT_THROW(bad.Serialize(ar2), ArchiveError);
    EXPECT_EQ(bad.GetCount(), 0);
}
