/*
 * Keeps one process-wide settings pointer installed by the caller; IsFillASet answers false while
 * none is installed.
 */
#include "regatta/data/regatta_settings.h"

namespace {
RegattaSettings* g_settings = nullptr;
}

void SetRegattaSettings(RegattaSettings* settings) {
    g_settings = settings;
}

RegattaSettings* GetRegattaSettings() {
    return g_settings;
}

bool IsFillASet() {
    return g_settings && g_settings->GetFillA();
}
