#include "common/message.h"

#include <gtest/gtest.h>

namespace plorvane {
namespace {

TEST(Message, KeepsPatternAndWritesEachArgumentWithItsFieldsFormat) {
  const TMessage inner = TMessage::Format("the {} is too large", "width");
  const TMessage message = TMessage::Format("Image {} at 0x{:04X}: {}", 3, 0x2A, inner);
  EXPECT_EQ(message.Pattern(), "Image {} at 0x{:04X}: {}");
  ASSERT_EQ(message.Arguments().size(), 3u);
  EXPECT_TRUE(message.Arguments()[1].IsText());
  EXPECT_EQ(message.Arguments()[1].Pattern(), "002A");
  // A message among the arguments stays a message, to be translated in its turn.
  EXPECT_FALSE(message.Arguments()[2].IsText());
  EXPECT_EQ(message.English(), "Image 3 at 0x002A: the width is too large");
  // Plain text is never read as a pattern.
  EXPECT_EQ(TMessage::Text("{} stays").English(), "{} stays");
  EXPECT_TRUE(TMessage().Empty());
}

TEST(Message, FillTakesFieldsInOrderOrByNumber) {
  const struct {
    const char* Pattern;
    const char* Filled;
  } cases[] = {
      {"{} of {}", "a of b"},
      {"{1} before {0}", "b before a"},
      {"{{literal}} {}", "{literal} a"},
      {"{:x} and {}", "a and b"},
      {"{} {} {}", "a b "},      // a field without a text stays empty
      {"{9} and {x}", " and "},  // as does a number out of range
      {"open {", "open {"},
  };
  for (const auto& c : cases) EXPECT_EQ(TMessage::Fill(c.Pattern, {"a", "b"}), c.Filled) << c.Pattern;
}

}  // namespace
}  // namespace plorvane
