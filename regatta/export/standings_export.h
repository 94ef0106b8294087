// The standings export: an HTML standings page with one page per complete
// race beside it, or a tab-separated text file. Files are Windows-1252 with
// CR LF line ends and are written atomically. The ranks are those of copies
// of the sailors ranked per class, so no stored rank changes. Window-free.
#pragma once

#include <string>
#include <string_view>

class CRegatta;
class CTurn;

// String-table ids of the export's texts.
enum StandingsExportTextId : unsigned {
    IDS_EXPORT_OPEN_FAILED = 61701, // "Datei konnte nicht geöffnet werden!\n"
    IDS_EXPORT_FILTER = 61702,      // "HTML Tabelle (*.html)|*.html|Text Datei (*.txt)|*.txt|"
};

// Which age classes are exported ("Layout"/"PrintAll", "PrintSenior",
// "PrintJunior"), in the order all, seniors, juniors.
struct ExportClasses {
    bool all = true;
    bool senior = false;
    bool junior = false;
};

enum class ExportFormat { Html, Text };

// The standings page: head, title and class, a link to every complete race
// page ("<fileTitle>_<n>.htm"), one table per chosen class.
std::string BuildHtmlStandingsPage(const CRegatta& regatta, std::string_view fileTitle,
                                   const ExportClasses& classes);
// The page of race `turn` (complete or not): its groups, each done group's
// entries sorted by place in the regatta and listed by position.
std::string BuildHtmlRacePage(CTurn& turn, std::string_view fileTitle);
// One line "rank\tName, Vorname\tsail number\tclub\tnet points" per sailor
// of each chosen class; characters outside Windows-1252 become '?', a tab,
// CR or LF inside a text becomes a blank.
std::string BuildTextExport(const CRegatta& regatta, const ExportClasses& classes);

// Writes the export to `path` (HTML: the race pages first, beside `path`,
// then the standings page at `path`; the extension is never tested or
// added). A file that cannot be written ends the export with the stop box
// "Datei konnte nicht geöffnet werden!" with its path and the system's
// reason; files written before stay. False after such a failure.
bool ExportStandings(CRegatta& regatta, const std::string& path, ExportFormat format,
                     const ExportClasses& classes);
