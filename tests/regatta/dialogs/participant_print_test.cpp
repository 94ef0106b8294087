// The participant-list print of the participants dialog printed into a PDF
// with the bundled layout and read back with pdftotext: its three parts
// (seniors, juniors, all) on their own pages, in that order, each with its
// title and only its sailors.
#include "regatta/dialogs/sailor_list_model.h"

#include "layout/render/layout_pdf.h"
#include "platform/archive.h"
#include "platform/folders.h"
#include "tests/regatta/document/regatta_fixture.h"
#include "tests/support/pdf_text.h"
#include "tests/support/test_environment.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

namespace {

using riz::test::RunCapture;

// Reads the bundled participant layout file with 1 << 20 as the size limit and deserializes it
// through an archive made for loading; the list is returned as a shared pointer because
// BuildPrintJob takes it in that form.
std::shared_ptr<CFormElementPtrList> LoadBundledSailorLayout() {
    const std::vector<std::uint8_t> bytes =
        riz::ReadWholeFile(std::string(RIZ_EXAMPLES_FOLDER) + "/Layout/Segler.rep", 1 << 20);
    riz::Archive archive = riz::Archive::ForLoading(bytes);
    auto layout = std::make_shared<CFormElementPtrList>();
    layout->SerializeLayout(archive);
    return layout;
}

// Only fragments are searched, because pdftotext -layout pads the columns of a page with spaces
// and the exact line text depends on the layout.
bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Brandt is the only junior, so the seniors page must hold Albers and Claasen and not Brandt, the
// juniors page Brandt alone, and the page for all of them every name.
TEST(ParticipantPrintTest, ThePdfHoldsSeniorsJuniorsAndAllEachOnItsOwnPage) {
    CRegatta regatta;
    regatta.m_strTitle = "Herbstpokal";
    riz::test::AddSailor(regatta, "Albers", "Anton", "GER 11", 1);
    riz::test::AddSailor(regatta, "Brandt", "Berta", "GER 22", 2)->m_bJunior = true;
    riz::test::AddSailor(regatta, "Claasen", "Cord", "GER 33", 3);
    SailorListModel model(regatta);
    // All three flags are set, so all three parts are asked for and the job must hold one entry
    // per part.
    LayoutPrintJob job = model.BuildPrintJob(LoadBundledSailorLayout(), {true, true, true});
    ASSERT_EQ(job.size(), 3u);

    const std::string pdf = riz::test::MakeTempFolder() + "/Teilnehmer.pdf";
    const int pages = PrintJobToPdf(job, pdf);
    ASSERT_EQ(pages, 3);
    std::array<std::string, 3> text;
    // The -f and -l options of pdftotext take 1-based page numbers, so page 1 fills text[0]; each
    // page is read alone so that a name on another page cannot satisfy a check, and the final "-"
    // sends the text to standard output for RunCapture.
    for (int page = 1; page <= pages; ++page)
        text[static_cast<std::size_t>(page - 1)] =
            RunCapture("pdftotext -layout -f " + std::to_string(page) + " -l " +
                       std::to_string(page) + " '" + pdf + "' -");

    EXPECT_TRUE(Has(text[0], "Teilnehmerliste Allg. Klasse")) << text[0];
    EXPECT_TRUE(Has(text[0], "Albers") && Has(text[0], "Claasen"));
    EXPECT_FALSE(Has(text[0], "Brandt"));

    EXPECT_TRUE(Has(text[1], "Teilnehmerliste Jugend")) << text[1];
    EXPECT_TRUE(Has(text[1], "Brandt"));
    EXPECT_FALSE(Has(text[1], "Albers") || Has(text[1], "Claasen"));

    EXPECT_TRUE(Has(text[2], "Teilnehmerliste Gesamt")) << text[2];
    EXPECT_TRUE(Has(text[2], "Albers") && Has(text[2], "Brandt") && Has(text[2], "Claasen"));
    // The regatta title is checked on every page, not only on the first.
    for (const std::string& page : text)
        EXPECT_TRUE(Has(page, "Herbstpokal"));
}

} // namespace
