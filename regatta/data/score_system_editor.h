// The dialogs through which a scoring system is set up. The regatta core
// declares this interface and calls it from the systems' EditProperties and
// EditRunningGroups; the dialog library implements it and the program
// installs it. Tests install one that applies values and answers OK or
// Cancel.
#pragma once

class CRegatta;
class CScoreSystem;

class ScoreSystemEditor {
public:
    virtual ~ScoreSystemEditor() = default;
    // The system's properties dialog before the start (modal). The dialog
    // applies groups and sizes while it is open; true on OK.
    virtual bool EditProperties(CScoreSystem& system, CRegatta& regatta) = 0;
    // The groups dialog of a running regatta (modal); true on OK.
    virtual bool EditRunningGroups(CScoreSystem& system, CRegatta& regatta) = 0;
};

// The installed editor (not owned; it must outlive its use), or null. Without
// an editor every edit answers Cancel.
void SetScoreSystemEditor(ScoreSystemEditor* editor);
ScoreSystemEditor* GetScoreSystemEditor();
