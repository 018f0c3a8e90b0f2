/*
 * Small ASCII text helpers that share no state: left padding, splitting at a separator, ASCII
 * lower-casing and comparison, and trimming of spaces, tabs and line breaks.
 */
#include "common/strings.h"

#include <algorithm>

namespace plorvane {

std::string PadLeft(std::string_view text, size_t width, char fill) {
  std::string result;
  // Fill is added only when the text is short: PadLeft("42", 5, '0') gives "00042", while a
  // five-character text comes back unchanged.
  if (text.size() < width) result.assign(width - text.size(), fill);
  result += text;
  return result;
}

std::vector<std::string> SplitString(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == separator) {
      // A piece ends at each separator, so "a,,b" gives "a", "" and "b"; a trailing separator adds
      // no empty last piece, and empty text gives no pieces at all.
      pieces.emplace_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  if (start < text.size()) pieces.emplace_back(text.substr(start));
  return pieces;
}

// Only A to Z change; every other byte, UTF-8 bytes included, passes through as it is.
static char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string ToLowerAscii(std::string_view text) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(), LowerAscii);
  return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

std::string Trim(std::string_view text) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && isSpace(text[begin])) ++begin;
  while (end > begin && isSpace(text[end - 1])) --end;
  return std::string(text.substr(begin, end - begin));
}

}  // namespace plorvane
