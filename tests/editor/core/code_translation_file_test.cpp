/*
 * Checks the binary translation file. TranslationFileBytes writes a 4-byte little-endian magic, a
 * 4-byte count, then for each row three length-prefixed single-byte strings (code, translation,
 * explanation) and 4 bytes of flags. LoadTranslations reads such a file and merges only known
 * codes, changing nothing unless the whole file parses. WriteTranslations and SaveTranslations
 * write the file and report German error texts. LoadTranslationsAtStart reads the user's file and
 * falls back to one beside the program. DataHomeScope moves XDG_DATA_HOME into a temporary folder,
 * so the tests never touch the real user folder.
 */
#include "editor/core/code_translation_file.h"

#include "platform/folders.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/test_environment.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sys/resource.h>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Adds raw byte values, used for length prefixes and for the non-ASCII characters stored as a
// single byte.
void Append(Bytes& bytes, std::initializer_list<std::uint8_t> more) {
    bytes.insert(bytes.end(), more);
}

// Copies characters byte for byte, so it is used for ASCII text only.
void AppendText(Bytes& bytes, std::string_view ascii) {
    bytes.insert(bytes.end(), ascii.begin(), ascii.end());
}

// The start of the file the built-in table writes: the magic 1234, the count
// 85, then row 1 "[Altersklasse]" with its explanation (57 characters, the
// "ü" as the single byte 0xFC) and flags 1.
Bytes ExpectedFileStart() {
    // 0xD2 0x04 is 1234 and 0x55 is 85, both little-endian over 4 bytes.
    Bytes bytes{0xD2, 0x04, 0x00, 0x00, 0x55, 0x00, 0x00, 0x00};
    Append(bytes, {14});
    AppendText(bytes, "[Altersklasse]");
    Append(bytes, {14});
    AppendText(bytes, "[Altersklasse]");
    // The explanation length of 57 counts the single byte 0xFC as one character. The "F" before it
    // is the first letter of the explanation.
    Append(bytes, {57, 'F', 0xFC});
    AppendText(bytes, "r wen gedruckt wird: Gesamt, Allg. Klasse oder Junioren");
    Append(bytes, {0x01, 0x00, 0x00, 0x00});
    return bytes;
}

// Row 5 "[AnzLäufe]" ("ä" as 0xE4, 10 characters) with its explanation
// "Die Anzahl der vollständig gesegelten Durchgänge" (48) and flags 1.
Bytes ExpectedRaceCountRecord() {
    // A lone record with no header, for std::search to find anywhere in the written bytes.
    Bytes bytes{10};
    AppendText(bytes, "[AnzL");
    Append(bytes, {0xE4});
    AppendText(bytes, "ufe]");
    Append(bytes, {10});
    AppendText(bytes, "[AnzL");
    Append(bytes, {0xE4});
    AppendText(bytes, "ufe]");
    Append(bytes, {48});
    AppendText(bytes, "Die Anzahl der vollst");
    Append(bytes, {0xE4});
    AppendText(bytes, "ndig gesegelten Durchg");
    Append(bytes, {0xE4});
    AppendText(bytes, "nge");
    Append(bytes, {0x01, 0x00, 0x00, 0x00});
    return bytes;
}

// A file of another program version: magic 0, three records (a known code,
// an unknown one, "[Titel]" with its translation in the long length form and
// flags with a high bit), then bytes behind the records.
Bytes ForeignFile() {
    // Magic 0 is still accepted on reading, and the count is 3.
    Bytes bytes{0x00, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00};
    Append(bytes, {6});
    AppendText(bytes, "[Rang]");
    Append(bytes, {5});
    AppendText(bytes, "Platz");
    Append(bytes, {4});
    AppendText(bytes, "Rang");
    Append(bytes, {0x03, 0x00, 0x00, 0x00});
    Append(bytes, {5});
    AppendText(bytes, "[Neu]");
    // The "[Neu]" record has translation "x", a zero-length explanation and flags 1.
    Append(bytes, {1, 'x', 0, 0x01, 0x00, 0x00, 0x00});
    Append(bytes, {7});
    AppendText(bytes, "[Titel]");
    // 0xFF marks the long form, and the next two bytes give the length little-endian: 0x05 0x00 is
    // 5, the length of "Titel".
    Append(bytes, {0xFF, 0x05, 0x00});
    AppendText(bytes, "Titel");
    // The explanation's three single bytes read back as "Säl". The flag bytes 01 00 00 80 give
    // 0x80000001.
    Append(bytes, {3, 'S', 0xE4, 'l', 0x01, 0x00, 0x00, 0x80});
    // Trailing bytes after the last counted record, which the reader must ignore.
    AppendText(bytes, "Rest");
    return bytes;
}
// 8 header bytes, then 22 for "[Rang]" (1+6 + 1+5 + 1+4 + 4), 13 for "[Neu]" (1+5 + 1+1 + 1 + 4)
// and 24 for "[Titel]" (1+7 + 3+5 + 1+3 + 4). The total of 67 is where "Rest" begins.
constexpr std::size_t kForeignRecordsEnd = 8 + 22 + 13 + 24;

std::string WriteFile(const std::string& name, const Bytes& bytes) {
    // Each call makes a new temporary folder, so files written by different tests never collide.
    const std::string path = riz::test::MakeTempFolder() + "/" + name;
    riz::WriteFileAtomically(path, bytes);
    return path;
}

Bytes ReadFile(const std::string& path) {
    return riz::ReadWholeFile(path, 1 << 20);
}

// Points the application-data folder somewhere else while it lives.
class DataHomeScope {
public:
    // Keeps the old value, and the destructor puts it back, so later tests use the old data folder
    // again.
    explicit DataHomeScope(const std::string& folder) : previous_(std::getenv("XDG_DATA_HOME")) {
        setenv("XDG_DATA_HOME", folder.c_str(), 1);
    }
    ~DataHomeScope() { setenv("XDG_DATA_HOME", previous_.c_str(), 1); }

private:
    std::string previous_;
};

// The test compares the exact start of the file. It then checks that row 5 sits at the offset
// computed from the lengths of rows 1 to 4.
TEST(CodeTranslationFileTest, WritesTheTableAsTheFileFormatGivesIt) {
    CCodeTable table;
    const Bytes bytes = TranslationFileBytes(table);
    const Bytes start = ExpectedFileStart();
    ASSERT_GE(bytes.size(), start.size());
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + start.size()), start);

    // Rows 2 to 4 lie between the first record and "[AnzLäufe]".
    const Bytes raceCount = ExpectedRaceCountRecord();
    auto found = std::search(bytes.begin(), bytes.end(), raceCount.begin(), raceCount.end());
    ASSERT_NE(found, bytes.end());
    // Since each translation equals its code, a row takes 2*(1+code length) + 1 + explanation
    // length + 4 bytes. The rows take 92, 100, 143 and 68 bytes, so "[AnzLäufe]" starts at
    // 8+92+100+143+68 = 411.
    EXPECT_EQ(found - bytes.begin(), 8 + (2 * (1 + 14) + 1 + 57 + 4) + (2 * (1 + 12) + 1 + 69 + 4) +
                                         (2 * (1 + 23) + 1 + 90 + 4) + (2 * (1 + 12) + 1 + 37 + 4));
}

// Only known codes are merged: "[Rang]" and "[Titel]" take the translation, explanation and flags
// from the file, and "[Neu]" leaves no trace. The row count stays 85.
TEST(CodeTranslationFileTest, ReadsForeignFilesAndMergesKnownCodes) {
    CCodeTable table;
    ASSERT_TRUE(LoadTranslations(table, WriteFile("Report.trn", ForeignFile())));
    const CCode& rank = table[*table.FindCode("[Rang]")];
    EXPECT_EQ(rank.m_strTranslation, "Platz");
    EXPECT_EQ(rank.m_strExplanation, "Rang");
    EXPECT_EQ(rank.m_nFlags, 3);
    const CCode& title = table[*table.FindCode("[Titel]")];
    EXPECT_EQ(title.m_strTranslation, "Titel");
    EXPECT_EQ(title.m_strExplanation, "Säl");
    EXPECT_EQ(static_cast<std::uint32_t>(title.m_nFlags), 0x80000001u);
    EXPECT_FALSE(table.FindCode("[Neu]"));
    EXPECT_EQ(table.size(), 85u);
}

// Edits to translation, explanation and flags survive a write and a load into a new table. This
// includes "✓", which has no single-byte form.
TEST(CodeTranslationFileTest, WrittenFilesReadBackIntoAFreshTable) {
    CCodeTable table;
    table[*table.FindCode("[Rang]")].m_strTranslation = "Platzierung ✓";
    table[*table.FindCode("[Verein]")].m_strExplanation = "Der Club";
    table[*table.FindCode("[Leer]")].m_nFlags = 3;
    const std::string path = riz::test::MakeTempFolder() + "/Report.trn";
    std::string error;
    ASSERT_TRUE(WriteTranslations(table, path, error)) << error;

    CCodeTable fresh;
    ASSERT_TRUE(LoadTranslations(fresh, path));
    for (std::size_t row = 0; row < table.size(); ++row) {
        EXPECT_EQ(fresh[row].m_strTranslation, table[row].m_strTranslation);
        EXPECT_EQ(fresh[row].m_strExplanation, table[row].m_strExplanation);
        EXPECT_EQ(fresh[row].m_nFlags, table[row].m_nFlags);
    }
}

// Every cut of ForeignFile shorter than its 67 record bytes must fail and leave the table exactly
// as built in, so nothing is merged before the whole file has parsed. At exactly 67 bytes the load
// succeeds without the trailing "Rest".
TEST(CodeTranslationFileTest, ADamagedOrCutFileLoadsNothing) {
    const Bytes whole = ForeignFile();
    const std::string folder = riz::test::MakeTempFolder();
    const Bytes builtIn = TranslationFileBytes(CCodeTable());
    for (std::size_t length = 0; length <= kForeignRecordsEnd; ++length) {
        SCOPED_TRACE(length);
        const std::string path = folder + "/Report.trn";
        riz::WriteFileAtomically(path, std::span(whole.data(), length));
        CCodeTable table;
        const bool complete = length == kForeignRecordsEnd;
        EXPECT_EQ(LoadTranslations(table, path), complete);
        // Comparing the written bytes with those of a new table checks every row at once.
        EXPECT_EQ(TranslationFileBytes(table) == builtIn, !complete);
    }

    struct Damage {
        const char* what;
        Bytes bytes;
    } damaged[] = {
        {"huge count", {0xD2, 0x04, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 6, '[', 'R', 'a', 'n', 'g', ']'}},
        {"huge string", {0xD2, 0x04, 0,    0,    1, 0, 0, 0, 0xFF, 0xFF, 0xFF,
                         0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0, 0,    0,    0}},
        {"long form cut", {0xD2, 0x04, 0, 0, 1, 0, 0, 0, 0xFF, 0x05}},
    };
    // Each damaged file is rejected, and the table stays byte-for-byte as built in.
    for (const Damage& d : damaged) {
        SCOPED_TRACE(d.what);
        CCodeTable table;
        EXPECT_FALSE(LoadTranslations(table, WriteFile("Report.trn", d.bytes)));
        EXPECT_EQ(TranslationFileBytes(table), builtIn);
    }
}

// A file of the largest size read: 2.4 million empty records between two
// records of "[Rang]". Loading it takes memory for its bytes and the table,
// not for the records it counts, and the last record of a code wins.
TEST(CodeTranslationFileTest, ManyRecordsLoadInTheMemoryOfTheFile) {
    // 16 MiB. An empty record takes 7 bytes: three zero lengths and 4 zero flag bytes.
    constexpr std::size_t kFileBytes = 16 * 1024 * 1024;
    auto appendRank = [](Bytes& bytes, std::string_view translation) {
        Append(bytes, {6});
        AppendText(bytes, "[Rang]");
        Append(bytes, {static_cast<std::uint8_t>(translation.size())});
        AppendText(bytes, translation);
        // The 0 is the empty explanation, and 03 00 00 00 gives flags 3.
        Append(bytes, {0, 0x03, 0x00, 0x00, 0x00});
    };
    Bytes bytes{0xD2, 0x04, 0x00, 0x00, 0, 0, 0, 0};
    appendRank(bytes, "Rang");
    Bytes last;
    appendRank(last, "Platz");
    // The first record takes 17 bytes and the last 18, so (16777216 - 8 - 17 - 18) / 7 = 2396739
    // empty records. That fills the file to exactly 16 MiB.
    const std::size_t emptyRecords = (kFileBytes - bytes.size() - last.size()) / 7;
    bytes.resize(bytes.size() + emptyRecords * 7, 0);
    bytes.insert(bytes.end(), last.begin(), last.end());
    // The header count was written as 0 at first. It is patched now that the record count is
    // known, byte by byte and little-endian.
    const std::uint32_t count = static_cast<std::uint32_t>(emptyRecords + 2);
    for (int i = 0; i < 4; ++i)
        bytes[4 + i] = static_cast<std::uint8_t>(count >> (8 * i));
    const std::string path = WriteFile("Report.trn", bytes);

    CCodeTable table;
    bool loaded = false;
    {
        // Counts the bytes allocated while it lives, which here is only the load.
        riz::test::AllocationScope scope;
        loaded = LoadTranslations(table, path);
    }
    ASSERT_TRUE(loaded);
    EXPECT_EQ(table.CodeToTranslation("[Rang]"), "Platz");
    EXPECT_EQ(table[*table.FindCode("[Rang]")].m_nFlags, 3);
    // Checked only when the counting allocator is built in. The lower bound shows the file's own
    // bytes were counted. The upper bound allows 64 KiB beyond them, so records must not allocate
    // one by one.
    if (riz::test::kCountingAllocations) {
        EXPECT_GE(riz::test::AllocationScope::Total(), bytes.size()); // the counting is in place
        EXPECT_LE(riz::test::AllocationScope::Total(), bytes.size() + 64 * 1024);
    }
}

// A count of 0, and a count with its top bit set (negative as a signed 32-bit value), both read no
// records. Such a load still succeeds, ignores the trailing 'x' and changes nothing.
TEST(CodeTranslationFileTest, CountsOfZeroOrLessReadNoRecords) {
    for (std::uint8_t high : {0x00, 0x80}) {
        const Bytes bytes{0xD2, 0x04, 0, 0, 0, 0, 0, high, 'x'};
        CCodeTable table;
        EXPECT_TRUE(LoadTranslations(table, WriteFile("Report.trn", bytes)));
        EXPECT_EQ(TranslationFileBytes(table), TranslationFileBytes(CCodeTable()));
    }
}

TEST(CodeTranslationFileTest, TheUsersFileIsInTheApplicationDataFolder) {
    const std::string home = riz::test::MakeTempFolder();
    DataHomeScope scope(home);
    // The user's file lives in a fixed subfolder of XDG_DATA_HOME.
    EXPECT_EQ(GetTranslationsPath(), home + "/Vorlund/Plandor/Report.trn");

    CCodeTable table;
    table[*table.FindCode("[Rang]")].m_strTranslation = "Platz";
    std::string error;
    ASSERT_TRUE(SaveTranslations(table, error)) << error;
    EXPECT_EQ(ReadFile(GetTranslationsPath()), TranslationFileBytes(table));

    CCodeTable atStart;
    // Start-up reads the file just saved into the user's folder.
    LoadTranslationsAtStart(atStart);
    EXPECT_EQ(atStart.CodeToTranslation("[Rang]"), "Platz");
}

TEST(CodeTranslationFileTest, StartUpFallsBackToTheFileBesideTheProgram) {
    const std::string besideProgram = riz::GetProgramFolder() + "Report.trn";
    riz::WriteFileAtomically(besideProgram, ForeignFile());
    struct Case {
        const char* what;
        std::optional<Bytes> usersFile;
    } cases[] = {
        {"no user file", std::nullopt},
        {"damaged user file", Bytes{0xD2, 0x04, 0, 0, 9, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string home = riz::test::MakeTempFolder();
        DataHomeScope scope(home);
        if (c.usersFile) {
            ASSERT_TRUE(riz::CreateFolders(home + "/Vorlund/Plandor"));
            riz::WriteFileAtomically(GetTranslationsPath(), *c.usersFile);
        }
        CCodeTable table;
        LoadTranslationsAtStart(table);
        EXPECT_EQ(table.CodeToTranslation("[Rang]"), "Platz");
    }
    // Removes the file beside the program, so later tests start without it.
    fs::remove(besideProgram);
}

TEST(CodeTranslationFileTest, SaveFailuresGiveTheGermanReasons) {
    const std::string folder = riz::test::MakeTempFolder();
    // The data folder lies below a plain file: its folders cannot be made.
    riz::WriteFileAtomically(folder + "/datei", std::string("x"));
    {
        // Because XDG_DATA_HOME names a plain file, making folders below it fails with error 20,
        // not a directory on Linux. The message names the folder and the number.
        DataHomeScope scope(folder + "/datei");
        std::string error;
        EXPECT_FALSE(SaveTranslations(CCodeTable(), error));
        EXPECT_EQ(error, "Der Ordner " + folder +
                             "/datei/Vorlund/Plandor konnte nicht angelegt "
                             "werden (Fehler 20).");
    }

    // The file cannot be replaced: the text is the file error's description.
    const std::string blocked = folder + "/Report.trn";
    // A non-empty folder stands where the file should go, so the file cannot be replaced. The
    // error text is bounded at 255*4 = 1020 bytes.
    fs::create_directories(blocked + "/inhalt");
    std::string error;
    EXPECT_FALSE(WriteTranslations(CCodeTable(), blocked, error));
    EXPECT_NE(error.find("(Systemfehler "), std::string::npos) << error;
    EXPECT_LE(error.size(), 255u * 4);
}

TEST(CodeTranslationFileTest, AFailedWriteKeepsTheOldFile) {
    const std::string path = riz::test::MakeTempFolder() + "/Report.trn";
    riz::WriteFileAtomically(path, ForeignFile());
    // Files may grow to 100 bytes only, so the new content cannot be written.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit limited = previous;
    limited.rlim_cur = 100;
    setrlimit(RLIMIT_FSIZE, &limited);
    std::string error;
    const bool written = WriteTranslations(CCodeTable(), path, error);
    setrlimit(RLIMIT_FSIZE, &previous);

    EXPECT_FALSE(written);
    // 27 is the file-too-large error number on Linux.
    EXPECT_NE(error.find("(Systemfehler 27)"), std::string::npos) << error;
    EXPECT_EQ(ReadFile(path), ForeignFile());
    // The folder holds one entry, the old file with its old bytes, so the failed write left no
    // other file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(path).parent_path()),
                            fs::directory_iterator()),
              1);
}

} // namespace
