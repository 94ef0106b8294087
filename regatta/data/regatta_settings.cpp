#include "regatta/data/regatta_settings.h"

namespace {
const RegattaSettings* g_settings = nullptr;
}

void SetRegattaSettings(const RegattaSettings* settings) {
    g_settings = settings;
}

const RegattaSettings* GetRegattaSettings() {
    return g_settings;
}

bool IsFillASet() {
    return g_settings && g_settings->GetFillA();
}
