#pragma once
// Small text files of fixed lines, each ended by carriage return and line feed.
#include <stdint.h>

// A line may hold runs of one character: kLineRun, a count from 1 to 255 and the
// character stand for that many of it (the long comment lines of the test's MSDOS.SYS).
constexpr char kLineRun = '\x01';

struct LineList {
  const char* const* Lines;
  uint8_t Count;
};

// The writer sends a file out in writes of this many bytes (the last one shorter): a power
// cut can leave only a whole number of them on the disk.
constexpr uint16_t kLineFileWriteBytes = 512;

// Creates the file afresh (replacing one of that name), writes every line with CR LF and
// closes it; each step stops the program on failure.
void WriteLineFile(const char* name, const LineList& lines);
// The same, reporting the first failure instead of stopping: 0, or the DOS error number
// (101 for a short write). The file is left as far as it was written.
[[nodiscard]] uint16_t TryWriteLineFile(const char* name, const LineList& lines);

enum class LineMatch : uint8_t { WholeFile, AtStart, WholeOrCutShort };
// Whether the file holds these lines, each with CR LF: as its whole content, as its
// beginning, or as its whole content or a first part of it (a file whose writing was cut
// short, the empty file included). A file that cannot be opened matches nothing.
[[nodiscard]] bool FileHoldsLines(const char* name, const LineList& lines, LineMatch match);
