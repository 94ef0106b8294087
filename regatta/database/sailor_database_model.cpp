#include "regatta/database/sailor_database_model.h"

#include "platform/errors.h"
#include "platform/folders.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/string_table.h"
#include "platform/win1252.h"
#include "regatta/database/sailor_transfer.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <unordered_set>

namespace {

const char kSaveFailed[] = "Die Seglerdatenbank konnte nicht gespeichert werden.";
const char kDamaged[] = "Die Seglerdatenbank ist beschädigt. Die Segler bis zur beschädigten "
                        "Stelle wurden gelesen.";
const char kUnreadable[] = "Die Seglerdatenbank konnte nicht gelesen werden.";
const char kKeptAsBackup[] = "Vor dem nächsten Speichern wird die Datei als \"%s\" aufbewahrt.";
const char kTextsReplaced[] = "Zeichen, die die Seglerdatenbank nicht speichern kann, wurden "
                              "durch \"?\" ersetzt.";

const std::string& ColumnText(const CSailorDB& record, int column) {
    switch (column) {
    case 1:
        return record.m_strVorname;
    case 2:
        return record.m_strSailNo;
    case 3:
        return record.m_strClub;
    default:
        return record.m_strName;
    }
}

// riz::win1252::Compare, answered from the bytes where the texts first
// differ when that is ASCII: an ASCII byte is a whole character of the same
// rank in both encodings and ranks below every other character. Sorting
// large databases spends most of its time here.
int CompareText(std::string_view a, std::string_view b) {
    const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    if (ia == a.end() || ib == b.end())
        return ia == a.end() ? (ib == b.end() ? 0 : -1) : 1;
    const auto ca = static_cast<unsigned char>(*ia), cb = static_cast<unsigned char>(*ib);
    if (ca < 0x80 || cb < 0x80)
        return ca < cb ? -1 : 1;
    return riz::win1252::Compare(a, b);
}

bool RecordLess(const CSailorDB* a, const CSailorDB* b, int column) {
    return CompareText(ColumnText(*a, column), ColumnText(*b, column)) < 0;
}

std::string ReplaceFirst(std::string text, std::string_view placeholder, std::string_view value) {
    if (const auto pos = text.find(placeholder); pos != std::string::npos)
        text.replace(pos, placeholder.size(), value);
    return text;
}

void ShowSaveFailed(const std::string& path, const std::exception& error) {
    riz::ShowMessageBox(riz::LoadStringWithDefault(IDS_SAILDB_SAVE_FAILED, kSaveFailed) +
                            "\n\nDatei:\t" + path + "\nFehler:\t" + riz::FormatExceptionText(error),
                        riz::MsgButtons::Ok, riz::MsgIcon::Stop);
}

} // namespace

void SailorDatabaseModel::Load(const std::string& path) {
    m_records.DeleteAll();
    m_damagedPath.clear();
    std::string problem;
    try {
        const std::vector<std::uint8_t> bytes = riz::ReadWholeFile(path, kMaxFileBytes);
        if (!m_records.Read(bytes))
            problem =
                riz::LoadStringWithDefault(IDS_SAILDB_DAMAGED, kDamaged) + "\n\nDatei:\t" + path;
    } catch (const riz::FileError& error) {
        if (error.OsError() != ENOENT)
            problem = riz::LoadStringWithDefault(IDS_SAILDB_UNREADABLE, kUnreadable) +
                      "\n\nDatei:\t" + path + "\nFehler:\t" + riz::FormatExceptionText(error);
    }
    ResetRows();
    if (problem.empty())
        return;
    // Saving would replace the file: it is kept aside first, so the records
    // after the damage can still be recovered.
    m_damagedPath = path;
    const std::string backup = riz::GetFileNameFromPath(path) + ".bak";
    riz::ShowMessageBox(
        problem + "\n\n" +
            ReplaceFirst(riz::LoadStringWithDefault(IDS_SAILDB_KEPT_AS_BACKUP, kKeptAsBackup), "%s",
                         backup),
        riz::MsgButtons::Ok, riz::MsgIcon::Exclamation);
}

bool SailorDatabaseModel::KeepBackup(const std::string& path) {
    const std::string backup = path + ".bak";
    std::error_code error;
    std::filesystem::copy_file(path, backup, std::filesystem::copy_options::overwrite_existing,
                               error);
    if (!error || error == std::errc::no_such_file_or_directory)
        return true;
    ShowSaveFailed(path, riz::FileError(backup, error.value(),
                                        "Die Sicherungskopie konnte nicht angelegt werden."));
    return false;
}

bool SailorDatabaseModel::Save(const std::string& path) {
    std::error_code ignored;
    std::filesystem::create_directory(riz::GetFolderFromPath(path), ignored);
    if (path == m_damagedPath && !KeepBackup(path))
        return false;
    const bool allFit = m_records.AllTextsFit();
    try {
        riz::WriteFileAtomically(path, m_records.Write());
    } catch (const riz::FileError& error) {
        ShowSaveFailed(path, error);
        return false;
    }
    m_damagedPath.clear();
    if (!allFit)
        riz::ShowMessageBox(riz::LoadStringWithDefault(IDS_SAILDB_TEXTS_REPLACED, kTextsReplaced),
                            riz::MsgButtons::Ok, riz::MsgIcon::Information);
    return true;
}

void SailorDatabaseModel::ResetRows() {
    m_entries.assign(m_records.begin(), m_records.end());
    for (auto& ranks : m_ranks)
        ranks.assign(m_entries.size(), 0);
    m_ranked.fill(false);
    m_rows.resize(m_entries.size());
    for (std::size_t entry = 0; entry < m_rows.size(); ++entry)
        m_rows[entry] = static_cast<std::uint32_t>(entry);
    Sort(0);
}

CSailorDB* SailorDatabaseModel::GetRecord(int row) const {
    if (row < 0 || row >= GetRowCount())
        return nullptr;
    return m_entries[m_rows[static_cast<std::size_t>(row)]];
}

int SailorDatabaseModel::FindRow(const CSailorDB* record) const {
    const auto it = std::find_if(m_rows.begin(), m_rows.end(),
                                 [&](std::uint32_t entry) { return m_entries[entry] == record; });
    return it == m_rows.end() ? -1 : static_cast<int>(it - m_rows.begin());
}

std::array<std::string, SailorDatabaseModel::kColumns>
SailorDatabaseModel::GetRowTexts(const CSailorDB& record) {
    return {record.m_strName, record.m_strVorname, record.m_strSailNo, record.m_strClub};
}

void SailorDatabaseModel::RankColumn(int column) {
    // Each text is decoded once into a key of plain bytes, side by side with
    // the others. Eight key bytes from where the keys first differ (clubs
    // share long starts) sit in the key itself, so that most comparisons
    // compare two numbers and only equal starts compare the keys.
    struct Key {
        std::uint64_t head;
        std::size_t offset;
        std::size_t length;
        std::uint32_t entry;
    };
    std::string texts;
    std::vector<Key> keys;
    keys.reserve(m_rows.size());
    for (std::uint32_t entry : m_rows) {
        const std::size_t offset = texts.size();
        riz::win1252::AppendCompareKey(texts, ColumnText(*m_entries[entry], column));
        keys.push_back({0, offset, texts.size() - offset, entry});
    }
    const auto view = [&texts](const Key& key) {
        return std::string_view(texts).substr(key.offset, key.length);
    };
    // The start that all keys share.
    std::size_t shared = keys.empty() ? 0 : keys.front().length;
    for (const Key& key : keys) {
        const std::string_view first = view(keys.front()), text = view(key);
        std::size_t same = 0;
        while (same < shared && same < text.size() && first[same] == text[same])
            ++same;
        shared = same;
    }
    for (Key& key : keys) {
        const std::string_view text = view(key);
        // Most significant first, zeros after the end: the numbers order as
        // the bytes do, and a key that ends early comes first.
        for (std::size_t i = 0; i < 8; ++i) {
            const std::size_t at = shared + i;
            key.head = key.head << 8 |
                       (at < text.size() ? static_cast<std::uint8_t>(text[at]) : std::uint8_t{0});
        }
    }
    std::sort(keys.begin(), keys.end(), [&view](const Key& a, const Key& b) {
        return a.head != b.head ? a.head < b.head : view(a) < view(b);
    });
    std::uint32_t rank = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i > 0 && (keys[i].head != keys[i - 1].head || view(keys[i]) != view(keys[i - 1])))
            ++rank;
        m_ranks[static_cast<std::size_t>(column)][keys[i].entry] = rank;
    }
    m_rankCount[static_cast<std::size_t>(column)] = rank + 1;
    m_ranked[static_cast<std::size_t>(column)] = true;
}

void SailorDatabaseModel::Sort(int column) {
    m_sortColumn = std::clamp(column, 0, kColumns - 1);
    const auto c = static_cast<std::size_t>(m_sortColumn);
    if (!m_ranked[c])
        RankColumn(m_sortColumn);
    // Placed by rank, each rank's rows in their present order: a stable sort.
    const std::vector<std::uint32_t>& ranks = m_ranks[c];
    m_rankStarts.assign(m_rankCount[c] + 1, 0);
    for (std::uint32_t entry : m_rows)
        ++m_rankStarts[ranks[entry] + 1];
    for (std::size_t rank = 1; rank < m_rankStarts.size(); ++rank)
        m_rankStarts[rank] += m_rankStarts[rank - 1];
    m_sortedRows.resize(m_rows.size());
    for (std::uint32_t entry : m_rows)
        m_sortedRows[m_rankStarts[ranks[entry]]++] = entry;
    m_rows.swap(m_sortedRows);
}

int SailorDatabaseModel::AddNew() {
    // The list refuses a second record without names: offer the first one.
    const int blank = m_records.FindByName("", "");
    if (blank >= 0)
        return FindRow(m_records.GetAt(blank));
    const auto entry = static_cast<std::uint32_t>(m_entries.size());
    m_entries.push_back(m_records.AddUnique(std::make_unique<CSailorDB>()));
    for (auto& ranks : m_ranks)
        ranks.push_back(0);
    m_rows.push_back(entry);
    m_ranked.fill(false);     // the new entry has no ranks yet
    m_sortColumn = kUnsorted; // the new row stays at the end until a field changes
    return GetRowCount() - 1;
}

int SailorDatabaseModel::DeleteRow(int row) {
    const CSailorDB* record = GetRecord(row);
    if (!record)
        return -1;
    // The other entries keep their order in every column: their ranks stay.
    // This one's record is gone; the entry is no row any more.
    m_entries[m_rows[static_cast<std::size_t>(row)]] = nullptr;
    m_rows.erase(m_rows.begin() + row);
    m_records.Remove(m_records.IndexOf(record));
    return std::min(row, GetRowCount() - 1);
}

int SailorDatabaseModel::StoreRecord(int row, const CSailorDB& values) {
    CSailorDB* record = GetRecord(row);
    if (!record)
        return -1;
    for (int column = 0; column < kColumns; ++column)
        if (ColumnText(*record, column) != ColumnText(values, column))
            m_ranked[static_cast<std::size_t>(column)] = false;
    *record = values;
    if (m_sortColumn != 0) {
        Sort(0); // sorted otherwise, or not at all
        return FindRow(record);
    }
    // The other rows are still in order: the record goes where a stable
    // sort would put it, behind the equal names that stood before it.
    const std::uint32_t moved = m_rows[static_cast<std::size_t>(row)];
    m_rows.erase(m_rows.begin() + row);
    const auto less = [this](std::uint32_t a, std::uint32_t b) {
        return RecordLess(m_entries[a], m_entries[b], 0);
    };
    const auto equal = std::equal_range(m_rows.begin(), m_rows.end(), moved, less);
    const auto firstEqual = equal.first - m_rows.begin();
    const auto place =
        firstEqual + std::clamp<std::ptrdiff_t>(row - firstEqual, 0, equal.second - equal.first);
    m_rows.insert(m_rows.begin() + place, moved);
    return static_cast<int>(place);
}

void SailorDatabaseModel::AddRegattaSailors(const CSailorList& sailors) {
    ::AddRegattaSailors(m_records, sailors);
    ResetRows();
}

std::vector<std::string> SailorDatabaseModel::GetClubs() const {
    // Each club once, spelled as its first record spells it; a federation
    // has far fewer clubs than sailors, so only the clubs are sorted.
    std::vector<std::string> clubs;
    std::unordered_set<std::string> seen;
    for (const auto& record : m_records)
        if (!record->m_strClub.empty() &&
            seen.insert(riz::win1252::MakeUpper(record->m_strClub)).second)
            clubs.push_back(record->m_strClub);
    std::sort(clubs.begin(), clubs.end(), [](const std::string& a, const std::string& b) {
        return riz::win1252::CompareNoCase(a, b) < 0;
    });
    return clubs;
}
