// The editor's hook into the layout file: texts and table-column texts that
// are exactly a placeholder code are shown under the user's translation and
// stored as the code. The editor installs its code table here; without one
// (or with an empty table) every text is stored and read unchanged. Only the
// editor's build has the hook; the scoring program stores texts as they are.
#pragma once

#include "layout/layout_build.h"

#if RIZ_LAYOUT_EDITOR

#include <string>
#include <vector>

class CodeTranslation {
public:
    virtual ~CodeTranslation() = default;
    // The code whose translation is exactly `text`, else `text` unchanged.
    virtual std::string TranslationToCode(const std::string& text) const = 0;
    // The translation of the code that is exactly `text`, else `text` unchanged.
    virtual std::string CodeToTranslation(const std::string& text) const = 0;
    // The translations of the codes offered for table columns, in table
    // order: the suggestions for a column's name.
    virtual std::vector<std::string> ColumnCodeTranslations() const = 0;
};

// Installs the table the layout file uses (not owned; null removes it) and
// returns the one it replaces.
const CodeTranslation* SetCodeTranslation(const CodeTranslation* table);
// The installed table, null for none.
const CodeTranslation* GetCodeTranslation();

#endif
