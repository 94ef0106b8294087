// Certificates: the pairs of one certificate and their order, the list of a
// choice ranked within itself without changing a stored rank, one page per
// sailor, and the print with the bundled layout read back with pdftotext.
#include "regatta/print/certificates.h"

#include "tests/regatta/print/print_fixture.h"

#include "layout/render/layout_pdf.h"
#include "platform/archive.h"
#include "platform/folders.h"
#include "tests/support/pdf_text.h"
#include "tests/support/test_environment.h"

#include <gtest/gtest.h>

namespace riz::test {
namespace {

// Attribute names in the order the row holds them.
std::vector<std::string> Names(const CFormEnvRow& row) {
    std::vector<std::string> names;
    for (const CFormEnvAttrib& attrib : row.Attribs())
        names.push_back(attrib.m_strName);
    return names;
}

// Seniors and juniors, some on ranking list 1, two tied on net points and
// one at the exclusion limit. Every stored rank is 8.
class CertificateTest : public ::testing::Test {
protected:
    // Five sailors. The one at the exclusion limit appears in none of the lists tested below.
    // Setting every stored rank to 8 lets the tests show that list ranking works on copies.
    void SetUp() override {
        regatta.m_strTitle = "Herbstpreis";
        AddPrintSailors(regatta, {{"Senior", 50, 0, false, true},
                                  {"Jakob", 90, 20, true, true},
                                  {"Jana", 40, 0, true, false},
                                  {"Jonas", 70, 0, true, true},
                                  {"Weit", 50000, 0, true, true}});
        // Jakob is the only sailor with a second sail number, which fills [Segel2] below.
        FindSailor(regatta, "Jakob")->m_strSailNo2 = "GER 9";
        for (CSailor* sailor : regatta.m_sailors.GetAll())
            sailor->m_nRank = 8;
    }

    std::vector<std::string> ListNames(const CertificateList& list) const {
        std::vector<std::string> names;
        // List numbers are 1-based, from 1 to GetCount.
        for (int n = 1; n <= list.GetCount(); ++n)
            names.push_back(list.GetSailor(n)->m_strName);
        return names;
    }

    CRegatta regatta;
};

TEST_F(CertificateTest, FillsTheSailorsPairsBeforeTheRegattas) {
    const CertificateList list(regatta, CertificateChoice{0, 0});
    CFormEnvRow row;
    list.FillCertificate(row, 4); // Jakob: net 70 as Jonas, but the larger total
    CFormEnvRow regattaPairs;
    regatta.FillAliases(regattaPairs);
    // A certificate row holds the ten sailor pairs first, then every pair FillAliases gives the
    // regatta, in that order.
    std::vector<std::string> expected{"[Rang]",      "[Segel]",   "[Segel2]", "[Name]",
                                      "[Vorname]",   "[Famname]", "[Verein]", "[Wertung]",
                                      "[Streicher]", "[Punkte]"};
    for (const std::string& name : Names(regattaPairs))
        expected.push_back(name);
    EXPECT_EQ(Names(row), expected);
    // Jakob's rank 3 is shared with Jonas, and discarded points appear negated in parentheses.
    const std::vector<std::string> values{"3",     "102",        "GER 9", "Jakob V", "V",
                                          "Jakob", "Club Jakob", "9.0",   "(-2.0)",  "7.0"};
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(row.Attribs()[i].m_strValue, values[i]) << expected[i];
}

TEST_F(CertificateTest, RanksWithinTheChosenListOnCopies) {
    const struct {
        CertificateChoice choice;
        std::vector<std::string> names;
        std::vector<std::string> ranks;
    } cases[] = {
        {{0, 0}, {"Jana", "Senior", "Jonas", "Jakob"}, {"1", "2", "3", "3"}},
        {{2, 1}, {"Jonas", "Jakob"}, {"1", "1"}}, // juniors of ranking list 1
        {{1, 0}, {"Senior"}, {"1"}},
        {{0, 2}, {}, {}}, // nobody on ranking list 2
    };
    for (const auto& c : cases) {
        const CertificateList list(regatta, c.choice);
        EXPECT_EQ(ListNames(list), c.names);
        std::vector<std::string> ranks;
        for (int n = 1; n <= list.GetCount(); ++n) {
            CFormEnvRow row;
            list.FillCertificate(row, n);
            ranks.push_back(ValueOf(row, "[Rang]"));
        }
        EXPECT_EQ(ranks, c.ranks);
    }
    // No choice has written its ranks back to the sailors.
    for (const CSailor* sailor : regatta.m_sailors.GetAll())
        EXPECT_EQ(sailor->m_nRank, 8);
}

TEST_F(CertificateTest, NumbersOutsideTheListTakeTheLastOrNobody) {
    const CertificateList list(regatta, CertificateChoice{2, 1});
    // A number past the end gives the last sailor; on this two-entry list, 5 gives the same sailor
    // as 2.
    EXPECT_EQ(list.GetSailor(5), list.GetSailor(2));
    CFormEnvRow nobody;
    // Number 0 fills the same codes with rank 0, empty texts and zero points in the usual number
    // formats.
    list.FillCertificate(nobody, 0);
    EXPECT_EQ(ValueOf(nobody, "[Rang]"), "0");
    EXPECT_EQ(ValueOf(nobody, "[Name]"), "");
    EXPECT_EQ(ValueOf(nobody, "[Verein]"), "");
    EXPECT_EQ(ValueOf(nobody, "[Wertung]"), "0.0");
    EXPECT_EQ(ValueOf(nobody, "[Streicher]"), "(-0.0)");
    EXPECT_EQ(ValueOf(nobody, "[Punkte]"), "0.0");
    const CertificateList empty(regatta, CertificateChoice{0, 2});
    // On an empty list, even number 1 gives nullptr.
    EXPECT_EQ(empty.GetSailor(1), nullptr);
}

TEST_F(CertificateTest, PrintsOnePagePerSailorWithTheBundledLayout) {
    const std::vector<std::uint8_t> bytes =
        ReadWholeFile(std::string(RIZ_EXAMPLES_FOLDER) + "/Layout/Urkunden.rep", 1 << 20);
    Archive archive = Archive::ForLoading(bytes);
    auto layout = std::make_shared<CFormElementPtrList>();
    // The bundled layout file is read back through a loading archive, the counterpart of the
    // storing archive used to write layouts.
    layout->SerializeLayout(archive);

    const CertificateList list(regatta, CertificateChoice{0, 0});
    LayoutPrintJob job = list.BuildPrintJob(layout);
    const std::string pdf = MakeTempFolder() + "/Urkunden.pdf";
    // One page per listed sailor: four, since the sailor at the exclusion limit is not on the
    // list.
    ASSERT_EQ(PrintJobToPdf(job, pdf), 4);
    const std::vector<std::pair<std::string, std::string>> pages{{"Jana V", "den 1. Platz"},
                                                                 {"Senior V", "den 2. Platz"},
                                                                 {"Jonas V", "den 3. Platz"},
                                                                 {"Jakob V", "den 3. Platz"}};
    for (std::size_t page = 0; page < pages.size(); ++page) {
        const std::string number = std::to_string(page + 1);
        const std::string text =
            RunCapture("pdftotext -f " + number + " -l " + number + " '" + pdf + "' -");
        EXPECT_NE(text.find(pages[page].first), std::string::npos) << text;
        EXPECT_NE(text.find(pages[page].second), std::string::npos) << text;
        EXPECT_NE(text.find("Herbstpreis"), std::string::npos) << text;
        EXPECT_EQ(text.find('['), std::string::npos) << text; // every code replaced
    }
}

} // namespace
} // namespace riz::test
