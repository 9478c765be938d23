#include "millennium/line_file.hpp"

#include "millennium/file_bytes.hpp"
#include "platform/platform.hpp"

namespace {
constexpr char kLineEnd[] = "\r\n";

bool NextBytesAre(FileByteReader& reader, const char* expected) {
  for (; *expected; ++expected)
    if (NextFileByte(&reader) != static_cast<uint8_t>(*expected)) return false;
  return true;
}
}  // namespace

void WriteLineFile(const char* name, const LineList& lines) {
  FileHandle file = CreateFile(name);
  for (uint8_t i = 0; i < lines.Count; ++i) {
    WriteFile(file, lines.Lines[i], CStringLength(lines.Lines[i]));
    WriteFile(file, kLineEnd, 2);
  }
  CloseFile(file);
}

bool FileHoldsLines(const char* name, const LineList& lines, LineMatch match) {
  FileResult opened = TryOpenFile(name, OpenMode::Read);
  if (opened.Error != 0) return false;
  FileByteReader reader;
  StartFileBytes(reader, opened.Handle);
  bool same = true;
  for (uint8_t i = 0; same && i < lines.Count; ++i)
    same = NextBytesAre(reader, lines.Lines[i]) && NextBytesAre(reader, kLineEnd);
  if (same && match == LineMatch::WholeFile) same = NextFileByte(&reader) == kEndOfBytes;
  CloseFile(opened.Handle);
  return same;
}
