// What the regatta view shows, as texts placed in text cells: the standings
// picture and the picture of one race group. Window-free; the view paints a
// RegattaScreen with its fonts, a text at column c and line l sitting at
// x = c * character width, y = l * line height.
#pragma once

#include <string>
#include <vector>

class CRegatta;

enum class ScreenFont { Normal, Bold, Large };
// Right-aligned texts end at their column, centred ones are centred on it.
enum class ScreenAlign { Left, Centre, Right };

struct ScreenText {
    int line = 0;
    int column = 0;
    ScreenAlign align = ScreenAlign::Left;
    ScreenFont font = ScreenFont::Normal;
    std::string text;

    friend bool operator==(const ScreenText&, const ScreenText&) = default;
};

struct RegattaScreen {
    std::vector<ScreenText> texts;
    // Lines the picture needs (its scroll height): the standings the sailor
    // count + 7, a race at least 29 and always room for every member.
    int lineCount = 0;
};

// Width of both pictures in text columns.
constexpr int kScreenColumns = 90;

// The standings: title, results line, headings and one line per ranked
// sailor (sailors at 50000 tenths or more are left out), ranked on copies.
RegattaScreen BuildStandingsScreen(const CRegatta& regatta);

// The group `group` of race `race`. Both indices are first limited to the
// last race and the last group of that race and written back; a negative
// index shows the first race or group. Sorts the shown group by place.
// Without races the picture is empty.
RegattaScreen BuildRaceScreen(CRegatta& regatta, int& race, int& group);
