// The position of one regatta view without its window: which picture it
// shows (standings or races), which race and which group, its navigation
// commands with their enablement, its reaction to the document's hints
// (view_hint.h) and its saved state. CRegattaView owns one and paints what BuildScreen gives.
#pragma once

#include "regatta/document/regatta_file.h"
#include "regatta/document/regatta_screen.h"

class CRegatta;

// The two pictures (RegattaViewState::mode).
constexpr int kModeStandings = 1;
constexpr int kModeRaces = 2;

enum class ViewCommand { Standings, Races, NextRace, PrevRace, LastRace, NextGroup, PrevGroup };

struct ViewCommandUi {
    bool enabled = false;
    bool checked = false;

    friend bool operator==(const ViewCommandUi&, const ViewCommandUi&) = default;
};

class RegattaViewModel {
public:
    const RegattaViewState& GetState() const { return state_; }
    // Takes a state saved in a file; any mode other than races is standings.
    void RestoreState(const RegattaViewState& saved);

    // Whether the command may be chosen now, and its check mark.
    ViewCommandUi GetCommandUi(ViewCommand command, const CRegatta& regatta) const;
    // Runs an enabled command; a disabled one does nothing.
    void Execute(ViewCommand command, const CRegatta& regatta);

    // Hint 1: shows the picture `mode`.
    void OnModeHint(int mode);
    // Hint 2: the race at index `race` was deleted; a view on it moves to
    // the race before it, group A.
    void OnRaceDeleted(int race);
    // Hint 3: the regatta was started; show the first race's first group to
    // sail.
    void OnStarted(const CRegatta& regatta);

    // The picture of the current position; the race picture limits the race
    // and group indices and keeps the limited values.
    RegattaScreen BuildScreen(CRegatta& regatta);

private:
    RegattaViewState state_;
};
