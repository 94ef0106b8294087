// The bundled sample regatta (examples/Beispielregatta.rgt) opens with its
// sailors and races, as the program's code wrote it.
#include "platform/folders.h"
#include "regatta/document/regatta_file.h"
#include "tests/regatta/document/sample_regatta.h"
#include "tests/support/memory_regatta_settings.h"

#include <gtest/gtest.h>

namespace {

TEST(SampleRegatta, BundledFileHoldsTheSampleWithItsRaces) {
    std::vector<std::uint8_t> bytes =
        riz::ReadWholeFile(RIZ_EXAMPLES_FOLDER "/Beispielregatta.rgt", RegattaFile::kMaxFileBytes);
    const riz::test::MemoryRegattaSettings settings;
    RegattaFileContent content = RegattaFile::Load(bytes, settings);
    // The regatta is rebuilt in code for comparison, so the bundled file must match what
    // BuildSampleRegatta gives now. A change to scoring or progression makes this test fail until
    // the file is written again with write_sample_regatta.
    CRegatta expected = riz::test::BuildSampleRegatta();
    EXPECT_EQ(content.regatta.m_strTitle, expected.m_strTitle);
    EXPECT_EQ(content.regatta.m_sailors.GetCount(), 12);
    EXPECT_TRUE(content.regatta.m_bStarted);
    EXPECT_EQ(content.regatta.m_turns.GetCount(), expected.m_turns.GetCount());
    EXPECT_GE(content.regatta.m_turns.GetCount(), 3);
    // Totals are compared by index, which relies on both regattas keeping the sailors in the same
    // order.
    for (int i = 0; i < content.regatta.m_sailors.GetCount(); ++i)
        EXPECT_EQ(content.regatta.m_sailors.GetAt(i)->m_nTotal,
                  expected.m_sailors.GetAt(i)->m_nTotal);
}

} // namespace
