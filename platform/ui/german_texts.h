// The programs speak German whatever the desktop's language: wx's own texts
// come from wx's German catalogue, GTK's (file chooser, font, colour, page
// set-up and print dialogs) from its German gettext catalogue. Only the
// message category of the C locale changes, so numbers keep their '.'.
#pragma once

namespace riz {

// Called by each program's main once its application object exists and
// before wx and GTK start (it changes the environment, which is safe only
// while no other thread runs).
void UseGermanTexts();

} // namespace riz
