// Application settings that the regatta core reads and writes, handed in by
// whoever calls it: the program passes its settings, tests their own. The
// regatta core never names a profile key itself.
#pragma once

#include <optional>
#include <string>

class RegattaSettings {
public:
    virtual ~RegattaSettings() = default;
    // Group-size remainders go to the first groups (A, B, ...) instead of
    // the last ones.
    virtual bool GetFillA() const = 0;
    // The point scheme (PointScheme) last chosen for a new regatta.
    virtual int GetPointScheme() const = 0;
    virtual void SetPointScheme(int scheme) = 0;
    // The discard table last confirmed for a scoring system type
    // (ScoreSystemType), in CDiscardsArray's profile text form; nothing when
    // none is stored for that type.
    virtual std::optional<std::string> GetDiscardTable(int systemType) const = 0;
    virtual void SetDiscardTable(int systemType, const std::string& text) = 0;
};
