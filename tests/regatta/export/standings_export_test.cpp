/*
 * Tests the standings export: the HTML standings page, the per-race HTML pages, the tab-separated
 * text export, and ExportStandings, which writes them to disk. Expected pages are assembled from
 * helpers that rebuild the exported markup line by line with CR LF endings and are compared in
 * full, so any change to the emitted HTML must be made here too. The fixture's sailors cover
 * escaping, names outside Windows-1252, ties and exclusion. Checks on stored ranks show that
 * exporting leaves the regatta's own ranks untouched. File tests write into fresh temporary
 * folders and read the results back byte for byte; one also records message boxes to see how a
 * failed write is reported.
 */
#include "regatta/export/standings_export.h"

#include "platform/folders.h"
#include "platform/win1252.h"
#include "regatta/data/regatta.h"
#include "regatta/document/regatta_file.h"
#include "tests/regatta/print/print_fixture.h"
#include "tests/support/memory_regatta_settings.h"
#include "tests/support/message_box_recorder.h"
#include "tests/support/test_environment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>

namespace {

using riz::test::AddPrintSailors;
using riz::test::AddRace;
using riz::test::FindSailor;

// The lines joined with CR LF, each line ended by one.
std::string Lines(std::initializer_list<std::string> lines) {
    std::string out;
    for (const std::string& line : lines)
        out += line + "\r\n";
    return out;
}

std::string ReadFile(const std::string& path) {
    // Binary mode keeps CR LF exactly as written, so comparisons see the real bytes. A path that
    // cannot be opened yields an empty string.
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

const std::string kHeadAfterTitle = Lines({
    "<meta name=\"GENERATOR\" content=\"Microsoft FrontPage 5.0\">",
    "<meta name=\"ProgId\" content=\"FrontPage.Editor.Document\">",
    "<meta name=\"Microsoft Theme\" content=\"none, default\">",
    "<meta name=\"Microsoft Border\" content=\"none, default\">",
    "</head>",
    "<body stylesrc=\"index.htm\" bgcolor=\"#000080\" link=\"#00FFFF\" vlink=\"#009999\">",
});

// Every page starts with this head. The title is inserted as given, so callers pass it already
// escaped, as in "Cup &amp; Co".
std::string Head(const std::string& title) {
    return Lines({"<html>",
                  "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">",
                  "<title>" + title + "</title>"}) +
           kHeadAfterTitle;
}

// Each class table repeats this header, so expected pages concatenate one copy per table.
const std::string kStandingsTableHead = Lines({
    "<table width=\"1008\">",
    "  <col width=\"100\">",
    "  <col width=\"130\">",
    "  <col width=\"273\">",
    "  <col width=\"240\">",
    "  <col width=\"80\">",
    "  <col width=\"96\">",
    "  <col width=\"89\">",
    "  <tr bgcolor=\"#C0C0C0\">",
    "  <th>Rang</th>",
    "  <th>SegelNr</th>",
    "  <th>Name</th>",
    "  <th>Land</th>",
    "  <th>Punkte</th>",
    "  <th>Streichpkt.</th>",
    "  <th>Punkte</th>",
    "  </tr>",
});

// Discarded points always appear negated in parentheses, e.g. "(-1.0)".
std::string StandingsRow(const std::string& rank, const std::string& sailNo,
                         const std::string& name, const std::string& club, const std::string& total,
                         const std::string& discarded, const std::string& net) {
    return Lines({"  <tr>", "  <td>" + rank + "</td>", "  <td>" + sailNo + "</td>",
                  "  <td>" + name + "</td>", "  <td>" + club + "</td>", "  <td>" + total + "</td>",
                  "  <td>(-" + discarded + ")</td>", "  <td>" + net + "</td>", "  </tr>"});
}

std::string RaceRow(const std::string& position, const std::string& sailNo, const std::string& name,
                    const std::string& penalty) {
    // Every race cell wraps its text in the same font tag. The position arrives already padded to
    // three characters, e.g. "  1".
    const std::string open = "  <td><font face=\"Arial\" color=\"#FFFFFF\">";
    const std::string close = "</font></td>";
    return Lines({"  <tr>", open + position + close, open + sailNo + close, open + name + close,
                  open + penalty + close, "  </tr>"});
}

// Race tables have no header row; member rows follow the column widths directly.
const std::string kRaceTableHead = Lines({
    "<table width=\"544\">",
    "  <col width=\"74\">",
    "  <col width=\"134\">",
    "  <col width=\"287\">",
    "  <col width=\"49\">",
});

// A senior whose club needs escaping, two juniors tied on points (one with a
// name outside Windows-1252), and a sailor at the exclusion limit; two
// complete races and a started third one. Every stored rank is 7, to show
// that the export ranks copies.
class StandingsExportTest : public ::testing::Test {
protected:
    // Title, class and Meier's club hold '&', '<' and '>', which HTML must escape; the club also
    // has non-ASCII UTF-8 bytes. The third race is added as not complete, so it gets no link and
    // no page in the tests below.
    void SetUp() override {
        regatta.m_strTitle = "Cup & Co";
        regatta.m_strClass = "RC <1m>";
        AddPrintSailors(regatta, {{"Meier", 30, 10},
                                  {"Jung", 40, 10, true},
                                  {"\xC5\x81ukasz", 40, 10, true},
                                  {"Ex", 50000, 0}});
        FindSailor(regatta, "Meier")->m_strClub = "A&B <S\xC3\xBC"
                                                  "d>";
        // Setting every stored rank to 7 makes any rank the export writes back visible through
        // StoredRanks.
        for (CSailor* sailor : regatta.m_sailors.GetAll())
            sailor->m_nRank = 7;
        AddRace(regatta, {{{"Jung", 2}, {"Meier", 1}}, {{"\xC5\x81ukasz", 0, 0, 0, PenaltyDNF}}},
                true);
        AddRace(regatta, {{{"Ex", 2}, {"Jung", 1, 0, 0, PenaltyDSQ}, {"Meier", 3}}}, true);
        AddRace(regatta, {{{"Meier", 1}}}, false);
    }

    // Ranks in the list's stored order, used to check that an export left them unchanged.
    std::vector<std::int32_t> StoredRanks() const {
        std::vector<std::int32_t> ranks;
        for (const CSailor* sailor : regatta.m_sailors.GetAll())
            ranks.push_back(sailor->m_nRank);
        return ranks;
    }

    CRegatta regatta;
};

const std::string kMeierRow = StandingsRow("1", "101", "Meier V",
                                           "A&amp;B &lt;S\xFC"
                                           "d&gt;",
                                           "3.0", "1.0", "2.0");

TEST_F(StandingsExportTest, StandingsPageHasLinksToCompleteRacesAndOneTablePerClass) {
    const std::string page =
        BuildHtmlStandingsPage(regatta, "erg", ExportClasses{true, false, true});
    // Only races 1 and 2 get links, because race 3 is not complete. The first table ranks all
    // counted sailors: the two juniors tie on 3.0 and share rank 2, and the sailor at the
    // exclusion limit is left out. The junior table ranks the two juniors afresh, both 1.
    const std::string expected =
        Head("Cup &amp; Co") +
        "<p align=\"center\"><b><font face=\"Arial\" size=\"6\" color=\"#FF0000\">Cup &amp; "
        "Co</font></b></p>"
        "<p align=\"center\"><b><font face=\"Arial\" size=\"6\" color=\"#FF0000\">RC "
        "&lt;1m&gt;</font></b></p>"
        "<a href=\"erg_1.htm\">1. Lauf</a> <a href=\"erg_2.htm\">2. Lauf</a> " +
        kStandingsTableHead + kMeierRow +
        StandingsRow("2", "102", "Jung V", "Club Jung", "4.0", "1.0", "3.0") +
        StandingsRow("2", "103", "&#321;ukasz V", "Club &#321;ukasz", "4.0", "1.0", "3.0") +
        Lines({"</table>"}) + kStandingsTableHead +
        StandingsRow("1", "102", "Jung V", "Club Jung", "4.0", "1.0", "3.0") +
        StandingsRow("1", "103", "&#321;ukasz V", "Club &#321;ukasz", "4.0", "1.0", "3.0") +
        Lines({"</table>", "</body></html>"});
    EXPECT_EQ(page, expected);
    // Ranks were computed on copies, so the stored 7s remain.
    EXPECT_EQ(StoredRanks(), (std::vector<std::int32_t>{7, 7, 7, 7}));
}

TEST_F(StandingsExportTest, SeniorTableLeavesJuniorsOut) {
    const std::string page =
        BuildHtmlStandingsPage(regatta, "erg", ExportClasses{false, true, false});
    const std::string tail =
        kStandingsTableHead + kMeierRow + Lines({"</table>", "</body></html>"});
    // Guards the substr below against a page shorter than the expected tail.
    ASSERT_GE(page.size(), tail.size());
    // Only the end is compared: with seniors alone, a single table holding Meier closes the page.
    EXPECT_EQ(page.substr(page.size() - tail.size()), tail);
}

TEST_F(StandingsExportTest, NoClassChosenGivesPageWithoutTableAndEmptyText) {
    const ExportClasses none{false, false, false};
    const std::string page = BuildHtmlStandingsPage(regatta, "erg", none);
    // Without any class, the race links are still written and are followed directly by the body
    // close. The text export has no lines at all.
    EXPECT_EQ(page.find("<table"), std::string::npos);
    EXPECT_NE(page.find("2. Lauf</a> </body></html>\r\n"), std::string::npos);
    EXPECT_EQ(BuildTextExport(regatta, none), "");
}

TEST_F(StandingsExportTest, LinkTargetsArePercentEncoded) {
    const std::string page = BuildHtmlStandingsPage(regatta,
                                                    "Ergebnis & S\xC3\xBC"
                                                    "d\"",
                                                    ExportClasses{});
    // Blank, '&' and '"' become %20, %26 and %22. Each byte of the title's non-ASCII UTF-8
    // character gets its own %XX, and "_1.htm" is appended after the encoded title.
    EXPECT_NE(page.find("<a href=\"Ergebnis%20%26%20S%C3%BCd%22_1.htm\">1. Lauf</a> "),
              std::string::npos);
}

TEST_F(StandingsExportTest, RacePageListsEveryMemberByPlace) {
    // GetTurn(1) is the second race, so the page title is "erg_2". Members appear by place: Jung
    // keeps place 1 with DSQ in the penalty cell, and members without a penalty show &nbsp;.
    const std::string page = BuildHtmlRacePage(*regatta.GetTurn(1), "erg");
    const std::string expected =
        Head("erg_2") + "&nbsp;<p><font face=\"Arial\" color=\"#FFFFFF\">A</font></p>" +
        kRaceTableHead + RaceRow("  1", "102", "Jung V", "DSQ") +
        RaceRow("  2", "104", "Ex V", "&nbsp;") + RaceRow("  3", "101", "Meier V", "&nbsp;") +
        Lines({"</table>", "</body></html>"});
    EXPECT_EQ(page, expected);
}

TEST_F(StandingsExportTest, RacePageShowsGroupLettersAndUnplacedLast) {
    // Each group gets its letter, A then B, and its own table. The position column counts rows, so
    // the unplaced DNF member, alone in group B, shows 1.
    const std::string page = BuildHtmlRacePage(*regatta.GetTurn(0), "erg");
    const std::string expected =
        Head("erg_1") + "&nbsp;<p><font face=\"Arial\" color=\"#FFFFFF\">A</font></p>" +
        kRaceTableHead + RaceRow("  1", "101", "Meier V", "&nbsp;") +
        RaceRow("  2", "102", "Jung V", "&nbsp;") + Lines({"</table>"}) +
        "&nbsp;<p><font face=\"Arial\" color=\"#FFFFFF\">B</font></p>" + kRaceTableHead +
        RaceRow("  1", "103", "&#321;ukasz V", "DNF") + Lines({"</table>", "</body></html>"});
    EXPECT_EQ(page, expected);
}

TEST_F(StandingsExportTest, GroupNotDoneShowsOnlyItsLetterEscapedForEveryIndex) {
    // A stored group index is any 32-bit value; its letter is the low byte
    // of 'A' + index in Windows-1252.
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "A"},       {INT32_MAX, "@"}, {INT32_MIN, "A"}, {-5, "&lt;"}, {251, "&lt;"},
        {-27, "&amp;"}, {-31, "&quot;"},  {-3, "&gt;"},     {-65, ""},    {131, "\xC4"}, // "Ä"
    };
    // 'A' is 65. Index -5 gives 60, which is '<' and is escaped as &lt;. Index 251 gives 316,
    // whose low byte is again 60. Index -65 gives byte 0 and no letter at all. INT32_MAX wraps in
    // the low byte to 64, which is '@'.
    for (const auto& [index, letter] : cases) {
        SCOPED_TRACE(index);
        // Only the first group of the unfinished third race is relabelled. Its page shows the
        // letter but no table.
        regatta.GetTurn(2)->m_groups[0]->m_nIndex = index;
        const std::string page = BuildHtmlRacePage(*regatta.GetTurn(2), "erg");
        EXPECT_EQ(page, Head("erg_3") + "&nbsp;<p><font face=\"Arial\" color=\"#FFFFFF\">" +
                            letter + "</font></p>" + Lines({"</body></html>"}));
    }
}

TEST_F(StandingsExportTest, TextExportWritesOneLinePerSailorAndClass) {
    // Each line holds rank, "family, first" name, sail number, club and net points, separated by
    // tabs. Chosen classes give one block each, in the order all, seniors, juniors. Characters
    // outside Windows-1252 become '?', and text is not HTML-escaped here.
    const std::string text = BuildTextExport(regatta, ExportClasses{true, true, true});
    EXPECT_EQ(text, Lines({
                        "1\tMeier, V\t101\tA&B <S\xFC"
                        "d>\t2.0",
                        "2\tJung, V\t102\tClub Jung\t3.0",
                        "2\t?ukasz, V\t103\tClub ?ukasz\t3.0",
                        "1\tMeier, V\t101\tA&B <S\xFC"
                        "d>\t2.0",
                        "1\tJung, V\t102\tClub Jung\t3.0",
                        "1\t?ukasz, V\t103\tClub ?ukasz\t3.0",
                    }));
    EXPECT_EQ(StoredRanks(), (std::vector<std::int32_t>{7, 7, 7, 7}));
}

// The link targets of a standings page, percent-decoded.
std::vector<std::string> LinkTargets(const std::string& page) {
    // Scans every href and copies it up to the closing quote. Each %XX is turned back into one
    // byte with base-16 stoi, so a multi-byte escape rebuilds the UTF-8 sequence byte by byte. The
    // search resumes just after the target it read.
    std::vector<std::string> targets;
    const std::string open = "<a href=\"";
    for (auto at = page.find(open); at != std::string::npos; at = page.find(open, at)) {
        at += open.size();
        std::string target;
        for (; page[at] != '"'; ++at) {
            if (page[at] == '%') {
                target += static_cast<char>(std::stoi(page.substr(at + 1, 2), nullptr, 16));
                at += 2;
            } else {
                target += page[at];
            }
        }
        targets.push_back(target);
    }
    return targets;
}

TEST(StandingsTextExportTest, BreaksInsideTextsKeepOneRecordOfFiveFieldsPerSailor) {
    // A tab in a family name, CR LF in a first name.
    const std::vector<std::uint8_t> bytes = riz::ReadWholeFile(
        riz::test::TestDataPath("hostile/regatta-tab-in-name.rgt"), std::size_t(1) << 20);
    const riz::test::MemoryRegattaSettings settings;
    RegattaFileContent content = RegattaFile::Load(bytes, settings);
    CRegatta& regatta = content.regatta;
    const std::string path = riz::test::MakeTempFolder() + "/liste.txt";
    ASSERT_TRUE(ExportStandings(regatta, path, ExportFormat::Text, ExportClasses{}));
    std::vector<std::string> names;
    std::istringstream text(ReadFile(path));
    // Lines are split on LF alone, and each must still end with CR. A tab or line break left
    // inside a name would show up as an extra line or as a field count other than five.
    for (std::string line; std::getline(text, line, '\n');) {
        ASSERT_TRUE(line.ends_with('\r')) << line;
        line.pop_back();
        std::vector<std::string> fields;
        std::istringstream record(line);
        for (std::string field; std::getline(record, field, '\t');)
            fields.push_back(field);
        ASSERT_EQ(fields.size(), 5u) << line;
        EXPECT_EQ(fields[1].find('\r'), std::string::npos);
        names.push_back(fields[1]);
    }
    std::vector<std::string> expected;
    // The expected names get the same Windows-1252 conversion, with tab, CR and LF each turned
    // into one blank, so CR LF becomes two blanks.
    for (const CSailor* sailor : regatta.GetSailors(true, false, false)) {
        std::string name =
            riz::win1252::FromUtf8Replacing(sailor->m_strName + ", " + sailor->m_strVorname);
        std::replace_if(
            name.begin(), name.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; },
            ' ');
        expected.push_back(name);
    }
    // Both sides are sorted because the export's ranking order need not match the sailor list's
    // order.
    std::sort(names.begin(), names.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
    // The tab and the CR LF became blanks.
    EXPECT_EQ(names.size(), 6u);
    EXPECT_EQ(names[0], "O'Neil Tab, Eva");
    EXPECT_EQ(names[1], "Segler2, Zeile  zwei");
}

TEST_F(StandingsExportTest, HtmlExportWritesRacePagesBesideTheStandingsPageAndLinksThem) {
    // Only '/' separates folders: a backslash or a colon belongs to the name.
    for (const std::string title : {"erg", "Lauf\\Nord", "C:erg"}) {
        SCOPED_TRACE(title);
        const std::string folder = riz::test::MakeTempFolder();
        // The title is the file name without ".html", and the race pages are named from it with _1
        // and _2.
        const std::string path = folder + "/" + title + ".html";
        riz::test::MessageBoxRecorder boxes;
        ASSERT_TRUE(ExportStandings(regatta, path, ExportFormat::Html, ExportClasses{}));
        // A successful export shows no message box.
        EXPECT_TRUE(boxes.Shown().empty());
        const std::string page = ReadFile(path);
        EXPECT_EQ(page, BuildHtmlStandingsPage(regatta, title, ExportClasses{}));
        EXPECT_EQ(LinkTargets(page),
                  (std::vector<std::string>{title + "_1.htm", title + "_2.htm"}));
        EXPECT_EQ(ReadFile(folder + "/" + title + "_1.htm"),
                  BuildHtmlRacePage(*regatta.GetTurn(0), title));
        EXPECT_EQ(ReadFile(folder + "/" + title + "_2.htm"),
                  BuildHtmlRacePage(*regatta.GetTurn(1), title));
        // Exactly three entries: the standings page and two race pages. There is none for the
        // incomplete third race and no file left over.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                                std::filesystem::directory_iterator()),
                  3);
    }
}

TEST_F(StandingsExportTest, TextExportIgnoresTheExtension) {
    const std::string path = riz::test::MakeTempFolder() + "/liste.html";
    ASSERT_TRUE(ExportStandings(regatta, path, ExportFormat::Text, ExportClasses{}));
    // The .html path still receives the text export, byte for byte.
    EXPECT_EQ(ReadFile(path), BuildTextExport(regatta, ExportClasses{}));
}

TEST_F(StandingsExportTest, FailedWriteIsReportedAndKeepsTheOldFiles) {
    const std::string folder = riz::test::MakeTempFolder();
    const std::string path = folder + "/erg.html";
    // An old standings page is put in place first, so the test can show it survives the failed
    // export.
    riz::WriteFileAtomically(path, std::string("old standings"));
    // A folder where the second race page belongs cannot be replaced by a file.
    std::filesystem::create_directory(folder + "/erg_2.htm");
    riz::test::MessageBoxRecorder boxes;
    EXPECT_FALSE(ExportStandings(regatta, path, ExportFormat::Html, ExportClasses{}));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].icon, riz::MsgIcon::Stop);
    // rfind at position 0 can only match at the start, so this checks that the message begins with
    // the error text and the failing path.
    EXPECT_EQ(boxes.Shown()[0].text.rfind(
                  "Datei konnte nicht geöffnet werden!\n" + folder + "/erg_2.htm\n", 0),
              0u)
        << boxes.Shown()[0].text;
    EXPECT_NE(boxes.Shown()[0].text.find("(Systemfehler"), std::string::npos);
    // The standings page keeps its old content, while the first race page, written before the
    // failure, holds the new page.
    EXPECT_EQ(ReadFile(path), "old standings");
    EXPECT_EQ(ReadFile(folder + "/erg_1.htm"), BuildHtmlRacePage(*regatta.GetTurn(0), "erg"));
}

} // namespace
