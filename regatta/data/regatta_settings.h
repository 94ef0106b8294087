// Application settings that the scoring systems read. The program installs
// its settings object at start-up; tests install their own. The regatta core
// never reads the profile for these itself.
#pragma once

class RegattaSettings {
public:
    virtual ~RegattaSettings() = default;
    // Group-size remainders go to the first groups (A, B, ...) instead of
    // the last ones.
    virtual bool GetFillA() const = 0;
};

// The installed settings (not owned; they must outlive their use), or null.
void SetRegattaSettings(const RegattaSettings* settings);
const RegattaSettings* GetRegattaSettings();

// FillA of the installed settings; false when none are installed.
bool IsFillASet();
