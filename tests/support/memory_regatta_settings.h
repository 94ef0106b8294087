// Regatta settings kept in memory, handed to the regatta core by a test that
// sets what the program's profile would hold.
#pragma once

#include "regatta/data/regatta_settings.h"

#include <map>
#include <optional>
#include <string>

namespace riz::test {

// FillA as the profile has it by default: remainders to the last groups.
inline constexpr bool kDefaultFillA = false;

class MemoryRegattaSettings : public RegattaSettings {
public:
    explicit MemoryRegattaSettings(bool fillA = kDefaultFillA) : fillA(fillA) {}
    MemoryRegattaSettings(const MemoryRegattaSettings&) = delete;
    MemoryRegattaSettings& operator=(const MemoryRegattaSettings&) = delete;

    bool GetFillA() const override { return fillA; }
    int GetPointScheme() const override { return pointScheme; }
    void SetPointScheme(int scheme) override { pointScheme = scheme; }
    std::optional<std::string> GetDiscardTable(int systemType) const override {
        const auto found = discardTables.find(systemType);
        if (found == discardTables.end())
            return std::nullopt;
        return found->second;
    }
    void SetDiscardTable(int systemType, const std::string& text) override {
        discardTables[systemType] = text;
    }

    bool fillA;
    int pointScheme = 0;
    std::map<int, std::string> discardTables;
};

} // namespace riz::test
