/*
 * Builds the test print job: one part that prints the document's own layout, filled with fixed
 * page values and 40 numbered sample rows. The rows are added first and UseRows is called on the
 * part before it is moved into the job.
 */
#include "editor/view/test_print.h"

namespace {

constexpr int kSampleRows = 40;

void AddSamplePageValues(CFormEnv& env) {
    env.AddAttrib("[Titel]", "Testregatta");
    env.AddAttrib("[Verein]", "Testverein");
    env.AddAttrib("[Laufbez]", "Einteilungslauf");
    env.AddAttrib("[Laufnr]", 5);
    env.AddAttrib("[Gruppe]", "B");
    env.AddAttrib("[Name]", "TestName");
    env.AddAttrib("[Vorname]", "Test");
    env.AddAttrib("[Famname]", "Name");
    env.AddAttrib("[Segel]", "AUT00");
    env.AddAttrib("[Segel2]", "AUT00");
    env.AddAttrib("[Rang]", 1);
}

// Row i (counting from 0) gets rank i + 1 and numbers derived from i, so each row shows different
// values; for i = 3 the rank is 4 and the three numeric columns get 103, 16 and 93.
CFormEnvRow SampleRow(int i) {
    CFormEnvRow row;
    row.SetAttrib("[Leer]", std::string());
    row.SetAttrib("[Gruppe]", "A");
    row.SetAttrib("[Rang]", i + 1);
    row.SetAttrib("[Segel]", "AUT00");
    row.SetAttrib("[Segel2]", "AUT00");
    row.SetAttrib("[Name]", "TestName");
    row.SetAttrib("[Vorname]", "Test");
    row.SetAttrib("[Famname]", "Name");
    row.SetAttrib("[Verein]", "TestVerein");
    row.SetAttrib("[Wertung]", i + 100);
    row.SetAttrib("[Streicher]", 2 * i + 10);
    row.SetAttrib("[Punkte]", i + 90);
    return row;
}

} // namespace

LayoutPrintJob BuildTestPrintJob(CFormElementPtrList& layout) {
    // The document keeps the layout; the job only points to it.
    auto part = std::make_unique<LayoutPrintPart>(
        std::shared_ptr<CFormElementPtrList>(&layout, [](CFormElementPtrList*) {}));
    AddSamplePageValues(part->env);
    for (int i = 0; i < kSampleRows; ++i)
        part->rows.push_back(SampleRow(i));
    part->UseRows();
    LayoutPrintJob job;
    job.push_back(std::move(part));
    return job;
}
