#include "fuzz/workouts.h"
#include "platform/errors.h"
#include "regatta/dialogs/turn_overview_model.h"
#include "regatta/document/regatta_file.h"
#include "regatta/document/regatta_screen.h"
#include "regatta/export/standings_export.h"
#include "regatta/upload/json_writer.h"
#include "regatta/upload/upload_data.h"
#include "regatta/upload/upload_files.h"
#include "tests/support/memory_regatta_settings.h"

#include <algorithm>
#include <string_view>

namespace workout {

namespace {

// Settings that keep no discard tables: old files keep the fleet default.
const riz::test::MemoryRegattaSettings kFixedSettings;

// Every '<' of a page closes with a '>' before the next one opens, and every
// '&' begins a character reference: user texts are escaped.
bool IsWellFormedHtml(std::string_view page) {
    bool inTag = false;
    for (std::size_t i = 0; i < page.size(); ++i) {
        if (page[i] == '<' || page[i] == '>') {
            if (inTag == (page[i] == '<'))
                return false;
            inTag = !inTag;
        } else if (page[i] == '&') {
            const std::size_t end = page.find(';', i);
            if (end == std::string_view::npos || end - i > 8)
                return false;
        }
    }
    return !inTag;
}

// What the program shows and writes of a loaded regatta: the HTML pages and
// the text of the export, every group on the race screen, the race overview
// and the upload's five files.
void ShowAndWrite(CRegatta& regatta) {
    const ExportClasses classes{true, true, true};
    CheckInputHandling(IsWellFormedHtml(BuildHtmlStandingsPage(regatta, "erg", classes)),
                       "a standings page is not well-formed");
    for (const auto& turn : regatta.m_turns)
        CheckInputHandling(IsWellFormedHtml(BuildHtmlRacePage(*turn, "erg")),
                           "a race page is not well-formed");
    const std::string text = BuildTextExport(regatta, classes);
    std::size_t lineStart = 0;
    for (std::size_t end = text.find("\r\n"); end != std::string::npos;
         lineStart = end + 2, end = text.find("\r\n", lineStart)) {
        const auto line = std::string_view(text).substr(lineStart, end - lineStart);
        CheckInputHandling(std::count(line.begin(), line.end(), '\t') == 4 &&
                               line.find_first_of("\r\n") == std::string_view::npos,
                           "a text export record is not one line of five fields");
    }
    CheckInputHandling(lineStart == text.size(), "the text export ends inside a record");

    for (int race = 0; race < regatta.m_turns.GetCount(); ++race)
        for (int group = 0; group < regatta.GetTurn(race)->GetGroupCount(); ++group) {
            int shownRace = race;
            int shownGroup = group;
            (void)BuildRaceScreen(regatta, shownRace, shownGroup);
        }

    const TurnOverviewModel overview(regatta);
    for (int row = 0; row < overview.GetLineCount(); ++row)
        for (int column = 0; column < overview.GetColumnCount(); ++column)
            (void)overview.GetText(row, column);

    const UploadRegatta upload = CopyRegattaForUpload(regatta);
    for (const UploadFile file : kUploadFiles) {
        std::string json;
        StringJsonSink sink(json);
        JsonWriter writer(sink);
        WriteUploadFile(file, upload, writer);
    }
}

} // namespace

void RegattaFile(Input bytes) {
    RegattaFileContent content;
    try {
        content = ::RegattaFile::Load(bytes, kFixedSettings);
    } catch (const riz::Error&) {
        return; // refused with the archive's error or the program's text
    }
    const std::vector<std::uint8_t> stored =
        ::RegattaFile::Store(content.regatta, content.viewStates);
    RegattaFileContent again;
    try {
        again = ::RegattaFile::Load(stored, kFixedSettings);
    } catch (const riz::Error&) {
        CheckInputHandling(false, "a stored regatta file does not load");
    }
    CheckInputHandling(::RegattaFile::Store(again.regatta, again.viewStates) == stored,
                       "a regatta loaded again stores other bytes");
    ShowAndWrite(again.regatta);
    // Entering a result, deleting the last race or the regatta dialog's OK
    // score the loaded results by the loaded discard table.
    again.regatta.CalculatePoints();
    ShowAndWrite(again.regatta);
}

} // namespace workout
