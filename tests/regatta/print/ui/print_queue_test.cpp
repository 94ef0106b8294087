// Rizazaz's prints through the real GTK print system into a private CUPS
// queue without a dialog, with the bundled layouts: the queue's PDF has
// exactly the pages that hold rows (the count the PDF target computes for the
// same job), the document handed to CUPS holds every row once, in order, as
// text, and page by page the same text in the same size as the PDF target.
#include "tests/regatta/print/default_layouts.h"
#include "tests/regatta/print/print_fixture.h"
#include "tests/support/print_queue.h"

#include "regatta/dialogs/sailor_list_model.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace riz::test {
namespace {

// Sailor `index`'s name: "SeglerAa", "SeglerAb", ...
std::string SailorName(int index) {
    return "Segler" + std::string(1, char('A' + index / 26)) + char('a' + index % 26);
}

std::vector<std::string> SailorNames(int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back(SailorName(i));
    return names;
}

std::shared_ptr<CFormElementPtrList> BundledLayout(std::string_view key) {
    auto layout = std::make_shared<CFormElementPtrList>();
    BuildDefaultLayout(key, *layout);
    return layout;
}

class RegattaPrintQueueTest : public QueuePrintTest {
protected:
    void SetUp() override {
        QueuePrintTest::SetUp();
        regatta.m_strTitle = "Pokal";
    }

    // Sailors SailorName(0) to SailorName(count - 1), every second a junior,
    // ranked in that order.
    void AddSailors(int count) {
        for (int i = 0; i < count; ++i)
            AddPrintSailors(regatta, {{SailorName(i), 10 * (i + 1), 0, i % 2 == 1}});
    }

    // Prints the job without a dialog; returns the text of each page of the
    // document handed to CUPS, after checking it against the queue's PDF and
    // the PDF target's print of the same job.
    std::vector<std::string> PrintDirect(const LayoutPrintout::Builder& buildNow) {
        // Both prints show the same time, whenever the minute turns.
        const auto build = [buildNow] {
            LayoutPrintJob job = buildNow();
            for (const auto& part : job) {
                part->env.SetAttrib("[Datum]", "1/6/2026");
                part->env.SetAttrib("[Uhrzeit]", "12:00");
            }
            return job;
        };
        return PrintDirectAndCompare(Queue(), "Pokal", build).pages;
    }

    // The job of the parts `build` makes, filled for `subject`.
    LayoutPrintout::Builder PartsJob(const std::function<void(RegattaPrintParts&)>& build,
                                     const PrintSubject& subject) {
        return [this, build, subject] {
            BuildingLoader layouts([](std::string_view key, CFormElementPtrList& layout) {
                BuildDefaultLayout(key, layout);
                return true;
            });
            RegattaPrintParts parts(regatta, layouts);
            build(parts);
            parts.FillAll(subject, true);
            return parts.TakeJob();
        };
    }

    CRegatta regatta;
};

// Where each text stands in the pages, one after the other; every text
// once, and every page holding one at least.
std::vector<std::size_t> Positions(const std::vector<std::string>& pages,
                                   const std::vector<std::string>& texts) {
    std::string all;
    for (const std::string& page : pages) {
        const bool holdsOne = std::any_of(texts.begin(), texts.end(), [&](const std::string& t) {
            return page.find(t) != std::string::npos;
        });
        EXPECT_TRUE(holdsOne) << "a page without rows";
        all += page;
    }
    std::vector<std::size_t> positions;
    for (const std::string& text : texts) {
        const std::size_t at = all.find(text);
        EXPECT_NE(at, std::string::npos) << text;
        EXPECT_EQ(all.find(text, at + 1), std::string::npos) << text << " twice";
        positions.push_back(at);
    }
    return positions;
}

// Sailors' names followed by the first name, as the rows print them.
std::vector<std::string> Rows(const std::vector<std::string>& names) {
    std::vector<std::string> rows;
    for (const std::string& name : names)
        rows.push_back(name + " V");
    return rows;
}

TEST_F(RegattaPrintQueueTest, StandingsOf14SailorsAreOnePageInRankOrder) {
    AddSailors(14);
    const auto pages = PrintDirect(PartsJob(
        [](RegattaPrintParts& parts) {
            parts.BuildPrintParts({true, false, false}, PrintSubject::Standings());
        },
        PrintSubject::Standings()));
    ASSERT_EQ(pages.size(), 1u) << "14 sailors fill one page";
    const auto positions = Positions(pages, Rows(SailorNames(14)));
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
}

TEST_F(RegattaPrintQueueTest, FinalStandingsOfTwoPartsArePartByPart) {
    AddSailors(14);
    FinalPrintChoice choice;
    choice.junior = true;
    const auto pages = PrintDirect(
        PartsJob([choice](RegattaPrintParts& parts) { parts.BuildFinalPrintParts(choice); },
                 PrintSubject::Standings(PrintLayout::FinalStanding)));
    ASSERT_EQ(pages.size(), 2u) << "all sailors, then the juniors";
    EXPECT_NE(pages[0].find(SailorName(0) + " V"), std::string::npos);
    EXPECT_EQ(pages[1].find(SailorName(0) + " V"), std::string::npos) << "not a junior";
    const auto positions =
        Positions({pages[1]}, Rows({SailorName(1), SailorName(3), SailorName(5)}));
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
}

TEST_F(RegattaPrintQueueTest, RaceResultListsTheGroupByPlaceOverItsPages) {
    // More sailors than a page holds, entered in reverse: the result prints
    // them by place.
    constexpr int kSailors = 60;
    AddSailors(kSailors);
    std::vector<MemberSpec> group;
    for (int i = kSailors - 1; i >= 0; --i)
        group.push_back({SailorName(i), i + 1, 10 * (i + 1)});
    AddRace(regatta, {group}, true);
    const PrintSubject race = PrintSubject::Race(0, 0);
    const auto pages = PrintDirect(PartsJob(
        [race](RegattaPrintParts& parts) {
            parts.BuildPrintParts({true, false, false}, race);
        },
        race));
    EXPECT_GE(pages.size(), 2u);
    const auto positions = Positions(pages, Rows(SailorNames(kSailors)));
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
}

TEST_F(RegattaPrintQueueTest, ParticipantListPrintsSeniorsJuniorsAndAll) {
    constexpr int kSailors = 70;
    AddSailors(kSailors);
    SailorListModel model(regatta);
    const auto layout = BundledLayout("Segler");
    const PrintClasses everyClass{true, true, true};
    const auto pages = PrintDirect([&] { return model.BuildPrintJob(layout, everyClass); });
    // Each part on pages of its own: the seniors, the juniors, then all.
    std::vector<std::string> seniors;
    std::vector<std::string> juniors;
    for (int i = 0; i < kSailors; ++i)
        (i % 2 == 1 ? juniors : seniors).push_back(SailorName(i));
    std::vector<std::string> rows = Rows(seniors);
    const auto juniorRows = Rows(juniors);
    rows.insert(rows.end(), juniorRows.begin(), juniorRows.end());
    std::vector<std::string> partPages;
    std::vector<std::string> allPages;
    for (const std::string& page : pages)
        (page.find("Teilnehmerliste Gesamt") == std::string::npos ? partPages : allPages)
            .push_back(page);
    ASSERT_FALSE(allPages.empty());
    EXPECT_EQ(pages.back(), allPages.back()) << "all sailors come last";
    const auto positions = Positions(partPages, rows);
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
    const auto allPositions = Positions(allPages, Rows(SailorNames(kSailors)));
    EXPECT_TRUE(std::is_sorted(allPositions.begin(), allPositions.end()));
}

TEST_F(RegattaPrintQueueTest, RegattaOverviewIsOnePageOfItsValues) {
    AddSailors(14);
    regatta.m_strOrganizer = "Segelclub Nord";
    const auto layout = BundledLayout("Rizazaz");
    const auto pages = PrintDirect([&] {
        LayoutPrintJob job;
        auto part = std::make_unique<LayoutPrintPart>(layout);
        regatta.FillAliases(part->env);
        job.push_back(std::move(part));
        return job;
    });
    ASSERT_EQ(pages.size(), 1u);
    const auto positions = Positions(
        pages, {"Regattaübersicht", "Veranstalter: Segelclub Nord", "Teilnehmer: 14", "Jury:"});
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
}

} // namespace
} // namespace riz::test
