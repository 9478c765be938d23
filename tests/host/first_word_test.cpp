// FirstWord: the word that picks the mode, split at blanks and control characters.
#include <gtest/gtest.h>

#include <string>

#include "driver/startup.hpp"

namespace {

struct Case {
  std::string Tail;
  const char* Word;
};

TEST(FirstWord, SkipsLeadingSeparatorsAndEndsAtTheNextOne) {
  const Case cases[] = {
      {"", ""},
      {" ", ""},
      {" Stage_2", "Stage_2"},
      {"Stage_2", "Stage_2"},
      {"   Recover", "Recover"},
      {"\tDateChk\t", "DateChk"},
      {" Recover now", "Recover"},
      {" ReCover", "ReCover"},
      {std::string(" \x01\x1F" "DateChk\x0D" "x", 12), "DateChk"},
      {std::string("\0Stage_2", 8), "Stage_2"},  // a zero byte is a control character too
      {" ?", "?"},
      {" \xE9t\xE9", "\xE9t\xE9"},  // code page 437 letters above 127 belong to the word
  };
  for (const Case& c : cases) {
    Text tail;
    tail.Append(c.Tail.data(), static_cast<uint16_t>(c.Tail.size()));
    Text word = FirstWord(tail);
    EXPECT_EQ(std::string(word.Chars(), word.Length()), c.Word) << "tail \"" << c.Tail << "\"";
  }
}

TEST(FirstWord, TakesAWordAsLongAsTheWholeTail) {
  Text tail;
  for (int i = 0; i < 127; ++i) tail.Append('A');
  EXPECT_EQ(FirstWord(tail).Length(), 127);
}

}  // namespace
