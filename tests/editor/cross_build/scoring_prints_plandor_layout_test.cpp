// The scoring program's side of a layout Plandor saved: it holds the code,
// not the editor's translation, so printing puts the regatta's value there.
#include "layout/form_element_list.h"
#include "layout/form_env.h"
#include "layout/render/layout_pdf.h"
#include "platform/archive.h"
#include "platform/folders.h"
#include "tests/support/pdf_text.h"
#include "tests/support/test_environment.h"

#include <gtest/gtest.h>

#include <string>

static_assert(!RIZ_LAYOUT_EDITOR, "linked with the scoring build of the layout library");

namespace {

TEST(ScoringPrintsPlandorLayout, TheTranslatedCodeIsReplacedByItsValue) {
    const std::vector<std::uint8_t> bytes = riz::ReadWholeFile(PLANDOR_SAVED_LAYOUT, 1u << 20);
    CFormElementPtrList layout;
    riz::Archive archive = riz::Archive::ForLoading(bytes);
    layout.SerializeLayout(archive);
    ASSERT_FALSE(layout.Elements().empty());

    CFormEnv env;
    env.SetAttrib("[Titel]", "Sommerpokal Vorlund");
    const std::string path = riz::test::MakeTempFolder() + "/plandor.pdf";
    EXPECT_EQ(PrintLayoutToPdf(layout, env, path), 1);
    const std::string text = riz::test::RunCapture("pdftotext -raw '" + path + "' -");
    EXPECT_NE(text.find("Sommerpokal Vorlund"), std::string::npos) << text;
    EXPECT_EQ(text.find("Name der Regatta"), std::string::npos) << text;
    EXPECT_EQ(text.find("[Titel]"), std::string::npos) << text;
}

} // namespace
