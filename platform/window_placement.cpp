/*
 * Stores window placements as comma-separated text in the profile's "Settings" section.
 * ReadWindowPlacement fetches the entry and hands it to ParsePlacement, which uses NumberScanner
 * to read two unsigned numbers and then eight signed ones under sscanf-like rules.
 * WriteWindowPlacement writes the fields in the same order through FormatPlacement, so an entry it
 * writes reads back to the same values.
 */
#include "platform/window_placement.h"

#include "platform/profile.h"

#include <charconv>
#include <climits>
#include <cstdint>
#include <string_view>

namespace riz {

namespace {

constexpr std::string_view kSection = "Settings";

// Reads numbers the way sscanf's "%u" and "%d" do, without the locale:
// leading white space, an optional sign, decimal digits.
class NumberScanner {
public:
    explicit NumberScanner(std::string_view text) : rest_(text) {}

    // "%u": a negative number wraps around like the C library's; values too
    // large for 32 bits clamp.
    bool ReadUnsigned(unsigned& value) {
        bool negative;
        std::uint64_t magnitude;
        if (!ReadSignedMagnitude(negative, magnitude))
            return false;
        // Example: "-1" gives magnitude 1, and 0u - 1 stores 4294967295, as the C library's %u
        // does; FormatPlacement writes that value back unchanged.
        std::uint32_t clamped = magnitude > UINT32_MAX ? UINT32_MAX : std::uint32_t(magnitude);
        value = negative ? 0u - clamped : clamped;
        return true;
    }

    // "%d": values beyond int clamp.
    bool ReadInt(int& value) {
        bool negative;
        std::uint64_t magnitude;
        if (!ReadSignedMagnitude(negative, magnitude))
            return false;
        // INT_MIN's magnitude is INT_MAX + 1, so "-2147483648" yields INT_MIN exactly and any
        // larger magnitude clamps to it; -int(magnitude) is reached only for magnitudes up to
        // INT_MAX.
        if (negative)
            value = magnitude >= std::uint64_t(INT_MAX) + 1 ? INT_MIN : -int(magnitude);
        else
            value = magnitude > std::uint64_t(INT_MAX) ? INT_MAX : int(magnitude);
        return true;
    }

    // A literal character of the format, matched without skipping white space.
    bool Expect(char c) {
        if (rest_.empty() || rest_.front() != c)
            return false;
        rest_.remove_prefix(1);
        return true;
    }

private:
    bool ReadSignedMagnitude(bool& negative, std::uint64_t& magnitude) {
        // An all-blank rest leaves rest_ empty, which then fails below as having no digits.
        std::size_t start = rest_.find_first_not_of(" \t\n\v\f\r");
        rest_.remove_prefix(start == std::string_view::npos ? rest_.size() : start);
        negative = !rest_.empty() && rest_.front() == '-';
        // from_chars on an unsigned type takes no sign, so the sign is consumed here first.
        if (!rest_.empty() && (rest_.front() == '-' || rest_.front() == '+'))
            rest_.remove_prefix(1);
        auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), magnitude);
        if (end == rest_.data())
            return false; // no digits
        // On overflow from_chars still moves past every digit, so the scan goes on after the
        // number while the magnitude becomes the largest value for the callers to clamp.
        if (error == std::errc::result_out_of_range)
            magnitude = UINT64_MAX;
        rest_.remove_prefix(std::size_t(end - rest_.data()));
        return true;
    }

    std::string_view rest_;
};

bool ParsePlacement(std::string_view text, WindowPlacement& placement) {
    NumberScanner scanner(text);
    // Fields go into a copy so that a failure part way leaves the caller's placement untouched;
    // nothing after the tenth number is checked.
    WindowPlacement parsed;
    int* const signedFields[] = {&parsed.minX, &parsed.minY, &parsed.maxX,  &parsed.maxY,
                                 &parsed.left, &parsed.top,  &parsed.right, &parsed.bottom};
    if (!scanner.ReadUnsigned(parsed.flags) || !scanner.Expect(',') ||
        !scanner.ReadUnsigned(parsed.showCmd))
        return false;
    for (int* field : signedFields) {
        if (!scanner.Expect(',') || !scanner.ReadInt(*field))
            return false;
    }
    placement = parsed;
    return true;
}

std::string FormatPlacement(const WindowPlacement& p) {
    std::string text = std::to_string(p.flags) + ',' + std::to_string(p.showCmd);
    for (int value : {p.minX, p.minY, p.maxX, p.maxY, p.left, p.top, p.right, p.bottom})
        text += ',' + std::to_string(value);
    return text;
}

} // namespace

bool ReadWindowPlacement(const std::string& key, WindowPlacement& placement) {
    std::string text = AppProfile().GetProfileString(kSection, key);
    return !text.empty() && ParsePlacement(text, placement);
}

void WriteWindowPlacement(const std::string& key, const WindowPlacement& placement) {
    AppProfile().WriteProfileString(kSection, key, FormatPlacement(placement));
}

} // namespace riz
