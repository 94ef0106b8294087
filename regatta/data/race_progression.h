// What happens after a group's finishing order was entered: the group's done
// flag, the carrying of promoted sailors and, by where the race stands, the
// next race, the rebuild of the last race or the recalculation of the
// standings. Window-free; the race view supplies the question, the notices
// and the automatic prints through RaceProgressionHost.
#pragma once

class CRegatta;

class RaceProgressionHost {
public:
    virtual ~RaceProgressionHost() = default;
    // A result of the race before the last changed: form the last race anew?
    // The default asks with a Yes/No question box.
    virtual bool AskRebuildLastRace();
    // The change of an earlier race no longer affects the races formed since.
    // The default shows the information box.
    virtual void ShowNoLongerAffectsNotice();
    // The sailors promoted into `group` changed after it was entered: it must
    // be entered again. The default shows the information box.
    virtual void ShowEnterGroupAgainNotice(int group);
    // Automatic prints on the default printer.
    virtual void PrintRaceResult(int turn, int group) = 0;
    virtual void PrintStandings() = 0;
};

struct RaceProgressionInput {
    int turn = 0;           // index of the race the result was entered for
    int group = 0;          // index of the group within that race
    bool completed = false; // the finishing list holds every member
    bool print = false;     // the result dialog's print box
    bool autoPrintAll = false;
};

// How the regatta moved on, and where the race view goes next.
struct RaceProgressionResult {
    enum class Step {
        GroupOpen,       // the group stays (or became) open
        NextTurnCreated, // the last race was complete: a new race follows
        NoTurnFollows,   // the last race was complete, but no race can follow its number
        LastTurnRebuilt, // the race before the last changed; last race formed anew
        Recalculated,    // an earlier race changed: standings recalculated
        NextGroup,       // the last race goes on with its next group
    };
    Step step = Step::GroupOpen;
    int turn = 0;
    int group = 0;
};

// Applies an entered result of `input.group` of `input.turn`. The race and
// group must exist. When the heat above must be entered again, the result
// points the view at it, whatever step was taken. Marking, saving and
// uploading the document are left to the caller.
RaceProgressionResult ProgressAfterResult(CRegatta& regatta, const RaceProgressionInput& input,
                                          RaceProgressionHost& host);
