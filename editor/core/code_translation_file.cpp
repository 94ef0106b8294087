/*
 * Reads and writes the code translation file. MergeTranslationRecords parses archive bytes into a
 * copy of the table and replaces the table only when every counted record was read, and
 * TranslationFileBytes writes the same layout back out. Loading at start-up tries the user's file
 * and falls back to the one beside the program. Saving creates the folder, then writes atomically
 * and reports failures as short German texts.
 */
#include "editor/core/code_translation_file.h"

#include "platform/archive.h"
#include "platform/errors.h"
#include "platform/folders.h"
#include "platform/paths.h"
#include "platform/win1252.h"

#include <cerrno>

namespace {

constexpr std::uint32_t kTranslationFileMagic = 1234;
// Three one-byte string lengths and the flags.
constexpr std::size_t kMinRecordBytes = 3 + 4;
// Far beyond 85 rows of long texts; a larger file is not a translation file.
constexpr std::size_t kMaxTranslationFileBytes = 16 * 1024 * 1024;
// The error texts keep at most this many characters.
constexpr std::size_t kMaxErrorChars = 255;

constexpr const char* kFileName = "Report.trn";

// Error texts are shortened to 255 characters, counted in Windows-1252, so they fit the messages
// they go into.
std::string ShortErrorText(const std::exception& e) {
    std::string text = riz::FormatExceptionText(e);
    riz::win1252::CutToCharacters(text, kMaxErrorChars);
    return text;
}

} // namespace

bool MergeTranslationRecords(CCodeTable& table, std::span<const std::uint8_t> bytes) {
    try {
        riz::Archive ar = riz::Archive::ForLoading(bytes);
        std::uint32_t magic = 0;
        std::int32_t count = 0;
        ar >> magic >> count;
        // A count of zero or below is a valid file with nothing in it, so the table stays as it
        // was and no fallback is tried.
        if (count <= 0)
            return true;
        // Each record needs at least 7 bytes, so 100 remaining bytes can hold at most 14 records.
        // A larger count is refused before the loop, and the cast to 64 bits is safe because count
        // is positive here.
        if (static_cast<std::uint64_t>(count) > ar.Remaining() / kMinRecordBytes)
            return false;
        // A damaged file changes nothing: the records go into a copy first.
        // Its memory is the table's, however many records the file counts.
        CCodeTable merged = table;
        // The record is reused for every iteration, and each read overwrites all four of its
        // fields.
        CCode record;
        for (std::int32_t i = 0; i < count; ++i) {
            std::uint32_t flags = 0;
            ar >> record.m_strCode >> record.m_strTranslation >> record.m_strExplanation >> flags;
            record.m_nFlags = static_cast<int>(flags);
            // An unknown code is skipped. A later record for the same code overwrites an earlier
            // one.
            merged.Merge(record);
        }
        // Reached only when every record was read, so the table is replaced by a complete result
        // or not at all.
        table = std::move(merged);
        return true;
    } catch (const riz::Error&) {
        return false;
    }
}

// The count is the full row count, followed by every row in table order, which is the layout
// MergeTranslationRecords reads.
std::vector<std::uint8_t> TranslationFileBytes(const CCodeTable& table) {
    riz::Archive ar = riz::Archive::ForStoring();
    ar << kTranslationFileMagic << static_cast<std::uint32_t>(table.size());
    for (const CCode& code : table.Codes())
        ar << code.m_strCode << code.m_strTranslation << code.m_strExplanation
           << static_cast<std::uint32_t>(code.m_nFlags);
    return ar.TakeBytes();
}

std::string GetTranslationsPath() {
    return riz::GetAppDataFolder("Plandor") + "/" + kFileName;
}

bool LoadTranslations(CCodeTable& table, const std::string& path) {
    try {
        // The read is capped at 16 MiB. A riz::Error from reading or opening the file gives false,
        // with the table untouched.
        return MergeTranslationRecords(table, riz::ReadWholeFile(path, kMaxTranslationFileBytes));
    } catch (const riz::Error&) {
        return false;
    }
}

void LoadTranslationsAtStart(CCodeTable& table) {
    // The fallback runs only when the user's file fails. A failed load leaves the table unchanged,
    // so the program's file merges into the same state.
    if (!LoadTranslations(table, GetTranslationsPath()))
        LoadTranslations(table, riz::GetProgramFilePath(kFileName, false));
}

bool WriteTranslations(const CCodeTable& table, const std::string& path, std::string& error) {
    try {
        riz::WriteFileAtomically(path, TranslationFileBytes(table));
        return true;
    } catch (const riz::Error& e) {
        error = ShortErrorText(e);
        return false;
    }
}

bool SaveTranslations(const CCodeTable& table, std::string& error) {
    const std::string path = GetTranslationsPath();
    const std::string folder = path.substr(0, path.rfind('/'));
    if (!riz::CreateFolders(folder)) {
        // errno is saved at once, because building the message below could change it.
        const int osError = errno;
        error = "Der Ordner " + folder + " konnte nicht angelegt werden (Fehler " +
                std::to_string(osError) + ").";
        return false;
    }
    return WriteTranslations(table, path, error);
}
