// Where the file dialogs that choose a picture (the picture dialog's "...",
// the property pane's file item) start.
#pragma once

#include "platform/folders.h"

#include <string>

// For the picture file `pictureFile` (may be empty) of the layout stored in
// `layoutPath` (empty while the layout has no file): the picture's folder
// while that exists, else the layout's folder, else where Rizazaz looks for
// its layouts (made when missing).
riz::FileDialogStart MakePictureDialogStart(const std::string& pictureFile,
                                            const std::string& layoutPath);
