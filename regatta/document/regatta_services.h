// The services a regatta document and its commands use: the program's
// settings, the scoring systems' dialogs, the automatic prints and the live
// upload. The application owns them and hands the bundle to each document
// when it is created; the document passes it on to its commands and result
// entry. Tests build the bundle from recorders. Window-free.
#pragma once

class AutomaticPrints;
class CRegatta;
class DocumentSteps;
class LiveUpload;
class RizazazSettings;
class ScoreSystemEditor;

// References only: every service must outlive the documents it was handed to.
struct RegattaServices {
    RizazazSettings& settings;
    ScoreSystemEditor& scoreSystemEditor;
    AutomaticPrints& prints;
    LiveUpload& upload;
};

// The end of every command that changed `regatta`: saved when AutoSave is
// set, then uploaded when AutoUpdate is set. A cancelled or failed save
// leaves the document modified; the upload follows all the same.
void SaveAndUploadAsSet(DocumentSteps& steps, const RegattaServices& services,
                        const CRegatta& regatta);
