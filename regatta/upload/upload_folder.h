// The folders the upload writes its files into: one per run, inside the
// user's private temporary folder (riz::GetPrivateTempFolder), so a run that
// was given up never shares a file with the next one. The files of the last
// run stay for the user to look at; older runs' folders are removed when a
// new run begins. Window-free.
#pragma once

#include <string>

// Creates the folder of a new run (mode 0700) after removing the folders of
// earlier runs. Ends without '/'; empty when no folder can be made.
std::string CreateUploadRunFolder();
