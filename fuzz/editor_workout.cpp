#include "editor/core/clipboard.h"
#include "editor/core/code_table.h"
#include "editor/core/code_translation_file.h"
#include "editor/core/report_doc.h"
#include "fuzz/workouts.h"

namespace workout {

namespace {

// Offers the same bytes on every paste, as another program's copy would.
class FixedClipboard : public IClipboard {
public:
    explicit FixedClipboard(Input bytes) : m_bytes(bytes.begin(), bytes.end()) {}
    bool HasLayoutData() override { return true; }
    bool SetLayoutData(std::vector<std::uint8_t>) override { return false; }
    std::optional<std::vector<std::uint8_t>> GetLayoutData() override { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes;
};

} // namespace

void TranslationFile(Input bytes) {
    CCodeTable table;
    if (!MergeTranslationRecords(table, bytes)) {
        CheckInputHandling(TranslationFileBytes(table) == TranslationFileBytes(CCodeTable()),
                           "a damaged translation file changed the table");
        return;
    }
    const std::vector<std::uint8_t> written = TranslationFileBytes(table);
    CCodeTable tableAgain;
    CheckInputHandling(MergeTranslationRecords(tableAgain, written),
                       "a written translation file does not read");
    CheckInputHandling(TranslationFileBytes(tableAgain) == written,
                       "a translation file read again writes other bytes");
}

void Paste(Input bytes) {
    FixedClipboard clipboard(bytes);
    CReportDoc document(clipboard);
    // Each paste lies a step further right and down: three reach the
    // offsets that overflow near the coordinate limits.
    for (int paste = 0; paste < 3; ++paste)
        document.PasteFromClipboard();
    document.OnEditUndo();
    document.OnEditRedo();
    document.OnEditDelete();
    document.OnEditUndo();
}

} // namespace workout
