/*
 * Keeps the participants list's row order as pointers into the regatta's sailors and carries out
 * the list's actions on the regatta. These actions are adding a blank sailor or one from a
 * database record, deleting, drawing lots, the club list, the tab-separated export and the print
 * parts. Adding after the start, or deleting once races exist, first asks whether every race may
 * be reset; No leaves the regatta unchanged. Each add appends the same pointer to the regatta and
 * to m_rows, and each delete removes it from both. Sorting reorders only m_rows, never the
 * regatta's list.
 */
#include "regatta/dialogs/sailor_list_model.h"

#include "layout/form_env.h"
#include "platform/folders.h"
#include "platform/message_box.h"
#include "platform/numbers.h"
#include "platform/string_table.h"
#include "platform/win1252.h"
#include "regatta/data/regatta.h"
#include "regatta/database/sailor_transfer.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <numeric>

namespace {

const char kNewQuestion[] =
    "Die Rizazaz wurde bereits gestartet!\nWenn Sie einen neuen Teilnehmer einfügen\nmüssen alle "
    "bereits gefahrenen Läufe\ngelöscht werden!\n\nSollen die Läufe gelöscht werden?";
const char kDeleteQuestion[] =
    "Die Rizazaz wurde bereits gestartet!\nWenn Sie einen Teilnehmer löschen,\nmüssen alle bereits "
    "gefahrenen Läufe\ngelöscht werden!\n\nSollen die Läufe gelöscht werden?";

// Strict ordering of two sailors by a column of the list.
bool SailorLess(const CSailor& a, const CSailor& b, int column) {
    switch (column) {
    case 0:
        // Lots compare unsigned, so a negative lot sorts after every positive one.
        return static_cast<std::uint32_t>(a.m_nLot) < static_cast<std::uint32_t>(b.m_nLot);
    case 1:
        return riz::win1252::Compare(a.m_strName, b.m_strName) < 0;
    case 2:
        return riz::win1252::Compare(a.m_strVorname, b.m_strVorname) < 0;
    case 3:
        return riz::win1252::Compare(a.m_strClub, b.m_strClub) < 0;
    case 4:
        return riz::win1252::Compare(a.m_strSailNo, b.m_strSailNo) < 0;
    // Column 5 and any higher column order by band, then by the first channel, compared unsigned.
    default:
        if (a.m_nBand != b.m_nBand)
            return a.m_nBand < b.m_nBand;
        return static_cast<std::uint32_t>(a.m_nChannels[0]) <
               static_cast<std::uint32_t>(b.m_nChannels[0]);
    }
}

} // namespace

SailorListModel::SailorListModel(CRegatta& regatta) : m_regatta(regatta) {
    for (const auto& sailor : regatta.m_sailors)
        m_rows.push_back(sailor.get());
    // The first order is by lot.
    Sort(0);
}

CSailor* SailorListModel::GetSailor(int row) const {
    if (row < 0 || row >= GetRowCount())
        return nullptr;
    // The pointer is not owned; it stays valid only while the sailor is in the regatta.
    return m_rows[static_cast<std::size_t>(row)];
}

int SailorListModel::FindRow(const CSailor* sailor) const {
    const auto it = std::find(m_rows.begin(), m_rows.end(), sailor);
    // -1 for a sailor that has no row.
    return it == m_rows.end() ? -1 : static_cast<int>(it - m_rows.begin());
}

std::array<std::string, SailorListModel::kColumns>
SailorListModel::GetRowTexts(const CSailor& sailor) {
    return {riz::FormatInt(sailor.m_nLot),
            sailor.m_strName,
            sailor.m_strVorname,
            sailor.m_strClub,
            sailor.m_strSailNo,
            sailor.GetChannelText()};
}

void SailorListModel::Sort(int column) {
    std::stable_sort(m_rows.begin(), m_rows.end(), [column](const CSailor* a, const CSailor* b) {
        return SailorLess(*a, *b, column);
    });
}

bool SailorListModel::AskResetTurns(unsigned textId, const char* defaultText) {
    // Any answer but Yes, closing the box included, counts as No and changes nothing.
    if (riz::ShowMessageBox(riz::LoadStringWithDefault(textId, defaultText), riz::MsgButtons::YesNo,
                            riz::MsgIcon::Question) != riz::MsgResult::Yes)
        return false;
    m_regatta.ResetTurns();
    m_bChanged = true;
    return true;
}

int SailorListModel::AddNewSailor() {
    // The list refuses a second sailor without a name: offer the first one.
    const int blank = m_regatta.m_sailors.FindSailorByName("", "");
    if (blank >= 0)
        return FindRow(m_regatta.m_sailors.GetAt(blank));
    // Only a started regatta asks; before the start the sailor is added at once.
    if (m_regatta.m_bStarted && !AskResetTurns(IDS_SAILOR_NEW_RESETS_TURNS, kNewQuestion))
        return -1;
    auto sailor = std::make_unique<CSailor>();
    CSailor* added = sailor.get();
    m_regatta.m_sailors.AddSailor(std::move(sailor));
    m_rows.push_back(added);
    m_bChanged = true;
    // The new row is appended at the end, not sorted into the current column order.
    return GetRowCount() - 1;
}

int SailorListModel::TakeSailor(const CSailorDB& record) {
    // A sailor with the same name and first name is not added; this gives -1 without asking, the
    // same result as a refused question.
    if (m_regatta.m_sailors.FindSailorByName(record.m_strName, record.m_strVorname) >= 0)
        return -1;
    if (m_regatta.m_bStarted && !AskResetTurns(IDS_SAILOR_NEW_RESETS_TURNS, kNewQuestion))
        return -1;
    auto sailor = MakeSailorFromRecord(record);
    CSailor* added = sailor.get();
    m_regatta.m_sailors.AddSailor(std::move(sailor));
    m_rows.push_back(added);
    m_bChanged = true;
    return GetRowCount() - 1;
}

int SailorListModel::DeleteRow(int row) {
    CSailor* sailor = GetSailor(row);
    if (!sailor)
        return kNotDeleted;
    // Deleting also asks when races exist although the regatta is not started.
    const bool hasRaces = m_regatta.m_bStarted || !m_regatta.m_turns.IsEmpty();
    if (hasRaces && !AskResetTurns(IDS_SAILOR_DELETE_RESETS_TURNS, kDeleteQuestion))
        return kNotDeleted;
    // The pointer is erased from m_rows by its row index. FindSailor is then looked up while the
    // sailor is still in the regatta's list.
    m_rows.erase(m_rows.begin() + row);
    m_regatta.m_sailors.RemoveSailor(m_regatta.m_sailors.FindSailor(sailor));
    m_bChanged = true;
    // The row to select next is the same index or the new last row: deleting row 4 of 5 gives 3,
    // and deleting the only row gives -1.
    return std::min(row, GetRowCount() - 1);
}

void SailorListModel::DrawLots(std::mt19937_64& generator) {
    const int n = m_regatta.m_sailors.GetCount();
    if (n == 0)
        return;
    std::vector<std::int32_t> lots(static_cast<std::size_t>(n));
    // The lots are 1..n, each used once.
    std::iota(lots.begin(), lots.end(), 1);
    // Fisher-Yates: every order equally likely.
    for (std::size_t i = lots.size() - 1; i > 0; --i) {
        std::uniform_int_distribution<std::size_t> pick(0, i);
        std::swap(lots[i], lots[pick(generator)]);
    }
    for (int i = 0; i < n; ++i)
        m_regatta.m_sailors.GetAt(i)->m_nLot = lots[static_cast<std::size_t>(i)];
    m_bChanged = true;
    // The rows are sorted by lot afterwards, whatever column was sorted before.
    Sort(0);
}

std::mt19937_64 SailorListModel::MakeLotGenerator() {
    std::random_device entropy;
    const auto clock = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    // The seed mixes both halves of the clock count with four random_device values, so it differs
    // between runs even where random_device repeats its output.
    std::seed_seq seed{static_cast<std::uint32_t>(clock),
                       static_cast<std::uint32_t>(clock >> 32),
                       entropy(),
                       entropy(),
                       entropy(),
                       entropy()};
    return std::mt19937_64(seed);
}

std::vector<std::string> SailorListModel::GetClubs() const {
    std::vector<std::string> clubs;
    for (const auto& sailor : m_regatta.m_sailors) {
        const std::string& club = sailor->m_strClub;
        if (club.empty())
            continue;
        // Clubs are merged ignoring case; the first spelling in the regatta's order is the one
        // kept.
        const bool known = std::any_of(clubs.begin(), clubs.end(), [&](const std::string& other) {
            return riz::win1252::CompareNoCase(club, other) == 0;
        });
        if (!known)
            clubs.push_back(club);
    }
    std::stable_sort(clubs.begin(), clubs.end(), [](const std::string& a, const std::string& b) {
        return riz::win1252::CompareNoCase(a, b) < 0;
    });
    return clubs;
}

std::string SailorListModel::GetExportText() const {
    std::string text;
    for (const CSailor* sailor : m_rows) {
        // Each row holds lot, sail number, name, first name, club, first channel and the channel
        // text, separated by tabs and ended by CRLF, in the list's current order.
        text += riz::FormatInt(sailor->m_nLot) + '\t' + sailor->m_strSailNo + '\t' +
                sailor->m_strName + '\t' + sailor->m_strVorname + '\t' + sailor->m_strClub + '\t' +
                riz::FormatInt(sailor->m_nChannels[0]) + '\t' + sailor->GetChannelText() + "\r\n";
    }
    // The text is built in UTF-8 and turned into Windows-1252; characters it lacks are replaced.
    return riz::win1252::FromUtf8Replacing(text);
}

void SailorListModel::Export(const std::string& path) const {
    // Written through WriteFileAtomically, so the export file is either the old one or the whole
    // new text.
    riz::WriteFileAtomically(path, GetExportText());
}

std::vector<ParticipantPrintPart> SailorListModel::GetPrintParts(const PrintClasses& classes) {
    std::vector<ParticipantPrintPart> parts;
    // Parts come in the fixed order senior, junior, all, each only when chosen; with none chosen
    // the job is empty.
    if (classes.senior)
        parts.push_back({riz::LoadStringWithDefault(IDS_SAILOR_CLASS_SENIOR, "Allg. Klasse"),
                         AgeClass::Senior});
    if (classes.junior)
        parts.push_back(
            {riz::LoadStringWithDefault(IDS_SAILOR_CLASS_JUNIOR, "Jugend"), AgeClass::Junior});
    if (classes.all)
        parts.push_back(
            {riz::LoadStringWithDefault(IDS_SAILOR_CLASS_ALL, "Gesamt"), AgeClass::All});
    return parts;
}

void SailorListModel::FillPrintPart(const ParticipantPrintPart& part, CFormEnv& env,
                                    std::vector<CFormEnvRow>& rows) const {
    // Each part's env gets the regatta's aliases and its own age class title.
    m_regatta.FillAliases(env);
    env.AddAttrib("[Altersklasse]", part.title);
    const auto yes = [](bool flag) { return std::string(flag ? "Ja" : ""); };
    for (const CSailor* sailor : m_rows) {
        // Rows keep the list's order and include only sailors the part's age class takes.
        if (!AgeClassTakes(part.ageClass, *sailor))
            continue;
        CFormEnvRow& row = rows.emplace_back();
        row.AddAttrib("[Leer]", std::string());
        row.AddAttrib("[LosNr]", riz::FormatInt(sailor->m_nLot));
        row.AddAttrib("[Segel]", sailor->m_strSailNo);
        row.AddAttrib("[Segel2]",
                      sailor->m_strSailNo2.empty() ? sailor->m_strSailNo : sailor->m_strSailNo2);
        row.AddAttrib("[Name]", sailor->m_strName + " " + sailor->m_strVorname);
        row.AddAttrib("[Vorname]", sailor->m_strVorname);
        row.AddAttrib("[Famname]", sailor->m_strName);
        row.AddAttrib("[Verein]", sailor->m_strClub);
        // A 2.4 GHz sailor has no crystal, so the used crystal is left empty.
        row.AddAttrib("[Quarz-benutzt]", sailor->m_nBand == 2400
                                             ? std::string()
                                             : riz::FormatInt(sailor->m_nChannels[0]));
        row.AddAttrib("[Quarz]", sailor->GetChannelText());
        row.AddAttrib("[Rangliste1]", yes(sailor->m_bRanking1));
        row.AddAttrib("[Rangliste2]", yes(sailor->m_bRanking2));
        row.AddAttrib("[Jugend]", yes(sailor->m_bJunior));
    }
}

LayoutPrintJob SailorListModel::BuildPrintJob(const std::shared_ptr<CFormElementPtrList>& layout,
                                              const PrintClasses& classes) const {
    LayoutPrintJob job;
    for (const ParticipantPrintPart& part : GetPrintParts(classes)) {
        auto printPart = std::make_unique<LayoutPrintPart>(layout);
        FillPrintPart(part, printPart->env, printPart->rows);
        // UseRows is called only after the rows have been filled.
        printPart->UseRows();
        job.push_back(std::move(printPart));
    }
    return job;
}
