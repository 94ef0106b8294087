// The clipboard as the layout document sees it: one private format that
// holds the bytes of a layout file. The program's adapter puts them on the
// system clipboard; tests use an in-memory one.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

class IClipboard {
public:
    virtual ~IClipboard() = default;
    // Whether the clipboard offers the editor's format, as last learnt: it
    // never waits for the clipboard or for the program that owns it.
    virtual bool HasLayoutData() = 0;
    // Replaces the clipboard's content by the bytes; false when the clipboard
    // could not be opened or refused them.
    virtual bool SetLayoutData(std::vector<std::uint8_t> bytes) = 0;
    // The bytes of the editor's format; nothing when the clipboard cannot be
    // opened or does not offer it. The bytes are outside input.
    virtual std::optional<std::vector<std::uint8_t>> GetLayoutData() = 0;
};
