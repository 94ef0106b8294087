/*
 * Saves and then uploads only when the matching setting is on, so a changing command ends with the
 * same steps wherever it is called from.
 */
#include "regatta/document/regatta_services.h"

#include "regatta/document/document_steps.h"
#include "regatta/document/live_upload.h"
#include "regatta/settings/rizazaz_settings.h"

void SaveAndUploadAsSet(DocumentSteps& steps, const RegattaServices& services,
                        const CRegatta& regatta) {
    if (services.settings.GetAutoSave())
        steps.SaveDocument();
    if (services.settings.GetAutoUpdate())
        services.upload.UploadResults(regatta);
}
