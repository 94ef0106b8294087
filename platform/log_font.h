// A font description with the fields the layout files store, heights in the
// caller's units (negative: character height, positive: cell height).
#pragma once

#include "platform/win1252.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace riz {

struct LogFont {
    std::int32_t height = 0;
    std::int32_t width = 0;
    std::int32_t escapement = 0; // tenths of a degree, counter-clockwise
    std::int32_t orientation = 0;
    std::int32_t weight = 0; // 400 normal, 700 bold
    std::uint8_t italic = 0;
    std::uint8_t underline = 0;
    std::uint8_t strikeOut = 0;
    std::uint8_t charSet = 0;
    std::uint8_t outPrecision = 0;
    std::uint8_t clipPrecision = 0;
    std::uint8_t quality = 0;
    std::uint8_t pitchAndFamily = 0;
    std::string faceName; // at most 31 characters

    friend bool operator==(const LogFont&, const LogFont&) = default;
};

// Characters a face name may have (a font record holds 31 and a zero).
inline constexpr std::size_t kMaxFaceNameChars = 31;

// Cuts a UTF-8 face name to kMaxFaceNameChars characters, never inside one.
inline void CutFaceName(std::string& face) {
    win1252::CutToCharacters(face, kMaxFaceNameChars);
}

} // namespace riz
