// Any command tail of up to 127 bytes: the first word holds no blank or control
// character and stands in the tail as it was typed.
#include <stddef.h>
#include <stdint.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "driver/startup.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 127) size = 127;
  Text tail;
  tail.Append(reinterpret_cast<const char*>(data), static_cast<uint16_t>(size));
  Text word = FirstWord(tail);
  for (uint8_t i = 0; i < word.Length(); ++i)
    if (static_cast<uint8_t>(word[i]) <= ' ') std::abort();
  std::string whole(tail.Chars(), tail.Length());
  if (whole.find(std::string(word.Chars(), word.Length())) == std::string::npos) std::abort();
  return 0;
}
