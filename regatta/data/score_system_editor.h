// The dialogs through which a scoring system is set up. The regatta core
// declares this interface and takes it as a parameter where a system is set
// up (CRegatta::Start, ChangeGroups); the dialog library implements it and
// the program hands its one editor to every document. Tests hand in one that
// applies values and answers OK or Cancel.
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
