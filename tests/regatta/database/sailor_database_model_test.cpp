/*
 * Tests the sailor database model on SailDB.DAT files built byte by byte with SailDbRecord, each
 * in a fresh temporary folder. The tests cover loading missing, damaged and unreadable files, and
 * saving with a backup or with a failed write. They also cover the row operations New, Delete,
 * StoreRecord and Sort. MessageBoxRecorder collects the messages, so each test can check how many
 * were shown, their icons and their text. Sort orders are checked against riz::win1252::Compare
 * and against std::stable_sort of the rows in their shown order.
 */
#include "regatta/database/sailor_database_model.h"

#include "platform/folders.h"
#include "platform/win1252.h"
#include "regatta/data/sailor.h"
#include "tests/regatta/database/saildb_bytes.h"
#include "tests/support/message_box_recorder.h"
#include "tests/support/test_environment.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using riz::test::ArchiveBytes;
using riz::test::MessageBoxRecorder;
using riz::test::SailDbRecord;

namespace {

std::string ReadText(const std::string& path) {
    // The file is read whole in binary, so its bytes compare exactly; a missing file reads as "".
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::string& path, const riz::test::Bytes& bytes) {
    riz::WriteFileAtomically(path, std::span(bytes.data(), bytes.size()));
}

std::vector<std::string> RowNames(const SailorDatabaseModel& model) {
    std::vector<std::string> names;
    // Names come in shown row order, which is the model's current sort.
    for (int row = 0; row < model.GetRowCount(); ++row)
        names.push_back(model.GetRecord(row)->m_strName);
    return names;
}

// A model with records of these names (Vorname "x"), loaded from a file.
SailorDatabaseModel ModelWith(const std::vector<std::string>& names) {
    ArchiveBytes bytes;
    // The second integer is the record count the loader expects to follow.
    bytes.I32(8211).I32(static_cast<std::int32_t>(names.size()));
    for (const std::string& name : names)
        SailDbRecord(bytes, name, "x");
    const std::string path = riz::test::MakeTempFolder() + "/SailDB.DAT";
    // The model is loaded from a real file, so each test starts from the same path a user's file
    // would take.
    WriteBytes(path, bytes.Get());
    SailorDatabaseModel model;
    model.Load(path);
    return model;
}

} // namespace

TEST(SailorDatabaseModel, MissingFileIsAnEmptyDatabaseWithoutAMessage) {
    MessageBoxRecorder boxes;
    SailorDatabaseModel model;
    model.Load(riz::test::MakeTempFolder() + "/SailDB.DAT");
    EXPECT_EQ(model.GetRowCount(), 0);
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST(SailorDatabaseModel, DamagedFileKeepsItsRecordsTellsOnceAndIsKeptAsBackup) {
    const std::string folder = riz::test::MakeTempFolder();
    const std::string path = folder + "/SailDB.DAT";
    ArchiveBytes bytes;
    bytes.I32(8211).I32(3);
    SailDbRecord(bytes, "ZELLER", "Jan");
    SailDbRecord(bytes, "ADAM", "Eva");
    // The header promises three records but only two are present. This length prefix leaves the
    // third name without its bytes.
    bytes.I32(400); // the third record's name runs past the end
    WriteBytes(path, bytes.Get());

    MessageBoxRecorder boxes;
    SailorDatabaseModel model;
    model.Load(path);
    // The two complete records are kept, sorted by name. A single box with the Exclamation icon
    // calls the file damaged and names the backup.
    EXPECT_EQ(RowNames(model), (std::vector<std::string>{"ADAM", "ZELLER"}));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].icon, riz::MsgIcon::Exclamation);
    EXPECT_NE(boxes.Shown()[0].text.find("beschädigt"), std::string::npos);
    EXPECT_NE(boxes.Shown()[0].text.find("\"SailDB.DAT.bak\""), std::string::npos);

    ASSERT_TRUE(model.Save(path));
    // Saving copies the damaged file, byte for byte, to SailDB.DAT.bak before it is replaced.
    // Reading the saved file back shows no further box.
    EXPECT_EQ(ReadText(path + ".bak"),
              std::string(bytes.Get().begin(), bytes.Get().end())); // the damaged file, whole
    SailorDatabaseModel reread;
    reread.Load(path);
    EXPECT_EQ(RowNames(reread), (std::vector<std::string>{"ADAM", "ZELLER"}));
    EXPECT_EQ(boxes.Shown().size(), 1u);

    // A good file is saved without a backup being touched again.
    WriteBytes(path + ".bak", {1, 2, 3});
    ASSERT_TRUE(reread.Save(path));
    EXPECT_EQ(ReadText(path + ".bak"), "\x01\x02\x03");
}

TEST(SailorDatabaseModel, DamagedFileReadFromElsewhereNeedsNoBackup) {
    const std::string path = riz::test::MakeTempFolder() + "/SailDB.DAT";
    // These two bytes do not form a valid file.
    WriteBytes(path, {0x13, 0x20});
    MessageBoxRecorder boxes;
    SailorDatabaseModel model;
    model.Load(path);
    const std::string target = riz::test::MakeTempFolder() + "/Neu/SailDB.DAT";
    // The target lies in a folder that does not exist yet. Because the damaged file was read from
    // another path, no backup is written beside the target.
    ASSERT_TRUE(model.Save(target)); // its folder is created
    EXPECT_FALSE(fs::exists(target + ".bak"));
    EXPECT_TRUE(fs::exists(target));
}

TEST(SailorDatabaseModel, FailedSaveShowsTheMessageAndKeepsTheOldFile) {
    const std::string folder = riz::test::MakeTempFolder();
    const std::string path = folder + "/SailDB.DAT";
    SailorDatabaseModel model = ModelWith({"ALT"});
    model.Save(path);
    const std::string old = ReadText(path);
    // A 200-character name makes the new content larger than the old file.
    model.StoreRecord(model.AddNew(), [] {
        CSailorDB record;
        record.m_strName = std::string(200, 'N');
        return record;
    }());

    // The file may hold fewer bytes than the new content: writing fails
    // whoever runs the test.
    MessageBoxRecorder boxes;
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    // Capping the file size just above the old size makes the write fail even for a user who may
    // write anywhere. SIGXFSZ is ignored, so going past the cap fails the write call instead of
    // ending the process. Both the limit and the handler are restored right after Save, before any
    // check can stop the test.
    small.rlim_cur = old.size() + 10;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool saved = model.Save(path);
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadText(path), old);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].icon, riz::MsgIcon::Stop);
    // rfind with start position 0 can only match at the beginning, so this checks the start of the
    // message. The error detail that follows may vary.
    EXPECT_EQ(boxes.Shown()[0].text.rfind("Die Seglerdatenbank konnte nicht gespeichert werden."
                                          "\n\nDatei:\t" +
                                              path + "\nFehler:\t",
                                          0),
              0u);
    // Only SailDB.DAT is left in the folder, so the failed save leaves no other file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST(SailorDatabaseModel, SaveIntoAReadOnlyFolderFails) {
    const std::string folder = riz::test::MakeTempFolder();
    const std::string path = folder + "/SailDB.DAT";
    SailorDatabaseModel model = ModelWith({"ALT"});
    model.Save(path);
    const std::string old = ReadText(path);
    chmod(folder.c_str(), 0555);
    // Some users, root for example, can still write into a 0555 folder; the test is skipped for
    // them. Permissions are restored before any exit so that the folder can be cleaned up.
    if (access(folder.c_str(), W_OK) == 0) {
        chmod(folder.c_str(), 0755);
        GTEST_SKIP() << "this user writes into read-only folders";
    }
    MessageBoxRecorder boxes;
    model.AddNew();
    EXPECT_FALSE(model.Save(path));
    chmod(folder.c_str(), 0755);
    EXPECT_EQ(ReadText(path), old);
    EXPECT_EQ(boxes.Shown().size(), 1u);
}

TEST(SailorDatabaseModel, UnreadableFileIsToldAndNotSavedOver) {
    const std::string path = riz::test::MakeTempFolder() + "/SailDB.DAT";
    // A folder at the file's path exists but cannot be read as the file, so Load shows a box. Save
    // then refuses to write over it, and the folder stays.
    fs::create_directory(path); // exists, but cannot be read as a file
    MessageBoxRecorder boxes;
    SailorDatabaseModel model;
    model.Load(path);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_NE(boxes.Shown()[0].text.find("konnte nicht gelesen werden"), std::string::npos);
    EXPECT_FALSE(model.Save(path));
    EXPECT_TRUE(fs::is_directory(path));
}

TEST(SailorDatabaseModel, NewReusesTheRecordWithoutNames) {
    SailorDatabaseModel model = ModelWith({"B", "A"});
    // New appends an empty row after the two records and drops the sort order. A second New reuses
    // that row instead of adding another, so there are still three records.
    const int row = model.AddNew();
    EXPECT_EQ(row, 2);
    EXPECT_EQ(model.GetSortColumn(), SailorDatabaseModel::kUnsorted);
    EXPECT_EQ(model.AddNew(), row);
    EXPECT_EQ(model.GetRecords().GetCount(), 3);
    EXPECT_EQ(model.GetRecord(row)->m_strName, "");
}

TEST(SailorDatabaseModel, DeleteSelectsTheRowAtTheSameIndexOrTheOneBefore) {
    SailorDatabaseModel model = ModelWith({"A", "B", "C"});
    // The return value is the row to select: the same index while a row is there, else the one
    // before. An empty list gives -1, and deleting from it again also gives -1.
    EXPECT_EQ(model.DeleteRow(1), 1);
    EXPECT_EQ(RowNames(model), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(model.DeleteRow(1), 0);
    EXPECT_EQ(model.DeleteRow(0), -1);
    EXPECT_EQ(model.DeleteRow(0), -1);
    EXPECT_EQ(model.GetRecords().GetCount(), 0);
}

TEST(SailorDatabaseModel, StoringARecordSortsByNameInWindows1252Order) {
    SailorDatabaseModel model = ModelWith({"adam", "Zeller", "Meier", "Meier"});
    // Byte order of the code page: capitals first, Ä after Z.
    EXPECT_EQ(RowNames(model), (std::vector<std::string>{"Meier", "Meier", "Zeller", "adam"}));
    const CSailorDB* zeller = model.GetRecord(2);
    CSailorDB values = *zeller;
    values.m_strName = "Ärger";
    // In Windows-1252, Ä's byte lies above every ASCII letter, so "Ärger" moves to the end.
    // StoreRecord returns its new row, 3, and the record object is the same one, only moved.
    EXPECT_EQ(model.StoreRecord(2, values), 3);
    EXPECT_EQ(RowNames(model), (std::vector<std::string>{"Meier", "Meier", "adam", "Ärger"}));
    EXPECT_EQ(model.GetRecord(3), zeller);

    // An equal name goes where a stable sort puts it.
    const CSailorDB* second = model.GetRecord(1);
    values = *second;
    values.m_strVorname = "y";
    // A record whose name equals its neighbour's stays at its row when another field changes.
    EXPECT_EQ(model.StoreRecord(1, values), 1);

    // Sorted by another column, a change sorts by Name again.
    model.Sort(2);
    values = *model.GetRecord(0);
    model.StoreRecord(0, values);
    EXPECT_EQ(model.GetSortColumn(), 0);
    EXPECT_EQ(RowNames(model), (std::vector<std::string>{"Meier", "Meier", "adam", "Ärger"}));

    // After "Neu" the new row stays last until a field of it changes.
    const int added = model.AddNew();
    values = CSailorDB{};
    values.m_strName = "B";
    EXPECT_EQ(model.StoreRecord(added, values), 0);
}

// Sorting by a column whose texts share a long start, differ only after
// eight more bytes, end early, hold umlauts or stand twice: code page order,
// equal texts in their previous order.
TEST(SailorDatabaseModel, SortingByClubFollowsTheCodePageOrder) {
    SailorDatabaseModel model = ModelWith({"A", "B", "C", "D", "E", "F", "G"});
    const char* clubs[] = {"Modellsegelclub Seestadt 2",
                           "Modellsegelclub Seestadt 10",
                           "Modellsegelclub Ölsee",
                           "Modellsegelclub Seestadt",
                           "Modellsegelclub Zell",
                           "Modellsegelclub Seestadt 2",
                           "Modellsegelclub "};
    for (int row = 0; row < 7; ++row) {
        CSailorDB values = *model.GetRecord(row);
        values.m_strClub = clubs[row];
        model.StoreRecord(row, values);
    }
    // Column 3 is the club. A shorter text with the same start comes first. "Seestadt 10" comes
    // before "Seestadt 2" because '1' < '2'. The two equal clubs keep A before F, and Ö's byte
    // places "Ölsee" last.
    model.Sort(3);
    std::vector<std::string> order;
    for (int row = 0; row < model.GetRowCount(); ++row)
        order.push_back(model.GetRecord(row)->m_strName + ":" + model.GetRecord(row)->m_strClub);
    EXPECT_EQ(order, (std::vector<std::string>{
                         "G:Modellsegelclub ", "D:Modellsegelclub Seestadt",
                         "B:Modellsegelclub Seestadt 10", "A:Modellsegelclub Seestadt 2",
                         "F:Modellsegelclub Seestadt 2", "E:Modellsegelclub Zell",
                         "C:Modellsegelclub Ölsee"}));
}

TEST(SailorDatabaseModel, ClubsAppearOnceIgnoringCase) {
    SailorDatabaseModel model = ModelWith({"A", "B", "C", "D"});
    const char* clubs[] = {"MSC Ölsee", "msc ölsee", "", "Aachen"};
    for (int row = 0; row < 4; ++row) {
        CSailorDB values = *model.GetRecord(row);
        values.m_strClub = clubs[row];
        model.StoreRecord(row, values);
    }
    // Clubs are merged regardless of case, umlauts included, and the first spelling is kept. The
    // empty club is left out, and the list is sorted.
    EXPECT_EQ(model.GetClubs(), (std::vector<std::string>{"Aachen", "MSC Ölsee"}));
}

TEST(SailorDatabaseModel, TakingInTheRegattaSailorsSortsTheRows) {
    SailorDatabaseModel model = ModelWith({"ZELLER"});
    CSailorList sailors;
    auto sailor = std::make_unique<CSailor>();
    sailor->m_strName = "Adam";
    sailor->m_strVorname = "x";
    sailors.AddSailor(std::move(sailor));
    model.AddRegattaSailors(sailors);
    // A sailor taken in from the regatta is stored with the name in capitals and sorted among the
    // rows.
    EXPECT_EQ(RowNames(model), (std::vector<std::string>{"ADAM", "ZELLER"}));
}

TEST(SailorDatabaseModel, CharactersTheFileCannotHoldAreToldAfterSaving) {
    SailorDatabaseModel model = ModelWith({"A"});
    CSailorDB values = *model.GetRecord(0);
    // Ł has no byte in Windows-1252. Saving still succeeds, then shows one Information box.
    values.m_strVorname = "Łucja";
    model.StoreRecord(0, values);
    MessageBoxRecorder boxes;
    ASSERT_TRUE(model.Save(riz::test::MakeTempFolder() + "/SailDB.DAT"));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].icon, riz::MsgIcon::Information);
}

// Sorting again by a column places the rows by what it learnt sorting by it
// before; every change in between must count. After each step of a random
// mix of sorts, changes, new and deleted rows, a sort must give the order a
// stable sort of the shown rows by the code page's comparison gives.
TEST(SailorDatabaseModel, SortingAgainFollowsEveryChange) {
    std::vector<std::string> names;
    // Forty records share only 13 names, so many rows compare equal and the order has to be
    // stable.
    for (int i = 0; i < 40; ++i)
        names.push_back("N" + std::to_string(i % 13));
    SailorDatabaseModel model = ModelWith(names);
    // The texts include the empty text, case variants, umlauts and a trailing space, the cases
    // where code page order is easy to get wrong.
    const char* texts[] = {"", "Ölsee", "MSC", "msc", "Zell", "Aachen", "Äbersee", "MSC "};
    // A fixed seed gives the same sequence on every run, so a failing step can be repeated.
    std::mt19937 random(20261213);
    const auto text = [&] { return texts[random() % std::size(texts)]; };
    // Column numbers 0 to 3 stand for name, first name, sail number and club, the same numbering
    // Sort uses.
    const auto column = [](const CSailorDB& record, int c) -> const std::string& {
        return c == 0   ? record.m_strName
               : c == 1 ? record.m_strVorname
               : c == 2 ? record.m_strSailNo
                        : record.m_strClub;
    };
    for (int step = 0; step < 400; ++step) {
        SCOPED_TRACE(step);
        switch (random() % 4) {
        case 0: { // a field changes
            // The row count never reaches zero here, because rows are deleted only while more than
            // 20 remain, so the modulo is well defined.
            const int row = static_cast<int>(random() % static_cast<unsigned>(model.GetRowCount()));
            CSailorDB values = *model.GetRecord(row);
            (random() % 2 ? values.m_strClub : values.m_strSailNo) = text();
            if (random() % 3 == 0)
                values.m_strVorname = text();
            model.StoreRecord(row, values);
            break;
        }
        case 1:
            // A new row stays last until it is stored, so GetRowCount() - 1 is the row New made or
            // reused.
            if (model.AddNew() >= 0 && random() % 2) {
                CSailorDB values;
                values.m_strName = text();
                values.m_strClub = text();
                model.StoreRecord(model.GetRowCount() - 1, values);
            }
            break;
        case 2:
            if (model.GetRowCount() > 20)
                model.DeleteRow(static_cast<int>(random() % 7));
            break;
        default:
            // Step 3 changes nothing, so a sort sometimes follows straight after the previous one.
            break;
        }
        const int by = static_cast<int>(random() % 4);
        // The expected order starts from the rows as shown before this sort, because equal texts
        // must keep that order.
        std::vector<const CSailorDB*> expected;
        for (int row = 0; row < model.GetRowCount(); ++row)
            expected.push_back(model.GetRecord(row));
        std::stable_sort(expected.begin(), expected.end(), [&](const auto* a, const auto* b) {
            return riz::win1252::Compare(column(*a, by), column(*b, by)) < 0;
        });
        model.Sort(by);
        std::vector<const CSailorDB*> sorted;
        for (int row = 0; row < model.GetRowCount(); ++row)
            sorted.push_back(model.GetRecord(row));
        // Pointers are compared, so rows with equal text must also come out in the expected order.
        ASSERT_EQ(sorted, expected) << "sorted by column " << by;
    }
}
