/*
 * Reads and writes the three column widths of a list in a profile section, one fixed key per
 * column. When reading, each column falls back to its own default.
 */
#include "editor/core/list_column_widths.h"

#include "platform/profile.h"

namespace {

constexpr const char* kKeys[] = {"Col0", "Col1", "Col2"};

} // namespace

ListColumnWidths ReadListColumnWidths(const char* section, const ListColumnWidths& defaults) {
    ListColumnWidths widths{};
    for (std::size_t column = 0; column < widths.size(); ++column)
        widths[column] = riz::AppProfile().GetProfileInt(section, kKeys[column], defaults[column]);
    return widths;
}

void WriteListColumnWidths(const char* section, const ListColumnWidths& widths) {
    for (std::size_t column = 0; column < widths.size(); ++column)
        riz::AppProfile().WriteProfileInt(section, kKeys[column], widths[column]);
}
