// The layout library is compiled twice from the same sources: once for the
// layout editor and once for the scoring program. RIZ_LAYOUT_EDITOR is 1 in
// the editor's build and 0 in the scoring program's build; CMake sets it on
// each library target, so every file that includes a layout header sees it.
#pragma once

#if !defined(RIZ_LAYOUT_EDITOR)
#error "RIZ_LAYOUT_EDITOR must be defined (1 editor build, 0 scoring build)"
#endif
