/*
 * Checks CSailorDBList's file format and list behaviour. Records are built in memory, written with
 * Write, compared byte for byte against layouts built with ArchiveBytes, SailDbText and
 * SailDbRecord, and parsed back with Read. Damaged, truncated and oversized inputs are given to
 * Read to show that it clears the list first, keeps each whole record before the damage, returns
 * false for an incomplete file and allocates nothing sized by a count taken from the file. Other
 * tests cover exact name matching, text conversion to and from the single-byte code page, and
 * records keeping their addresses while the list changes.
 */
#include "regatta/database/sailor_db.h"

#include "platform/win1252.h"
#include "tests/regatta/database/saildb_bytes.h"
#include "tests/support/allocation_counter.h"

#include <gtest/gtest.h>

using riz::test::ArchiveBytes;
using riz::test::Bytes;
using riz::test::SailDbRecord;
using riz::test::SailDbText;

namespace {

using riz::test::AllocationScope;
using riz::test::kCountingAllocations;

// Copies the characters one to one, so Write's string output can be compared byte for byte with
// ArchiveBytes.
Bytes ToBytes(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// Only the two names are set and every other field keeps the CSailorDB defaults, so such a record
// can be compared with CSailorDB{} and with the default layout.
CSailorDB Record(const std::string& name, const std::string& vorname) {
    CSailorDB record;
    record.m_strName = name;
    record.m_strVorname = vorname;
    return record;
}

// Two records of the sample file used by the prefix test.
Bytes SampleFile() {
    ArchiveBytes bytes;
    bytes.I32(8211).I32(2);
    SailDbRecord(bytes, "MEIER", "Anna");
    SailDbRecord(bytes, "ZELLER", "Jan", 20, 1);
    return bytes.Get();
}

} // namespace

// The first record moves each kind of field away from its default and the second keeps all
// defaults, so the expected bytes show both the layout and the default values.
TEST(SailorDbFile, SmallDatabaseHasExactBytesAndReadsBack) {
    CSailorDBList list;
    CSailorDB first = Record("MÜLLER", "Jörg");
    first.m_strSailNo = "GER 12";
    first.m_strClub = "SC Seewinkel";
    first.m_bJunior = true;
    first.m_bRanking2 = false;
    first.m_nBand = 35;
    first.m_nChannels[0] = 61;
    first.m_nChannels[19] = 80;
    list.AddUnique(std::make_unique<CSailorDB>(first));
    list.AddUnique(std::make_unique<CSailorDB>(Record("", "")));

    ArchiveBytes expected;
    // Every expected file starts with the 32-bit value 8211 and then the record count; each text
    // follows as its length and then its single-byte code page bytes.
    expected.I32(8211).I32(2);
    SailDbText(expected, "M\xDCLLER");
    SailDbText(expected, "J\xF6rg");
    SailDbText(expected, "GER 12");
    SailDbText(expected, "SC Seewinkel");
    // After the four texts come junior, ranking1, ranking2 and band, then channel count 20 and the
    // slots. Against the default record below, junior is 1 only here, ranking2 is 0 only here,
    // ranking1 is 1 in both, and band is 35 against 0.
    expected.I32(1).I32(1).I32(0).I32(35).I32(20).I32(61);
    for (int i = 1; i < 19; ++i)
        expected.I32(0);
    expected.I32(80);
    // The default record is four empty texts, then junior 0, ranking1 1, ranking2 1, band 0,
    // channel count 20 and twenty zero slots.
    expected.I32(0).I32(0).I32(0).I32(0).I32(0).I32(1).I32(1).I32(0).I32(20);
    for (int i = 0; i < 20; ++i)
        expected.I32(0);

    const Bytes written = ToBytes(list.Write());
    EXPECT_EQ(riz::test::FirstDifference(written, expected.Get()), -1);

    CSailorDBList read;
    ASSERT_TRUE(read.Read(written));
    ASSERT_EQ(read.GetCount(), 2);
    EXPECT_EQ(*read.GetAt(0), first);
    // An all-empty record reads back equal to a default-constructed one, so the default flags
    // survive the round trip.
    EXPECT_EQ(*read.GetAt(1), CSailorDB{});
}

TEST(SailorDbFile, TextsOutsideTheCodePageAreWrittenAsQuestionMarks) {
    CSailorDBList list;
    // Ł has no place in the code page, so AllTextsFit reports false before writing, and Write
    // stores the letter as '?'.
    list.AddUnique(std::make_unique<CSailorDB>(Record("Łukasz", "Anna")));
    EXPECT_FALSE(list.AllTextsFit());
    CSailorDBList read;
    ASSERT_TRUE(read.Read(ToBytes(list.Write())));
    EXPECT_EQ(read.GetAt(0)->m_strName, "?ukasz");

    CSailorDBList fitting;
    fitting.AddUnique(std::make_unique<CSailorDB>(Record("Šimić", "Zoë")));
    EXPECT_FALSE(fitting.AllTextsFit()); // ć is not in Windows-1252
    // Changing only the surname leaves "Šimon" and "Zoë", which the code page holds, so the record
    // now fits.
    fitting.GetAt(0)->m_strName = "Šimon";
    EXPECT_TRUE(fitting.AllTextsFit());
}

TEST(SailorDbList, NamesAreComparedExactly) {
    CSailorDBList list;
    // AddUnique returns nullptr when a record with the same surname and first name is already
    // held, and a non-null pointer otherwise. The match is case-sensitive, so "Meier" and "MEIER"
    // are two records.
    ASSERT_NE(list.AddUnique(std::make_unique<CSailorDB>(Record("Meier", "Anna"))), nullptr);
    ASSERT_NE(list.AddUnique(std::make_unique<CSailorDB>(Record("MEIER", "Anna"))), nullptr);
    EXPECT_EQ(list.AddUnique(std::make_unique<CSailorDB>(Record("Meier", "Anna"))), nullptr);
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.FindByName("MEIER", "Anna"), 1);
    EXPECT_EQ(list.FindByName("meier", "anna"), -1);
    EXPECT_EQ(list.IndexOf(list.GetAt(1)), 1);

    // Indices outside 0..count-1 remove nothing.
    list.Remove(5);
    list.Remove(-1);
    EXPECT_EQ(list.GetCount(), 2);
    list.Remove(0);
    EXPECT_EQ(list.GetAt(0)->m_strName, "MEIER");
    list.DeleteAll();
    EXPECT_EQ(list.GetCount(), 0);
}

TEST(SailorDbFile, HostileFilesKeepTheRecordsBeforeTheDamage) {
    // Each case gives the input bytes, whether Read must report the file complete, and the
    // surnames expected afterwards.
    struct Case {
        const char* what;
        Bytes bytes;
        bool complete;
        std::vector<std::string> names;
    };
    const auto file = [](std::int32_t count) {
        ArchiveBytes bytes;
        bytes.I32(8211).I32(count);
        return bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"count 0", file(0).Get(), true, {}});
    // Negative counts, down to INT32_MIN, read as zero records and a complete file.
    cases.push_back({"count -1", file(-1).Get(), true, {}});
    cases.push_back({"count 2^31", file(INT32_MIN).Get(), true, {}});
    {
        // The count promises far more records than follow. Read keeps the one record present and
        // returns false, and the allocation checks below show it reserved nothing for the count.
        ArchiveBytes bytes = file(INT32_MAX);
        SailDbRecord(bytes, "A", "a");
        cases.push_back({"count 2^31-1 with one record", bytes.Get(), false, {"A"}});
    }
    {
        ArchiveBytes bytes = file(2);
        SailDbRecord(bytes, "A", "a");
        // The second record's surname claims 1000 bytes, but only five follow.
        bytes.I32(1000).Append(ToBytes("short"));
        cases.push_back({"a length beyond the file", bytes.Get(), false, {"A"}});
    }
    {
        ArchiveBytes bytes = file(2);
        SailDbRecord(bytes, "A", "a");
        bytes.I32(INT32_MAX);
        cases.push_back({"a length of 2^31-1", bytes.Get(), false, {"A"}});
    }
    {
        ArchiveBytes bytes = file(2);
        SailDbRecord(bytes, "A", "a");
        bytes.I32(-5);
        cases.push_back({"a negative length", bytes.Get(), false, {"A"}});
    }
    {
        ArchiveBytes bytes = file(2);
        // A channel count of 25 is more than the 20 slots; the extra values are read past, so
        // record B still parses.
        SailDbRecord(bytes, "A", "a", 25);
        SailDbRecord(bytes, "B", "b");
        cases.push_back({"channel count 25", bytes.Get(), true, {"A", "B"}});
    }
    {
        ArchiveBytes bytes = file(2);
        SailDbRecord(bytes, "A", "a", -3);
        SailDbRecord(bytes, "B", "b");
        cases.push_back({"a negative channel count", bytes.Get(), true, {"A", "B"}});
    }
    {
        ArchiveBytes bytes = file(2);
        SailDbRecord(bytes, "A", "a", 0);
        // Record B is built by hand: its surname, three empty texts and four zeros for flags and
        // band, then a channel count of INT32_MAX that the remaining bytes cannot supply.
        SailDbText(bytes, "B").I32(0).I32(0).I32(0).I32(0).I32(0).I32(0).I32(0).I32(INT32_MAX);
        cases.push_back({"channel count 2^31-1", bytes.Get(), false, {"A"}});
    }
    {
        ArchiveBytes bytes = file(1);
        // The surname holds five bytes with a zero in the middle; only the part before the zero is
        // kept, and the file still reads as complete.
        SailDbRecord(bytes, std::string("AB\0CD", 5), "a");
        cases.push_back({"an embedded NUL", bytes.Get(), true, {"AB"}});
    }
    cases.push_back({"an empty file", {}, false, {}});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSailorDBList list;
        // Every case starts with this record in the list, and no expected name list contains it,
        // so Read clears the list before parsing.
        list.AddUnique(std::make_unique<CSailorDB>(Record("vorher", "")));
        bool complete = false;
        {
            AllocationScope scope;
            complete = list.Read(c.bytes);
        }
        EXPECT_EQ(complete, c.complete);
        std::vector<std::string> names;
        for (const auto& record : list)
            names.push_back(record->m_strName);
        EXPECT_EQ(names, c.names);
        // Per record read: the record and its texts, nothing sized by a count.
        if (kCountingAllocations) {
            if (!c.names.empty()) {
                EXPECT_GT(AllocationScope::Total(), 0u); // the counting is in place
            }
            EXPECT_LE(AllocationScope::Largest(), 1024u);
            // The smallest record, four empty texts and five integers with no channels, takes 4*4
            // + 5*4 = 36 bytes, so size/36 + 1 bounds how many records a file can hold. At 1024
            // bytes per record, an 80-byte file may allocate at most 3 * 1024.
            EXPECT_LE(AllocationScope::Total(), 1024u * (c.bytes.size() / 36 + 1));
        }
    }
}

TEST(SailorDbFile, ChannelsBeyondTheSlotsAreDropped) {
    ArchiveBytes bytes;
    bytes.I32(8211).I32(2);
    // Record A gets 1 in slot 0 and 20 in slot 19 and its last five values are dropped. Record B,
    // with three channels from 100, gets 102 in slot 2 and 0 beyond.
    SailDbRecord(bytes, "A", "a", 25, 1);
    SailDbRecord(bytes, "B", "b", 3, 100);
    CSailorDBList list;
    ASSERT_TRUE(list.Read(bytes.Get()));
    EXPECT_EQ(list.GetAt(0)->m_nChannels[0], 1);
    EXPECT_EQ(list.GetAt(0)->m_nChannels[19], 20);
    EXPECT_EQ(list.GetAt(1)->m_nChannels[2], 102);
    EXPECT_EQ(list.GetAt(1)->m_nChannels[3], 0);
    EXPECT_EQ(list.GetAt(1)->m_nBand, 40);
    EXPECT_TRUE(list.GetAt(1)->m_bJunior);
    EXPECT_FALSE(list.GetAt(1)->m_bRanking1);
}

TEST(SailorDbFile, EveryPrefixOfASampleFileIsDamagedAndKeepsItsWholeRecords) {
    const Bytes sample = SampleFile();
    // The first record ends after the 8-byte header, four length-prefixed texts of 5, 4, 5 and 3
    // bytes, five integers and twenty slots: 8 + 9 + 8 + 9 + 7 + 20 + 80 = 141 bytes.
    const std::size_t firstRecordEnd = 8 + (4 + 5) + (4 + 4) + (4 + 5) + (4 + 3) + 5 * 4 + 20 * 4;
    for (std::size_t length = 0; length <= sample.size(); ++length) {
        SCOPED_TRACE(length);
        CSailorDBList list;
        const bool complete = list.Read(std::span(sample.data(), length));
        EXPECT_EQ(complete, length == sample.size());
        // A cut shorter than 141 bytes keeps no record, and any shorter cut from 141 keeps only
        // the first; only the full file is complete with both records.
        EXPECT_EQ(list.GetCount(), length == sample.size() ? 2 : length >= firstRecordEnd ? 1 : 0);
    }
}

// The file's texts are converted word by word; every length around the word
// size and the stack buffer's limit, every kind of character, and a text that
// ends the file must convert as the code page's general conversion does.
TEST(SailorDbFile, TextsConvertAsTheCodePageDoesAtEveryLength) {
    const std::vector<std::string> pieces = {"a",        "ü", "ß",    "€",        "Š",
                                             "\xC2\x81", // U+0081, one of the five C1 bytes
                                             "Ł",        "😀", "\xC3", "\x80\x80", "Zoë"};
    std::vector<std::string> texts = {""};
    for (const std::string& piece : pieces)
        for (std::size_t ascii : {0u, 1u, 6u, 7u, 8u, 9u, 15u, 16u, 62u, 63u, 64u, 65u, 100u})
            for (bool pieceFirst : {false, true}) {
                // Each piece is tried alone and with ASCII runs of up to 100 bytes before or after
                // it, so it lands at the start and at the end of a word and of the buffer.
                const std::string run(ascii, 'x');
                texts.push_back(pieceFirst ? piece + run : run + piece);
            }
    for (const std::string& text : texts) {
        SCOPED_TRACE(testing::PrintToString(text));
        // The expected bytes come from the code page's general replacing conversion, and the
        // written file must match them exactly.
        const std::string stored = riz::win1252::FromUtf8Replacing(text);
        CSailorDBList list;
        list.AddUnique(std::make_unique<CSailorDB>(Record(text, text)));
        list.GetAt(0)->m_strClub = text;
        ArchiveBytes expected;
        expected.I32(8211).I32(1);
        SailDbText(expected, stored);
        SailDbText(expected, stored);
        // The sail number is left empty, so the third text is written with length zero.
        SailDbText(expected, "");
        SailDbText(expected, stored);
        expected.I32(0).I32(1).I32(1).I32(0).I32(20);
        for (int i = 0; i < 20; ++i)
            expected.I32(0);
        const Bytes written = ToBytes(list.Write());
        EXPECT_EQ(riz::test::FirstDifference(written, expected.Get()), -1);

        // Read back, and read as the last bytes of a file: nothing after them.
        CSailorDBList read;
        ASSERT_TRUE(read.Read(written));
        // Reading converts back to UTF-8, so a name equals the stored bytes converted back, not
        // the original text when characters were replaced.
        EXPECT_EQ(read.GetAt(0)->m_strName, riz::win1252::ToUtf8(stored));
        EXPECT_EQ(read.GetAt(0)->m_strClub, riz::win1252::ToUtf8(stored));
        ArchiveBytes endsWithText;
        // This file stops right after one surname text, so that text is converted at the very end
        // of the input, and Read must still fail for the missing fields.
        endsWithText.I32(8211).I32(1);
        SailDbText(endsWithText, stored);
        CSailorDBList cut;
        EXPECT_FALSE(cut.Read(endsWithText.Get()));
    }
}

TEST(SailorDbFile, TextsEndAtTheirFirstZeroByteWhereverItStands) {
    // A zero byte is placed at each position, with an accented byte halfway before it and a byte
    // that must never show at the end. For at = 10, byte 5 is ü and byte 10 is zero, so both names
    // read as ten characters; for at = 0 the zero overwrites the ü and both read empty.
    for (std::size_t at = 0; at < 69; ++at) {
        SCOPED_TRACE(at);
        std::string stored(70, 'a');
        stored[at / 2] = '\xFC'; // ü
        stored[at] = '\0';
        stored[69] = '\x80'; // €, after the zero
        ArchiveBytes bytes;
        bytes.I32(8211).I32(1);
        // The first name ends just after its zero, while the surname keeps 69 - at bytes after it.
        SailDbRecord(bytes, stored, stored.substr(0, at + 1));
        CSailorDBList list;
        ASSERT_TRUE(list.Read(bytes.Get()));
        const std::string expected = riz::win1252::ToUtf8(std::string_view(stored).substr(0, at));
        EXPECT_EQ(list.GetAt(0)->m_strName, expected);
        EXPECT_EQ(list.GetAt(0)->m_strVorname, expected);
    }
}

// The dialog's rows point at the records: adding, removing and taking in more
// records never moves the others.
TEST(SailorDbList, RecordsKeepTheirAddressesWhileTheListChanges) {
    ArchiveBytes bytes;
    bytes.I32(8211).I32(300);
    for (int i = 0; i < 300; ++i)
        SailDbRecord(bytes, "N" + std::to_string(i), "v");
    CSailorDBList list;
    ASSERT_TRUE(list.Read(bytes.Get()));
    for (int i = 0; i < 50; ++i)
        list.Remove(i * 3);
    std::vector<std::pair<const CSailorDB*, std::string>> kept;
    for (const CSailorDB* record : list)
        kept.emplace_back(record, record->m_strName);
    // Adding 600 records more than doubles the list; the pointers taken before must still be found
    // and still hold their names.
    for (int i = 0; i < 600; ++i)
        ASSERT_NE(list.AddUnique(std::make_unique<CSailorDB>(Record("M" + std::to_string(i), "v"))),
                  nullptr);
    for (const auto& [record, name] : kept) {
        EXPECT_GE(list.IndexOf(record), 0);
        EXPECT_EQ(record->m_strName, name);
    }
    EXPECT_EQ(list.GetCount(), 300 - 50 + 600);
    // A removed record's place is reused with the defaults.
    const CSailorDB* removed = list.GetAt(0);
    list.Remove(0);
    // AddUnique hands back the freed record's address, and that record now holds the defaults, not
    // the removed record's values.
    EXPECT_EQ(list.AddUnique(std::make_unique<CSailorDB>()), removed);
    EXPECT_EQ(*removed, CSailorDB{});
}
