// Text of the drawing surfaces as one run: "\r" and "\n" are characters of
// the line (each drawn and measured as a blank), never a line break, which
// the text engines behind wxDC and cairo would otherwise make of them.
#pragma once

#include <string>
#include <string_view>

inline std::string OneRunText(std::string_view text) {
    std::string run(text);
    for (char& c : run)
        if (c == '\r' || c == '\n')
            c = ' ';
    return run;
}
