/*
 * Builds each export text as a string and then writes it. The standings page and the text export
 * rank each chosen class through RankedSailors. The race page sorts each done group by place, in
 * place in the turn. ExportStandings writes every complete race page beside the target before the
 * standings page that links to them. The first FileError stops the export with a message box.
 */
#include "regatta/export/standings_export.h"

#include "platform/errors.h"
#include "platform/folders.h"
#include "platform/message_box.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/string_table.h"
#include "platform/win1252.h"
#include "regatta/data/ranked_sailors.h"
#include "regatta/data/regatta.h"
#include "regatta/export/html_text.h"

#include <algorithm>
#include <cstdint>

namespace {

// Text mode of the format: every line ends with CR LF.
constexpr std::string_view kEol = "\r\n";

// Signed tenths are read as unsigned, so -1 becomes 4294967295, which lies above kExcludedTotal
// and is left out of the table.
std::uint32_t Unsigned(std::int32_t value) {
    return static_cast<std::uint32_t>(value);
}

// Divides by 10 and formats with one decimal, so 125 tenths gives 12.5.
std::string Tenths(std::uint32_t tenths) {
    return riz::FormatFixed(tenths / 10.0, 1);
}

// Total minus discarded, for example 534 - 80 = 454 tenths, shown as 45.4.
std::uint32_t NetTenths(const CSailor& sailor) {
    return Unsigned(sailor.m_nTotal) - Unsigned(sailor.m_nDiscarded);
}

// The race page's title, "<title>_<n>", and its name without folder,
// "<title>_<n>.htm".
std::string RacePageTitle(std::string_view fileTitle, const CTurn& turn) {
    // The same shown number forms the link text "n. Lauf", so the link and the file name agree.
    return std::string(fileTitle) + "_" + riz::FormatInt(turn.GetShownNumber());
}

std::string RacePageName(std::string_view fileTitle, const CTurn& turn) {
    return RacePageTitle(fileTitle, turn) + ".htm";
}

// The chosen classes' sailor lists, in the order all, seniors, juniors.
template <typename Visit>
void ForEachClass(const CRegatta& regatta, const ExportClasses& classes, Visit visit) {
    // Each chosen class is visited on its own, so all three give three tables or three blocks of
    // lines, and none gives nothing.
    if (classes.all)
        visit(regatta.GetSailors(true, false, false));
    if (classes.senior)
        visit(regatta.GetSeniorSailors(true, false, false));
    if (classes.junior)
        visit(regatta.GetJuniorSailors(true, false, false));
}

void AppendLine(std::string& out, std::string_view line) {
    out += line;
    out += kEol;
}

void AppendCell(std::string& out, std::string_view open, std::string_view text,
                std::string_view close) {
    out += open;
    AppendHtmlText(out, text);
    out += close;
    out += kEol;
}

// The charset line matches the Windows-1252 bytes that AppendHtmlText writes; the title is user
// text and is escaped.
void AppendPageHead(std::string& out, std::string_view title) {
    AppendLine(out, "<html>");
    AppendLine(out,
               "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">");
    AppendCell(out, "<title>", title, "</title>");
    AppendLine(out, "<meta name=\"GENERATOR\" content=\"Microsoft FrontPage 5.0\">");
    AppendLine(out, "<meta name=\"ProgId\" content=\"FrontPage.Editor.Document\">");
    AppendLine(out, "<meta name=\"Microsoft Theme\" content=\"none, default\">");
    AppendLine(out, "<meta name=\"Microsoft Border\" content=\"none, default\">");
    AppendLine(out, "</head>");
    AppendLine(
        out,
        "<body stylesrc=\"index.htm\" bgcolor=\"#000080\" link=\"#00FFFF\" vlink=\"#009999\">");
}

void AppendStandingsTable(std::string& out, const CRegatta& regatta,
                          const CSailorPtrList& sailors) {
    AppendLine(out, "<table width=\"1008\">");
    // Seven widths for the seven headings and the seven cells in each row below.
    for (const char* width : {"100", "130", "273", "240", "80", "96", "89"})
        AppendLine(out, std::string("  <col width=\"") + width + "\">");
    AppendLine(out, "  <tr bgcolor=\"#C0C0C0\">");
    for (const char* heading :
         {"Rang", "SegelNr", "Name", "Land", "Punkte", "Streichpkt.", "Punkte"})
        AppendLine(out, std::string("  <th>") + heading + "</th>");
    AppendLine(out, "  </tr>");
    // Ranks this class's list; the m_nRank read below comes from the ranked entries.
    const RankedSailors ranked(regatta, sailors);
    for (const CSailor* sailor : ranked.GetList()) {
        // Sailors at or above the exclusion limit get no row in the HTML table, though the text
        // export lists them.
        if (Unsigned(sailor->m_nTotal) >= kExcludedTotal)
            continue;
        AppendLine(out, "  <tr>");
        AppendCell(out, "  <td>", riz::FormatInt(sailor->m_nRank), "</td>");
        AppendCell(out, "  <td>", sailor->m_strSailNo, "</td>");
        AppendCell(out, "  <td>", sailor->GetFullName(), "</td>");
        AppendCell(out, "  <td>", sailor->m_strClub, "</td>");
        AppendCell(out, "  <td>", Tenths(Unsigned(sailor->m_nTotal)), "</td>");
        // 80 discarded tenths show as "(-8.0)" beside the total and the net.
        AppendCell(out, "  <td>", "(-" + Tenths(Unsigned(sailor->m_nDiscarded)) + ")", "</td>");
        AppendCell(out, "  <td>", Tenths(NetTenths(*sailor)), "</td>");
        AppendLine(out, "  </tr>");
    }
    AppendLine(out, "</table>");
}

// A field of the text export in Windows-1252; a tab, CR or LF inside it
// becomes a blank, so every sailor stays one record of five fields.
std::string TextField(std::string_view utf8) {
    // Characters outside Windows-1252 are replaced before the separators are blanked, so the five
    // fields stay intact.
    std::string field = riz::win1252::FromUtf8Replacing(utf8);
    std::replace_if(
        field.begin(), field.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; },
        ' ');
    return field;
}

// "%3d"
std::string Position(int n) {
    // Pads on the left to width three: 7 gives "  7", and 1234 stays whole.
    std::string text = riz::FormatInt(n);
    if (text.size() < 3)
        text.insert(0, 3 - text.size(), ' ');
    return text;
}

} // namespace

std::string BuildHtmlStandingsPage(const CRegatta& regatta, std::string_view fileTitle,
                                   const ExportClasses& classes) {
    std::string out;
    AppendPageHead(out, regatta.m_strTitle);
    for (const std::string* headline : {&regatta.m_strTitle, &regatta.m_strClass}) {
        out += "<p align=\"center\"><b><font face=\"Arial\" size=\"6\" color=\"#FF0000\">";
        AppendHtmlText(out, *headline);
        out += "</font></b></p>";
    }
    for (const auto& turn : regatta.m_turns) {
        // Only complete races get a link, the same test ExportStandings uses to write their pages.
        if (!turn->IsComplete())
            continue;
        out += "<a href=\"";
        // A title "Cup 2" with shown number 1 links to Cup%202_1.htm.
        out += PercentEncode(RacePageName(fileTitle, *turn));
        out += "\">";
        out += riz::FormatInt(turn->GetShownNumber());
        out += ". Lauf</a> ";
    }
    ForEachClass(regatta, classes, [&](const CSailorPtrList& sailors) {
        AppendStandingsTable(out, regatta, sailors);
    });
    AppendLine(out, "</body></html>");
    return out;
}

std::string BuildHtmlRacePage(CTurn& turn, std::string_view fileTitle) {
    std::string out;
    AppendPageHead(out, RacePageTitle(fileTitle, turn));
    for (const auto& group : turn.m_groups) {
        out += "&nbsp;<p><font face=\"Arial\" color=\"#FFFFFF\">";
        // Every group gets its letter heading, but only a done group gets a table.
        AppendHtmlText(out, GroupLetter(group->m_nIndex));
        out += "</font></p>";
        if (!group->m_bDone)
            continue;
        AppendLine(out, "<table width=\"544\">");
        for (const char* width : {"74", "134", "287", "49"})
            AppendLine(out, std::string("  <col width=\"") + width + "\">");
        // Reorders the group's members inside the turn, which is why the page takes a non-const
        // turn.
        group->SortByPlace();
        int position = 0;
        for (const auto& member : group->m_members) {
            const CSailor& sailor = *member->m_pSailor;
            constexpr std::string_view open = "  <td><font face=\"Arial\" color=\"#FFFFFF\">";
            constexpr std::string_view close = "</font></td>";
            AppendLine(out, "  <tr>");
            // Positions count the sorted rows 1, 2, 3 and are not read from the member's stored
            // place.
            AppendCell(out, open, Position(++position), close);
            AppendCell(out, open, sailor.m_strSailNo, close);
            AppendCell(out, open, sailor.GetFullName(), close);
            const std::string penalty = member->GetPenaltyText();
            // An empty penalty writes a raw &nbsp;, so every row keeps four cells.
            if (penalty.empty()) {
                out += open;
                out += "&nbsp;";
                out += close;
                out += kEol;
            } else {
                AppendCell(out, open, penalty, close);
            }
            AppendLine(out, "  </tr>");
        }
        AppendLine(out, "</table>");
    }
    AppendLine(out, "</body></html>");
    return out;
}

std::string BuildTextExport(const CRegatta& regatta, const ExportClasses& classes) {
    std::string out;
    ForEachClass(regatta, classes, [&](const CSailorPtrList& sailors) {
        const RankedSailors ranked(regatta, sailors);
        for (const CSailor* sailor : ranked.GetList()) {
            // Five tab-separated fields; only the texts go through TextField, and the numbers are
            // written directly.
            out += riz::FormatInt(sailor->m_nRank);
            out += '\t';
            out += TextField(sailor->m_strName + ", " + sailor->m_strVorname);
            out += '\t';
            out += TextField(sailor->m_strSailNo);
            out += '\t';
            out += TextField(sailor->m_strClub);
            out += '\t';
            out += Tenths(NetTenths(*sailor));
            out += kEol;
        }
    });
    return out;
}

bool ExportStandings(CRegatta& regatta, const std::string& path, ExportFormat format,
                     const ExportClasses& classes) {
    try {
        // The text export is one file; the HTML export needs the target's folder and title for its
        // race pages.
        if (format == ExportFormat::Text) {
            riz::WriteFileAtomically(path, BuildTextExport(regatta, classes));
            return true;
        }
        const std::string folder = riz::GetFolderFromPath(path);
        const std::string title = riz::GetFileTitleFromPath(path);
        // Building each page sorts its done groups before the standings page is made.
        for (const auto& turn : regatta.m_turns)
            if (turn->IsComplete())
                riz::WriteFileAtomically(folder + RacePageName(title, *turn),
                                         BuildHtmlRacePage(*turn, title));
        riz::WriteFileAtomically(path, BuildHtmlStandingsPage(regatta, title, classes));
        return true;
    } catch (const riz::FileError& error) {
        // Any FileError from the writes ends here. Files already written stay, and the caller sees
        // only false.
        riz::ShowMessageBox(riz::LoadStringWithDefault(IDS_EXPORT_OPEN_FAILED,
                                                       "Datei konnte nicht geöffnet werden!\n") +
                                error.Path() + "\n" + riz::FormatExceptionText(error),
                            riz::MsgButtons::Ok, riz::MsgIcon::Stop);
        return false;
    }
}
