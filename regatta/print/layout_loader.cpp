/*
 * Resolves each print kind's layout name against the layout folder and loads it through a
 * one-entry cache per kind. Load stamps the file and returns the kept layout when path, size and
 * nanosecond modification time match the last read. Otherwise it calls ReadFile, which reads the
 * bytes and parses them through an archive. The stamp is taken again after reading, and only a
 * file that did not change in between is kept.
 */
#include "regatta/print/layout_loader.h"

#include "layout/form_element_list.h"
#include "layout/layout_file.h"
#include "platform/archive.h"
#include "platform/errors.h"
#include "platform/folders.h"
#include "platform/message_box.h"
#include "regatta/res/rizazaz_strings.h"

#include <sys/stat.h>

namespace {

bool IsRelativePath(const std::string& path) {
    return path.empty() || path.front() != '/';
}

void ShowStop(const std::string& text) {
    riz::ShowMessageBox(text, riz::MsgButtons::Ok, riz::MsgIcon::Stop);
}

} // namespace

LayoutFileLoader::LayoutFileLoader(const RizazazSettings& settings, std::string layoutFolder)
    : m_settings(settings), m_strLayoutFolder(std::move(layoutFolder)) {}

std::string LayoutFileLoader::ResolveName(const std::string& name) const {
    // An empty name stays empty so callers can tell that no layout is set; IsRelativePath alone
    // would put the folder in front of it.
    if (name.empty())
        return name;
    return IsRelativePath(name) ? m_strLayoutFolder + name : name;
}

std::string LayoutFileLoader::GetLayoutFile(PrintLayout kind) const {
    return ResolveName(m_settings.GetLayoutName(kind));
}

bool LayoutFileLoader::ReadStamp(const std::string& path, FileStamp& stamp) {
    struct stat info;
    if (stat(path.c_str(), &info) != 0)
        return false;
    stamp.path = path;
    stamp.size = static_cast<std::uint64_t>(info.st_size);
    // Seconds and nanoseconds are joined into one count: 10 s and 5 ns give 10000000005.
    stamp.modifiedNs =
        static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
    return true;
}

std::shared_ptr<CFormElementPtrList> LayoutFileLoader::Load(PrintLayout kind, bool showErrors) {
    const std::string path = ResolveName(m_settings.GetLayoutName(kind));
    if (path.empty()) {
        if (showErrors)
            ShowStop(LoadRizazazString(IDS_NO_LAYOUT));
        return nullptr;
    }
    // The entry is indexed by the kind's value; m_parsed holds one entry for each kind in
    // kAllPrintLayouts.
    Parsed& parsed = m_parsed[static_cast<std::size_t>(kind)];
    FileStamp before;
    const bool known = ReadStamp(path, before);
    if (known && parsed.layout && parsed.stamp == before)
        return parsed.layout;

    // Clearing first means a failed read leaves nothing cached, so the next Load tries the file
    // again. A file whose stamp could not be taken is still read but never kept.
    parsed = {};
    std::shared_ptr<CFormElementPtrList> layout = ReadFile(path, showErrors);
    // A file that changed while it was read is read again next time.
    FileStamp after;
    if (layout && known && ReadStamp(path, after) && after == before)
        parsed = {before, layout};
    return layout;
}

std::shared_ptr<CFormElementPtrList> LayoutFileLoader::ReadFile(const std::string& path,
                                                                bool showErrors) {
    std::vector<std::uint8_t> bytes;
    // Every attempt is counted, including reads and parses that fail.
    ++m_nFileReads;
    try {
        bytes = riz::ReadWholeFile(path, kMaxLayoutFileBytes);
    } catch (const riz::FileError&) {
        if (showErrors)
            ShowStop("Das Drucklayout\n" + path + "\nkann nicht gelesen werden.");
        return nullptr;
    }
    auto layout = std::make_shared<CFormElementPtrList>();
    try {
        riz::Archive archive = riz::Archive::ForLoading(bytes);
        layout->SerializeLayout(archive);
        return layout;
    } catch (const riz::UserAbort&) {
        return nullptr; // the reader has told the user already
    } catch (const std::exception& error) {
        if (showErrors)
            ShowStop(riz::FormatExceptionText(error));
        return nullptr;
    }
}
