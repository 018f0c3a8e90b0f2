#pragma once

#include <fmt/format.h>

#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace plorvane {

// A text meant for the user, kept as its English pattern and its arguments so that a program
// with other languages can show it in its own. The pattern is the message's identity: its fields
// are written as fmt writes them ("{}", "{:x}"); a translation names them in order ("{}") or by
// number ("{0}", "{1}") where its words stand in another order. An argument is plain text (a
// name, a number, a text from outside such as a library's) or a message of its own.
class TMessage {
 public:
  TMessage() = default;

  // Plain text: shown as it is in every language.
  static TMessage Text(std::string text);
  // The pattern with its arguments; an argument that is a message stays one, any other is
  // written with its field's format.
  template <typename... A>
  static TMessage Format(fmt::format_string<A...> pattern, A&&... args) {
    TMessage message;
    const fmt::string_view text = pattern;
    message.FPattern = std::string(text.data(), text.size());
    const std::vector<std::string> formats = FieldFormats(message.FPattern);
    size_t index = 0;
    (message.FArgs.push_back(Argument(formats, index++, std::forward<A>(args))), ...);
    return message;
  }

  bool IsText() const { return FIsText; }
  bool Empty() const { return FPattern.empty(); }
  // The pattern, or the plain text.
  const std::string& Pattern() const { return FPattern; }
  const std::vector<TMessage>& Arguments() const { return FArgs; }
  // The message in English.
  std::string English() const;

  // Fills the fields of `pattern` ("{}" in order, "{n}" by number, "{{" and "}}" for braces)
  // with the given texts; a field without a text stays empty.
  static std::string Fill(std::string_view pattern, const std::vector<std::string>& texts);

  bool operator==(const TMessage& other) const = default;

 private:
  // The format of each field of `pattern` ("" for "{}", ":x" for "{:x}").
  static std::vector<std::string> FieldFormats(std::string_view pattern);
  static TMessage Argument(const std::vector<std::string>&, size_t, TMessage message) { return message; }
  template <typename T>
  requires(!std::is_same_v<std::remove_cvref_t<T>, TMessage>) static TMessage
      Argument(const std::vector<std::string>& formats, size_t index, T&& value) {
    const std::string fieldFormat = index < formats.size() ? formats[index] : std::string();
    return Text(fmt::format(fmt::runtime("{" + fieldFormat + "}"), std::forward<T>(value)));
  }

  std::string FPattern;
  std::vector<TMessage> FArgs;
  bool FIsText = false;
};

}  // namespace plorvane

// A message as an argument of fmt's own formatting: its English text.
template <>
struct fmt::formatter<plorvane::TMessage> : fmt::formatter<std::string> {
  auto format(const plorvane::TMessage& message, format_context& context) const {
    return fmt::formatter<std::string>::format(message.English(), context);
  }
};

namespace plorvane {
// The message in English, for logs and test output.
inline std::ostream& operator<<(std::ostream& out, const TMessage& message) { return out << message.English(); }
}  // namespace plorvane
