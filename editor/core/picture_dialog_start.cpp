/*
 * Starts the picture file dialog from the picture file, the layout's folder and the application's
 * layout folder.
 */
#include "editor/core/picture_dialog_start.h"

#include "platform/paths.h"

riz::FileDialogStart MakePictureDialogStart(const std::string& pictureFile,
                                            const std::string& layoutPath) {
    return riz::MakeFileDialogStart(pictureFile, riz::GetFolderFromPath(layoutPath),
                                    riz::GetRizazazLayoutFolder());
}
