// Rizazaz's print layouts by print kind: the file that section "Layout" names
// (absolute, or relative to the layout folder), read and parsed once and
// kept while that file stays the same, so a print reads each of its layouts
// from disk once however many parts and printouts it has. Prints and dialogs
// are handed a loader; none reaches for one. Window-free.
#pragma once

#include "regatta/settings/rizazaz_settings.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class CFormElementPtrList;

class LayoutLoader {
public:
    virtual ~LayoutLoader() = default;

    // The parsed layout of a print kind, shared with every later load of the
    // same file: callers print it and never change it. Null when no layout
    // is set or its file cannot be read; with `showErrors` the reason is
    // shown (a newer layout version has shown its own message already).
    virtual std::shared_ptr<CFormElementPtrList> Load(PrintLayout kind, bool showErrors) = 0;
};

class LayoutFileLoader : public LayoutLoader {
public:
    // `settings` names the files (not owned; must outlive this);
    // `layoutFolder` ends with '/'.
    LayoutFileLoader(const RizazazSettings& settings, std::string layoutFolder);

    // Reads the stored name once; the file again only when its path, size
    // or modification time (in nanoseconds) differ from the last read.
    std::shared_ptr<CFormElementPtrList> Load(PrintLayout kind, bool showErrors) override;

    // The file of a print kind's layout: an absolute name as it is, a
    // relative one in the layout folder; empty when none is set.
    std::string GetLayoutFile(PrintLayout kind) const;

    // How many times a layout file was read from disk.
    int GetFileReads() const { return m_nFileReads; }

private:
    // Identifies one state of a file on disk.
    struct FileStamp {
        std::string path;
        std::uint64_t size = 0;
        std::int64_t modifiedNs = 0;
        bool operator==(const FileStamp&) const = default;
    };
    struct Parsed {
        FileStamp stamp;
        std::shared_ptr<CFormElementPtrList> layout;
    };

    std::string ResolveName(const std::string& name) const;
    // False when the file cannot be looked at.
    static bool ReadStamp(const std::string& path, FileStamp& stamp);
    std::shared_ptr<CFormElementPtrList> ReadFile(const std::string& path, bool showErrors);

    const RizazazSettings& m_settings;
    std::string m_strLayoutFolder;
    std::array<Parsed, kAllPrintLayouts.size()> m_parsed;
    int m_nFileReads = 0;
};
