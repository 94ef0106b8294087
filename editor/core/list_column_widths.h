// The widths of a dialog list's three columns, kept in the profile as
// "Col0", "Col1" and "Col2" of the dialog's own section.
#pragma once

#include <array>

using ListColumnWidths = std::array<int, 3>;

ListColumnWidths ReadListColumnWidths(const char* section, const ListColumnWidths& defaults);
void WriteListColumnWidths(const char* section, const ListColumnWidths& widths);
