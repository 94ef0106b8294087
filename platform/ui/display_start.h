// Opening the display without GTK's OpenGL probe. GDK asks the X server for
// GLX when it opens the display, which loads the GL driver (with Mesa's
// compiler): about half of a bare frame's start. The programs draw with
// cairo only, so they open the display with GL switched off.
#pragma once

#include <functional>

namespace riz {

// Runs `initialize` (wx's application initialisation, which opens the
// display) with GDK's GL off, unless the user set GDK_GL; the variable is
// restored afterwards, so programs started from ours do not inherit it.
bool InitializeWithoutGl(const std::function<bool()>& initialize);

} // namespace riz
