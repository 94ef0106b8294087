/*
 * Turns a regatta plus its window states into file bytes and back. A file is the version word,
 * then the regatta, then a window count and, from version 8217 on, one mode/group/race triple per
 * window. Load refuses versions newer than this program and versions older than the oldest one it
 * reads. It stops early for files that predate the window count or the view states.
 */
#include "regatta/document/regatta_file.h"

#include "platform/archive.h"
#include "platform/folders.h"
#include "regatta/data/file_version.h"
#include "regatta/res/rizazaz_strings.h"

#include <algorithm>

namespace {

constexpr std::int32_t kFirstVersionWithViewStates = 8217;
// Three 32-bit values per view state.
constexpr std::size_t kViewStateBytes = 12;

const char* const kNotRegattaFileText =
    "Diese Datei ist keine Regatta-Datei oder wurde mit einer zu alten\n"
    "Programversion erstellt und kann nicht gelesen werden!";

} // namespace

std::vector<std::uint8_t> RegattaFile::Store(CRegatta& regatta,
                                             std::span<const RegattaViewState> viewStates) {
    riz::Archive ar = riz::Archive::ForStoring();
    ar.SetFileVersion(kRegattaFileVersion);
    ar << static_cast<std::int32_t>(kRegattaFileVersion);
    regatta.Store(ar);
    ar << static_cast<std::int32_t>(viewStates.size());
    for (const RegattaViewState& state : viewStates)
        ar << state.mode << state.group << state.race;
    return ar.TakeBytes();
}

bool RegattaFile::Write(const std::string& path, CRegatta& regatta,
                        std::span<const RegattaViewState> viewStates, std::string& error) {
    try {
        // Any std::exception from building or writing the bytes becomes the error text; nothing
        // propagates.
        riz::WriteFileAtomically(path, Store(regatta, viewStates));
        return true;
    } catch (const std::exception& e) {
        error = riz::FormatExceptionText(e);
        return false;
    }
}

RegattaFileContent RegattaFile::Load(std::span<const std::uint8_t> bytes,
                                     const RegattaSettings& settings) {
    // Shorter than the version word: nothing of ours.
    if (bytes.size() < sizeof(std::int32_t))
        throw RegattaFileRefused(kNotRegattaFileText);
    riz::Archive ar = riz::Archive::ForLoading(bytes);
    RegattaFileContent content;
    ar >> content.version;
    // The archive is told the file's version before the regatta reads itself, since the regatta's
    // layout depends on it.
    ar.SetFileVersion(content.version);
    if (content.version > kRegattaFileVersion)
        throw RegattaFileRefused(LoadRizazazString(IDS_NEWER_FILE_VERSION));
    // Older files hold nothing this program reads (and layouts and other
    // files land here too); opening them as an empty regatta would let the
    // next automatic save overwrite them.
    if (content.version < kOldestRegattaFileVersion)
        throw RegattaFileRefused(kNotRegattaFileText);

    content.regatta.Load(ar, settings);
    if (content.version < kFirstVersionWithWindowCount)
        return content;

    std::int32_t count = 0;
    ar >> count;
    // The count is capped for windowCount only; the states below use the raw count. A stored 20
    // gives windowCount 16 but reads 20 states, and -3 gives 0 and no states.
    content.windowCount = std::clamp(count, 0, kMaxReopenedWindows);
    if (content.version < kFirstVersionWithViewStates || count <= 0)
        return content;
    // Checked against the bytes left before resizing, so a damaged count cannot allocate a huge
    // vector. With 40 states, 480 bytes must remain; with fewer, the load throws.
    if (static_cast<std::uint64_t>(count) * kViewStateBytes > ar.Remaining())
        throw riz::ArchiveError(riz::ArchiveError::Cause::EndOfFile, "view states cut off");
    content.viewStates.resize(static_cast<std::size_t>(count));
    for (RegattaViewState& state : content.viewStates)
        ar >> state.mode >> state.group >> state.race;
    return content;
}
