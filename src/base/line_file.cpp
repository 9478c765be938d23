#include "base/line_file.hpp"

#include "base/file_bytes.hpp"
#include "platform/platform.hpp"

namespace {
constexpr char kLineEnd[] = "\r\n";

enum class Walk : uint8_t { Same, Differs, EndedEarly };

// The next character of a line and how many times it stands there (see kLineRun); moves
// `at` behind them.
uint8_t NextRun(const char*& at, char& c) {
  uint8_t count = 1;
  if (*at == kLineRun) {
    count = static_cast<uint8_t>(at[1]);
    at += 2;
  }
  c = *at++;
  return count;
}

Walk CompareNextBytes(FileByteReader& reader, const char* expected) {
  while (*expected) {
    char c;
    for (uint8_t count = NextRun(expected, c); count != 0; --count) {
      const int16_t byte = NextFileByte(&reader);
      if (byte == kEndOfBytes) return Walk::EndedEarly;
      if (byte != static_cast<uint8_t>(c)) return Walk::Differs;
    }
  }
  return Walk::Same;
}
}  // namespace

void WriteLineFile(const char* name, const LineList& lines) {
  const uint16_t error = TryWriteLineFile(name, lines);
  if (error != 0) FailIo("writing", name, error);
}

namespace {
uint16_t TryWriteAll(FileHandle file, const char* bytes, uint16_t count) {
  const IoResult written = TryWriteFile(file, bytes, count);
  if (written.Error != 0) return written.Error;
  return written.Count == count ? 0 : kErrorShortWrite;
}

// The lines go out in as few writes as a small buffer allows: a power cut in the middle of
// a write then leaves fewer ways for the file to be cut short (the test's AUTOEXEC.BAT in
// one write cannot stop after a bare "Kardolen" that would start the program at boot).
struct LineWriter {
  FileHandle File;
  uint16_t Error;
  uint16_t Filled;
  char Buffer[kLineFileWriteBytes];
};

void Flush(LineWriter& writer) {
  if (writer.Error == 0 && writer.Filled != 0)
    writer.Error = TryWriteAll(writer.File, writer.Buffer, writer.Filled);
  writer.Filled = 0;
}

void Put(LineWriter& writer, const char* text) {
  while (*text) {
    char c;
    for (uint8_t count = NextRun(text, c); count != 0; --count) {
      if (writer.Filled == sizeof writer.Buffer) Flush(writer);
      writer.Buffer[writer.Filled++] = c;
    }
  }
}
}  // namespace

uint16_t TryWriteLineFile(const char* name, const LineList& lines) {
  const FileResult created = TryCreateFile(name);
  if (created.Error != 0) return created.Error;
  LineWriter writer;
  writer.File = created.Handle;
  writer.Error = 0;
  writer.Filled = 0;
  for (uint8_t i = 0; writer.Error == 0 && i < lines.Count; ++i) {
    Put(writer, lines.Lines[i]);
    Put(writer, kLineEnd);
  }
  Flush(writer);
  const uint16_t closed = TryCloseFile(created.Handle);
  return writer.Error != 0 ? writer.Error : closed;
}

bool FileHoldsLines(const char* name, const LineList& lines, LineMatch match) {
  FileResult opened = TryOpenFile(name, OpenMode::Read);
  if (opened.Error != 0) return false;
  FileByteReader reader;
  StartFileBytes(reader, opened.Handle);
  Walk walk = Walk::Same;
  for (uint8_t i = 0; walk == Walk::Same && i < lines.Count; ++i) {
    walk = CompareNextBytes(reader, lines.Lines[i]);
    if (walk == Walk::Same) walk = CompareNextBytes(reader, kLineEnd);
  }
  bool holds = false;
  if (walk == Walk::Same)
    holds = match == LineMatch::AtStart || NextFileByte(&reader) == kEndOfBytes;
  else if (walk == Walk::EndedEarly)
    holds = match == LineMatch::WholeOrCutShort;
  CloseFile(opened.Handle);
  return holds;
}
