/*
 * Scans the environment block byte by byte through EnvironmentByte, stepping over zero-ended
 * strings up to kEnvironmentLimit, for a variable's value or for the program path stored behind
 * the variables; either gives an empty Text when not found.
 */
#include "platform/common/internal.hpp"

Text ReadEnvironment(const char* name) {
  Text wanted;
  for (const char* p = name; *p; ++p) wanted.Append(ToUpperAscii(*p));

  uint16_t entry = 0;
  while (entry < kEnvironmentLimit && EnvironmentByte(entry) != 0) {
    // Compare the entry's name, up to its "=", with the wanted name.
    uint16_t i = 0;
    while (i < wanted.Length() && EnvironmentByte(entry + i) == static_cast<uint8_t>(wanted[i]))
      ++i;
    uint16_t after = entry + i;
    uint16_t end = entry;
    while (end < kEnvironmentLimit && EnvironmentByte(end) != 0) ++end;
    // The "=" must follow at once: wanted "PATH" matches "PATH=C:\" but not "PATHS=C:\".
    if (i == wanted.Length() && after < end && EnvironmentByte(after) == '=') {
      Text value;
      for (uint16_t p = after + 1; p < end && value.Length() < Text::kCapacity; ++p)
        value.Append(static_cast<char>(EnvironmentByte(p)));
      return value;
    }
    entry = end + 1;
  }
  return Text();
}

Text ProgramPath() {
  // The block ends at the first empty string; a count word follows (1 for the one path).
  uint16_t at = 0;
  while (at < kEnvironmentLimit && EnvironmentByte(at) != 0) {
    while (at < kEnvironmentLimit && EnvironmentByte(at) != 0) ++at;
    ++at;
  }
  // With "A=1" alone, the walk stops at 4, the empty string; the count word is at 5 and the path
  // at 7.
  at = static_cast<uint16_t>(at + 1);
  if (at + 2 >= kEnvironmentLimit || EnvironmentByte(at) != 1 || EnvironmentByte(at + 1) != 0)
    return Text();
  Text path;
  for (uint16_t p = static_cast<uint16_t>(at + 2);
       p < kEnvironmentLimit && EnvironmentByte(p) != 0 && path.Length() < Text::kCapacity; ++p)
    path.Append(static_cast<char>(EnvironmentByte(p)));
  return path;
}
