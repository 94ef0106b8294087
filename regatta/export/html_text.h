// Text of the exported HTML pages: user texts escaped, in Windows-1252.
#pragma once

#include <string>
#include <string_view>

// Appends UTF-8 text as Windows-1252 with "&", "<", ">" and '"' escaped; a
// character outside Windows-1252 becomes a numeric character reference.
void AppendHtmlText(std::string& out, std::string_view utf8);

// A link target: every byte of the UTF-8 text other than letters, digits,
// "-", "_", "." and "~" percent-encoded.
std::string PercentEncode(std::string_view utf8);
