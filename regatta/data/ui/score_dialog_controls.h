// Pieces that the scoring-system dialogs share: loading their XRC
// resources, filling list boxes, radio-button
// groups, restoring a system on Cancel, and the point-scheme and discard
// controls of the three full properties dialogs.
#pragma once

#include "regatta/data/discards.h"

#include "platform/ui/xrc_dialog.h"

#include <wx/dialog.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class CScoreSystem;
class wxListBox;
class wxRadioButton;

namespace riz {

// Makes the dialogs' XRC resources and texts available (once per program).
void EnsureScoreSystemDialogResources();

// Loads the XRC dialog `name` of the scoring-system dialogs into `dialog`;
// throws std::logic_error when the resources lack it.
void LoadDialogResource(wxDialog* dialog, wxWindow* parent, const char* name);

// Replaces the list's items, then selects `selection` when it exists.
void FillListBox(wxListBox* list, const std::vector<std::string>& items,
                 int selection = wxNOT_FOUND);

// Index of the chosen button of a radio group, -1 when none is.
int GetRadioChoice(std::initializer_list<wxRadioButton*> group);
// Chooses button `choice` of the group; other values leave the group alone.
void SetRadioChoice(std::initializer_list<wxRadioButton*> group, int choice);

// Runs `restore` whenever the dialog is cancelled (button, Escape or close box).
void RestoreOnCancel(wxDialog* dialog, std::function<void()> restore);

// The point scheme and the discard table of a full properties dialog: reads
// them from the system, keeps a working copy of the table that "Streicher..."
// edits, and writes both into the system on OK.
class PointsAndDiscardsControls {
public:
    PointsAndDiscardsControls(wxDialog* dialog, const CScoreSystem& system);
    void ApplyTo(CScoreSystem& system) const;
    const CDiscardsArray& GetDiscards() const { return discards_; }

private:
    void OnDiscardTable();

    wxDialog* dialog_;
    wxRadioButton* lowWinner_;
    wxRadioButton* linear_;
    CDiscardsArray discards_;
};

} // namespace riz
