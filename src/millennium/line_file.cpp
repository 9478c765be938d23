/*
 * Writes a list of lines to a file, each ended by CR LF, and tells whether a file holds such
 * lines. Both directions use the same line end, so what the writer completes compares as whole.
 * The comparison walks the file byte by byte and stops at the first difference.
 */
#include "millennium/line_file.hpp"

#include "millennium/file_bytes.hpp"
#include "platform/platform.hpp"

namespace {
constexpr char kLineEnd[] = "\r\n";

enum class Walk : uint8_t { Same, Differs, EndedEarly };

Walk CompareNextBytes(FileByteReader& reader, const char* expected) {
  for (; *expected; ++expected) {
    const int16_t byte = NextFileByte(&reader);
    if (byte == kEndOfBytes) return Walk::EndedEarly;
    // The cast keeps characters above 127 from turning negative where char is signed.
    if (byte != static_cast<uint8_t>(*expected)) return Walk::Differs;
  }
  return Walk::Same;
}
}  // namespace

void WriteLineFile(const char* name, const LineList& lines) {
  const uint16_t error = TryWriteLineFile(name, lines);
  if (error != 0) FailIo("Write", error);
}

namespace {
uint16_t TryWriteAll(FileHandle file, const char* bytes, uint16_t count) {
  const IoResult written = TryWriteFile(file, bytes, count);
  if (written.Error != 0) return written.Error;
  // DOS can report success yet write fewer bytes, as on a full disk; that becomes an error here.
  return written.Count == count ? 0 : 101;
}
}  // namespace

uint16_t TryWriteLineFile(const char* name, const LineList& lines) {
  const FileResult created = TryCreateFile(name);
  if (created.Error != 0) return created.Error;
  uint16_t error = 0;
  for (uint8_t i = 0; error == 0 && i < lines.Count; ++i) {
    error = TryWriteAll(created.Handle, lines.Lines[i], CStringLength(lines.Lines[i]));
    if (error == 0) error = TryWriteAll(created.Handle, kLineEnd, 2);
  }
  // Closed after a failed write too, but the earlier error is the one returned.
  const uint16_t closed = TryCloseFile(created.Handle);
  return error != 0 ? error : closed;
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
  // For the line "Cls", a file holding only "Cl" or nothing matches just as WholeOrCutShort, while
  // "Cls", CR LF and further bytes match just as AtStart.
  bool holds = false;
  if (walk == Walk::Same)
    holds = match == LineMatch::AtStart || NextFileByte(&reader) == kEndOfBytes;
  else if (walk == Walk::EndedEarly)
    holds = match == LineMatch::WholeOrCutShort;
  CloseFile(opened.Handle);
  return holds;
}
