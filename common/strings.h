#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plorvane {

// The text padded on the left with `fill` up to `width` characters (longer text is kept whole).
std::string PadLeft(std::string_view text, size_t width, char fill);

// Splits at every separator; adjacent separators give an empty piece, and text after the
// last separator forms a last piece only when it is not empty.
std::vector<std::string> SplitString(std::string_view text, char separator);

std::string ToLowerAscii(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
std::string Trim(std::string_view text);

}  // namespace plorvane
