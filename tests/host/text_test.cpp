// Text: appends that copy in blocks still stop at 255 characters and keep the text
// closed by a zero, whatever it held before.
#include <gtest/gtest.h>

#include <string>

#include "platform/text.hpp"

namespace {

std::string Of(const Text& text) { return std::string(text.Chars(), text.Length()); }

// Reads the byte just past the counted characters, so a stale character left there by a longer
// earlier text would show.
void ExpectClosed(const Text& text) { EXPECT_EQ(text.Chars()[text.Length()], '\0'); }

TEST(Text, AppendsStopAtTheCapacityFromAnyLength) {
  const std::string long_text(300, 'x');
  // 254 leaves room for one more x and 255 for none, the two lengths where an off-by-one at the
  // limit would show.
  for (int before : {0, 1, 200, 254, 255}) {
    Text text;
    text.Append(std::string(before, 'a').c_str());
    text.Append(long_text.c_str());
    EXPECT_EQ(text.Length(), 255) << before;
    EXPECT_EQ(Of(text), std::string(before, 'a') + std::string(255 - before, 'x'));
    ExpectClosed(text);

    Text counted;
    counted.Append(std::string(before, 'a').c_str());
    // The count of 300 is itself above the limit, and the result must equal that of the
    // zero-terminated append.
    counted.Append(long_text.data(), 300);
    EXPECT_EQ(Of(counted), Of(text)) << before;
    ExpectClosed(counted);
  }
}

TEST(Text, AssignReplacesALongerTextAndAppendingItselfDoublesIt) {
  Text text("a much longer text than the next");
  text.Assign("short");
  EXPECT_EQ(Of(text), "short");
  ExpectClosed(text);

  // Source and target are the same object, so the append must not read on into what it has just
  // written: 5 characters become 10, no more.
  text.Append(text);
  EXPECT_EQ(Of(text), "shortshort");
  ExpectClosed(text);

  text.Append(static_cast<const char*>(nullptr));
  text.Append("", 0);
  EXPECT_EQ(Of(text), "shortshort");
}

TEST(Text, ACopyHoldsTheSameCharacters) {
  Text text;
  text.Append(std::string(255, 'z').c_str());
  const Text copy(text);
  EXPECT_EQ(Of(copy), Of(text));
  Text assigned("old");
  assigned = copy;
  EXPECT_EQ(Of(assigned), std::string(255, 'z'));
  ExpectClosed(assigned);
}

}  // namespace
