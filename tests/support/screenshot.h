// Screenshots of windows under test, checked before they are kept: the
// window is mapped, the X server shows it whole at its size, and it is not
// one flat colour. The pictures go to <build>/screenshots for people to
// look at.
#pragma once

#include <string>

class wxWindow;

namespace riz::test {

// Waits until the window is mapped and painted, reads it back from the X
// server with ImageMagick's `import` (GTK 3 cannot blit the screen into a
// bitmap: that gives stale content), saves it as screenshots/<fileName> and
// checks the picture.
void ExpectShownAndSave(wxWindow& window, const std::string& fileName);

} // namespace riz::test
