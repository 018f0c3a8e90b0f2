/*
 * Implements TMessage's pattern handling on top of WalkPattern, a single scan that splits a
 * pattern into literal text and brace fields. FieldFormats uses it when a message is built;
 * English renders each argument message recursively and places the results with Fill.
 */
#include "common/message.h"

namespace plorvane {

namespace {

// Calls `field(body)` for each replacement field of `pattern` and `text(piece)` for the text
// between them, with "{{" and "}}" read as braces.
template <typename OnText, typename OnField>
void WalkPattern(std::string_view pattern, OnText text, OnField field) {
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    // A doubled brace becomes one literal brace, and a lone '}' passes through as text.
    if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
      text(std::string_view(&pattern[i], 1));
      ++i;
    } else if (c == '{') {
      const size_t end = pattern.find('}', i);
      // A '{' with no closing '}' makes the rest of the pattern literal text.
      if (end == std::string_view::npos) {
        text(pattern.substr(i));
        return;
      }
      field(pattern.substr(i + 1, end - i - 1));
      i = end;
    } else {
      text(std::string_view(&pattern[i], 1));
    }
  }
}

}  // namespace

TMessage TMessage::Text(std::string text) {
  TMessage message;
  message.FPattern = std::move(text);
  message.FIsText = true;
  return message;
}

std::vector<std::string> TMessage::FieldFormats(std::string_view pattern) {
  std::vector<std::string> formats;
  WalkPattern(
      pattern, [](std::string_view) {},
      [&formats](std::string_view field) {
        const size_t colon = field.find(':');
        // The format keeps its colon: "{0:x}" records ":x", while "{}" and "{0}" record "".
        formats.emplace_back(colon == std::string_view::npos ? std::string_view() : field.substr(colon));
      });
  return formats;
}

std::string TMessage::Fill(std::string_view pattern, const std::vector<std::string>& texts) {
  std::string out;
  size_t next = 0;
  WalkPattern(
      pattern, [&out](std::string_view piece) { out += piece; },
      [&](std::string_view field) {
        const std::string_view number = field.substr(0, field.find(':'));
        // The counter advances for every field, numbered or not, so in "{1} {}" the bare field
        // also takes index 1.
        size_t index = next++;
        if (!number.empty()) {
          index = 0;
          for (const char digit : number)
            index = digit >= '0' && digit <= '9' ? index * 10 + (digit - '0') : texts.size();
        }
        if (index < texts.size()) out += texts[index];
      });
  return out;
}

std::string TMessage::English() const {
  if (FIsText) return FPattern;
  std::vector<std::string> texts;
  texts.reserve(FArgs.size());
  for (const TMessage& argument : FArgs) texts.push_back(argument.English());
  return Fill(FPattern, texts);
}

}  // namespace plorvane
