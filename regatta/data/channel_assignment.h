// Radio channel assignment: chooses for every sailor of a band one of his
// crystals so that no two sailors of the band transmit on one channel. The
// chosen crystal is swapped into slot 0 (the crystal in use everywhere else).
// Sailors who cannot get a free crystal are given up: they keep their slots
// as they were and still hold their slot-0 channel for the sailors after them
// in the band's work list.
//
// The search is the depth-first search over the work list (fewest crystals
// first, each sailor's slots in order, the first success wins), made
// polynomial: a bipartite matching tells before each choice whether the
// sailors after it can still all be placed, so only subtrees that cannot
// succeed are skipped and the first success stays the same. Who is given up
// is decided beforehand, in work-list order: a sailor is kept when the kept
// ones can still all get distinct free channels.
//
// The search reports through ChannelProgressSink and creates no window.
#pragma once

#include "regatta/data/sailor.h"

#include <array>
#include <string>
#include <vector>

// String-table ids of the assignment's texts; each has its German wording
// built in as the default.
enum ChannelTextId : unsigned {
    IDS_CHANNEL_BUTTON_CANCEL = 61301, // "Abbrechen"
    IDS_CHANNEL_BUTTON_OK,             // "OK"
    IDS_CHANNEL_CANCELLED,             // "Kanalzuteilung abgebrochen"
    IDS_FREQUENCY_ITEM,                // "%d (%d Segler)"
};

// The bands that take part, in the order they are assigned. 2.4 GHz (2400)
// needs no crystals and takes no part.
inline constexpr std::array<int, 9> kChannelBands{0, 27, 35, 40, 41, 72, 75, 433, 434};

// Where the search shows its progress (the progress dialog; tests record).
// RefreshProgress may dispatch the user's input, which is how a cancel arrives.
class ChannelProgressSink {
public:
    virtual ~ChannelProgressSink() = default;

    // Sailors in the band's work list (the progress range is 0 to that).
    virtual void SetSailorCount(int sailors) = 0;
    // Product of the crystal counts of the work list's sailors.
    virtual void SetPossible(double possible) = 0;
    // Assignments examined so far in the current band.
    virtual void SetSteps(int steps) = 0;
    // Work-list position the search has reached.
    virtual void SetProgress(int position) = 0;
    // "Vorname Name" of the latest sailor who caused trouble.
    virtual void SetProblemText(const std::string& text) = 0;
    // The sailors given up in the current band, in work-list order.
    virtual void FillUnplaced(const CSailorPtrList& givenUp) = 0;
    // The band kChannelBands[bandIndex] is finished; shows it at once.
    virtual void SetBandDone(int bandIndex) = 0;
    virtual void RefreshProgress() = 0;
    virtual bool IsCancelRequested() const = 0;
    // The run is over; `cancelled` when the user stopped it.
    virtual void Finish(bool cancelled) = 0;
};

// One entry of a band's work list.
struct AssignTmp {
    CSailor* pSailor = nullptr;
    bool bAssign = true; // false: given up
};
using ChannelWorkList = std::vector<AssignTmp>;

// The sailors of `band` in list order, grouped by ascending crystal count
// (0 to 20), all to be assigned.
ChannelWorkList MakeChannelWorkList(const CSailorList& sailors, int band);
// Product of the crystal counts; sailors without crystals do not count.
double CountPossibleAssignments(const ChannelWorkList& work);

// Assigns the crystals of one band. False when the user cancelled: the
// band's sailors then have the slot order they had before.
bool AssignBand(const CSailorList& sailors, int band, ChannelProgressSink& sink);

// Assigns every band of kChannelBands in order and ticks each finished one.
// A cancel leaves the band being searched as it was and the later bands
// unsearched and unticked. Ends with sink.Finish.
void AssignChannels(const CSailorList& sailors, ChannelProgressSink& sink);

// "Vorname Name", the problem text.
std::string FormatProblemText(const CSailor& sailor);
// "<sail number> - Vorname Name", a line of the given-up list.
std::string FormatUnplacedLine(const CSailor& sailor);
// The possible assignments with 15 significant digits, as the dialog shows them.
std::string FormatPossibleAssignments(double possible);
