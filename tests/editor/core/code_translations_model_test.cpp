/*
 * Checks CodeTranslationsModel, the editing layer over a CCodeTable. Typed translations and
 * explanations reach the table at once, and RestoreOpeningTexts puts back the texts the rows had
 * when the model was built. FindDuplicate refuses a translation that equals another row's code or
 * translation. Save stores the list column widths and writes the translation file, or returns a
 * warning. RemapLayout rewrites the texts of open layouts from the old translations to the new
 * ones. Each test builds a fresh default CCodeTable, presets some rows, hands the table to the
 * model, then checks the table or the model's answers.
 */
#include "editor/core/code_translations_model.h"

#include "editor/core/code_translation_file.h"
#include "layout/form_element_list.h"
#include "layout/form_table.h"
#include "layout/form_text.h"
#include "platform/folders.h"
#include "platform/profile.h"
#include "tests/support/test_environment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

// Returns the row index of `code` in the table.
std::size_t Row(const CCodeTable& table, const char* code) {
    // FindCode's result is dereferenced without a check, so every code a test passes must exist in
    // a default CCodeTable.
    return *table.FindCode(code);
}

TEST(CodeTranslationsModelTest, TypedTextsApplyAtOnceAndCancelRestoresThem) {
    CCodeTable table;
    const std::size_t rank = Row(table, "[Rang]");
    table[rank].m_strTranslation = "Platz";
    // The model is built after "Platz" is set, so "Platz" is the opening text that
    // RestoreOpeningTexts later brings back.
    CodeTranslationsModel model(table);
    model.SetTranslation(rank, "Platzier");
    model.SetExplanation(rank, "Neu");
    // No save step comes in between: the typed text is already visible through the table's own
    // lookup.
    EXPECT_EQ(table.CodeToTranslation("[Rang]"), "Platzier");
    EXPECT_EQ(table[rank].m_strExplanation, "Neu");

    // Both fields go back to what they held when the model was built, including the explanation
    // that was never preset in this test.
    model.RestoreOpeningTexts();
    EXPECT_EQ(table[rank].m_strTranslation, "Platz");
    // "Neu" is replaced by the explanation a default table gives [Rang].
    EXPECT_EQ(table[rank].m_strExplanation, "Die Platzierung des Teilnehmers in der Punkteliste");
}

TEST(CodeTranslationsModelTest, ATranslationUsedByAnotherRowIsRefused) {
    // One input with its expected answer: nullopt when the translation is accepted, otherwise the
    // exact German refusal text.
    struct Case {
        const char* what;
        const char* code;
        const char* translation;
        std::optional<std::string> message;
    } cases[] = {
        {"own code", "[Rang]", "[Rang]", std::nullopt},
        {"empty", "[Rang]", "", std::nullopt},
        {"free text", "[Rang]", "Platz", std::nullopt},
        {"another code", "[Rang]", "[Name]",
         "Die Übersetzung \"[Name]\" von [Rang] (Zeile 70) ist schon Code oder Übersetzung von "
         "[Name] (Zeile 60).\nBitte wählen Sie eine andere Übersetzung."},
        {"another translation", "[Verein]", "Club",
         "Die Übersetzung \"Club\" von [Verein] (Zeile 83) ist schon Code oder Übersetzung von "
         "[Famname] (Zeile 8).\nBitte wählen Sie eine andere Übersetzung."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CCodeTable table;
        // [Famname] gets "Club" before the model is built, so the "another translation" case
        // clashes with a translation and not with a code.
        table[Row(table, "[Famname]")].m_strTranslation = "Club";
        // [Verein] starts with a translation of its own, so the case under test changes an
        // existing value.
        table[Row(table, "[Verein]")].m_strTranslation = "Verein";
        CodeTranslationsModel model(table);
        // Only the one row named by the case is edited through the model, and then the whole table
        // is checked.
        model.SetTranslation(Row(table, c.code), c.translation);
        // The expected message names both rows with their line numbers, the row being edited
        // first.
        EXPECT_EQ(model.FindDuplicate(), c.message);
    }
}

// Empty translations take no part in the clash check, so two rows may both be empty.
TEST(CodeTranslationsModelTest, TwoEmptyTranslationsAreNoDuplicates) {
    CCodeTable table;
    CodeTranslationsModel model(table);
    model.SetTranslation(Row(table, "[Rang]"), "");
    model.SetTranslation(Row(table, "[Name]"), "");
    EXPECT_EQ(model.FindDuplicate(), std::nullopt);
}

TEST(CodeTranslationsModelTest, OkStoresWidthsAndFileOrGivesTheWarning) {
    // A fresh temporary folder is set as XDG_DATA_HOME before anything is stored; the old value is
    // put back at the end.
    const std::string home = riz::test::MakeTempFolder();
    const std::string previous = std::getenv("XDG_DATA_HOME");
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    CCodeTable table;
    CodeTranslationsModel model(table);
    // Before the first save, all three widths read back as 200.
    EXPECT_EQ(CodeTranslationsModel::StoredColumnWidths(), (std::array<int, 3>{200, 200, 200}));
    model.SetTranslation(Row(table, "[Rang]"), "Platz");
    // A successful save returns nullopt and keeps the widths it was given.
    EXPECT_EQ(model.Save({120, 140, 400}), std::nullopt);
    EXPECT_EQ(CodeTranslationsModel::StoredColumnWidths(), (std::array<int, 3>{120, 140, 400}));
    // The written file must hold exactly the bytes that TranslationFileBytes gives for the same
    // table.
    EXPECT_EQ(riz::ReadWholeFile(GetTranslationsPath(), 1 << 20), TranslationFileBytes(table));

    // The file's place is taken by a folder: the warning names the reason.
    std::filesystem::remove(GetTranslationsPath());
    // A folder with a child now stands at the file's path, so the next write fails.
    std::filesystem::create_directories(GetTranslationsPath() + "/x");
    const std::optional<std::string> warning = model.Save({1, 2, 3});
    // The variable is restored before the ASSERT, because a failed ASSERT returns from the test
    // and would otherwise leave the environment changed.
    setenv("XDG_DATA_HOME", previous.c_str(), 1);
    ASSERT_TRUE(warning);
    // rfind with position 0 tests that the warning starts with this text. The middle must carry
    // the "(Systemfehler " part and the end must carry the closing sentence.
    EXPECT_EQ(warning->rfind("Die Übersetzungen konnten nicht gespeichert werden:\n\n", 0), 0u);
    EXPECT_NE(warning->find("(Systemfehler "), std::string::npos);
    EXPECT_TRUE(warning->ends_with("\n\nSie gelten nur, bis Plandor beendet wird."));
}

TEST(CodeTranslationsModelTest, OpenLayoutsFollowTheNewTranslations) {
    CCodeTable table;
    table[Row(table, "[Rang]")].m_strTranslation = "Platz";
    CodeTranslationsModel model(table);
    // [Rang] changes from "Platz" to "Rang", and [Titel] gets an empty translation.
    model.SetTranslation(Row(table, "[Rang]"), "Rang");
    model.SetTranslation(Row(table, "[Titel]"), "");

    // Three texts and a two-column table cover a whole match, an emptied translation and a partial
    // match.
    CFormElementPtrList layout;
    auto* rank =
        static_cast<CFormText*>(layout.AddTail(std::make_unique<CFormText>(riz::Point{}, "Platz")));
    auto* title = static_cast<CFormText*>(
        layout.AddTail(std::make_unique<CFormText>(riz::Point{}, "[Titel]")));
    auto* words = static_cast<CFormText*>(
        layout.AddTail(std::make_unique<CFormText>(riz::Point{}, "Platz 1")));
    // Table column headers are remapped the same way as free texts.
    auto table1 = std::make_unique<CFormTable>(riz::Point{});
    table1->m_columns.emplace_back().m_strText = "Platz";
    table1->m_columns.emplace_back().m_strText = "[Name]";
    auto* columns = static_cast<CFormTable*>(layout.AddTail(std::move(table1)));
    model.RemapLayout(layout);
    EXPECT_EQ(rank->m_strText, "Rang");
    // "[Titel]" stays as it is, although that row's translation was just emptied.
    EXPECT_EQ(title->m_strText, "[Titel]");
    // "Platz 1" only contains the old translation and does not equal it, so it is left alone.
    EXPECT_EQ(words->m_strText, "Platz 1");
    EXPECT_EQ(columns->m_columns.front().m_strText, "Rang");
    EXPECT_EQ(columns->m_columns.back().m_strText, "[Name]");
}

} // namespace
