// The layouts bundled with Rizazaz (examples/Layout/<key>.rep), built with
// the layout library itself: a heading of the regatta's values and, for the
// table prints, a table of the codes that the prints fill per sailor.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class CFormElementPtrList;

// The keys of section "Layout" that have a bundled layout.
std::vector<std::string> BundledLayoutKeys();

// Builds the bundled layout of a key into an empty layout.
void BuildDefaultLayout(std::string_view key, CFormElementPtrList& layout);

// Writes a layout file (throws riz::FileError).
void WriteLayoutFile(CFormElementPtrList& layout, const std::string& path);
