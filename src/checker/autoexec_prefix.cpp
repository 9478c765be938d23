#include "checker/autoexec_prefix.hpp"

#include "base/count_of.hpp"
#include "base/file_bytes.hpp"
#include "base/program_state.hpp"
#include "base/run_command.hpp"
#include "checker/autoexec_lines.hpp"
#include "checker/autoexec_prefix_lines.hpp"
#include "platform/platform.hpp"
#include "screen/any_key.hpp"
#include "screen/boot_file_messages.hpp"
#include "screen/colours.hpp"
#include "screen/keys.hpp"
#include "screen/packed_text.hpp"
#include "screen/page_line.hpp"
#include "screen/primitives.hpp"

namespace {

constexpr const char* kCheckerPrefixLines[] = {
    "@Echo Off",
    "Rem AutoExec Entry For Year 2000 Date Correction Software",
    "Kardolen DateChk",
    "Rem Must NOT Be Removed From The Beginning Of This AutoExec File",
};
constexpr const char* kMinimalAutoexecLines[] = {"@Echo Off", "Cls"};
constexpr LineList kMinimalAutoexec = {kMinimalAutoexecLines, CountOf(kMinimalAutoexecLines)};

// Spelt so in the I/O error report of a failed open.
constexpr const char kAutoexecName[] = "Autoexec.BAT";

// Whether two spellings name one file: DOS names are not case-sensitive.
constexpr bool SameDosName(const char* a, const char* b) {
  for (; *a != '\0' || *b != '\0'; ++a, ++b)
    if (ToUpperAscii(*a) != ToUpperAscii(*b)) return false;
  return true;
}
static_assert(SameDosName(kAutoexecWorkFile, kAutoexecBootFile.Copy),
              "the work file is the test's backup of AUTOEXEC.BAT");

// Carried over to the new AUTOEXEC.BAT; a read-only one is not replaced at all.
constexpr uint8_t kKeptAttributes = kAttrHidden | kAttrSystem;

// No AUTOEXEC.BAT: true when the user wants a minimal one.
bool AskToCreateAutoexec() {
  DrawPackedWindow(kPackedCreateAutoexec);  // texts: autoexec_prefix_lines.hpp
  ToneOn(600);
  PauseMs(300);
  ToneOff();
  if (WaitForKeyUpper("YN") == 'Y') return true;
  ClearRegion(21, 9, 59, 15, kRed);
  WritePackedPlacedLines(kPackedInstallAborted, kYellow, kRed);
  WaitForAnyKey();
  return false;
}

void ShowInstallFailed() {
  DrawPackedWindow(kPackedInstallFailed);
  WaitForAnyKey();
}

// A write that fails (a full disk) removes the half-written work file before the program
// stops: left behind, it would be taken for a test's backup of AUTOEXEC.BAT.
void WriteToWorkFile(FileHandle work, const void* bytes, uint16_t count) {
  const IoResult written = TryWriteFile(work, bytes, count);
  if (written.Error == 0 && written.Count == count) return;
  (void)TryCloseFile(work);
  (void)TryDeleteFile(kAutoexecWorkFile);
  FailIo("writing", kAutoexecWorkFile, written.Error != 0 ? written.Error : kErrorShortWrite);
}

// A read of AUTOEXEC.BAT that fails takes the half-written work file away too.
uint16_t ReadFromAutoexec(FileHandle autoexec, FileHandle work, uint8_t* block, uint16_t size) {
  const IoResult read = TryReadFile(autoexec, block, size);
  if (read.Error == 0) return read.Count;
  (void)TryCloseFile(work);
  (void)TryDeleteFile(kAutoexecWorkFile);
  FailIo("reading", kAutoexecName, read.Error);
}

// AUTOEXEC.BAT goes over whole, in blocks: DOS runs lines of any length and any line end,
// and what follows an end-of-file character is still the user's.
void CopyAutoexecBytes(FileHandle autoexec, FileHandle work) {
  uint8_t block[512];
  AutoexecCopyEnd end;
  for (uint16_t count; (count = ReadFromAutoexec(autoexec, work, block, sizeof block)) != 0;) {
    end.Take(block, count);
    WriteToWorkFile(work, block, count);
  }
  if (end.NeedsClosingLineEnd()) WriteToWorkFile(work, kClosingLineEnd, kClosingLineEndLength);
}

void CopyFileBytes(const char* from, const char* to) {
  FileHandle source = OpenFile(from, OpenMode::Read);
  FileHandle target = CreateFile(to);
  uint8_t buffer[512];
  for (uint16_t count; (count = ReadFile(source, buffer, sizeof buffer)) != 0;)
    WriteFile(target, buffer, count);
  CloseFile(target);
  CloseFile(source);
}

// The new AUTOEXEC.BAT stays hidden or a system file if the old one was; its archive bit
// stays as DOS set it.
void GiveAttributes(uint8_t kept) {
  if (kept == kAttrNormal) return;
  const AttributeResult now = GetFileAttributes(kAutoexecName);
  if (now.Error == 0) SetFileAttributes(kAutoexecName, (now.Attributes & kAttrArchive) | kept);
}

// The delete and the rename report nothing: only the files tell whether the work file
// took AUTOEXEC.BAT's place. `found` are the attributes AUTOEXEC.BAT had before its hidden
// and system bits were cleared for the delete.
InstallOutcome CheckReplacement(uint8_t found) {
  if (!FileExists(kAutoexecName) && FileExists(kAutoexecWorkFile)) {
    // The delete ran but not the rename: the work file is now the only copy of the
    // user's lines, and already holds what the installation wanted.
    CopyFileBytes(kAutoexecWorkFile, kAutoexecName);
    (void)TryDeleteFile(kAutoexecWorkFile);
  }
  if (!FileExists(kAutoexecWorkFile) &&
      FileHoldsLines(kAutoexecName, kCheckerPrefix, LineMatch::AtStart)) {
    GiveAttributes(found & kKeptAttributes);
    return InstallOutcome::Installed;
  }
  (void)TryDeleteFile(kAutoexecWorkFile);
  if ((found & kKeptAttributes) != 0) SetFileAttributes(kAutoexecName, found);
  ShowInstallFailed();
  return InstallOutcome::Failed;
}

// Walks the work file against the bytes an installation writes, one piece at a time.
struct WorkFileWalk {
  FileByteReader Work;
  bool Differs;
  bool Ended;  // the work file ended, all of it matching so far
};

void Expect(WorkFileWalk& walk, const char* bytes, uint16_t count) {
  for (uint16_t i = 0; i < count && !walk.Differs && !walk.Ended; ++i) {
    const int16_t byte = NextFileByte(&walk.Work);
    if (byte == kEndOfBytes) walk.Ended = true;
    else if (byte != static_cast<uint8_t>(bytes[i])) walk.Differs = true;
  }
}

}  // namespace

WorkFileState UnfinishedInstallation() {
  FileResult work = TryOpenFile(kAutoexecWorkFile, OpenMode::Read);
  if (work.Error != 0) return WorkFileState::NotAnInstallation;
  FileResult autoexec = TryOpenFile(kAutoexecName, OpenMode::Read);
  if (autoexec.Error != 0) {
    CloseFile(work.Handle);
    return WorkFileState::NotAnInstallation;
  }
  WorkFileWalk walk;
  StartFileBytes(walk.Work, work.Handle);
  walk.Differs = walk.Ended = false;
  for (uint8_t i = 0; i < kCheckerPrefix.Count; ++i) {
    Expect(walk, kCheckerPrefixLines[i], CStringLength(kCheckerPrefixLines[i]));
    Expect(walk, "\r\n", 2);
  }
  FileByteReader bytes;
  StartFileBytes(bytes, autoexec.Handle);
  AutoexecCopyEnd end;
  bool copied = false;
  while (!walk.Differs && !walk.Ended && !copied) {
    const int16_t next = NextFileByte(&bytes);
    if (next == kEndOfBytes) {
      copied = true;
    } else {
      const uint8_t byte = static_cast<uint8_t>(next);
      end.Take(&byte, 1);
      Expect(walk, reinterpret_cast<const char*>(&byte), 1);
    }
  }
  if (copied && end.NeedsClosingLineEnd()) Expect(walk, kClosingLineEnd, kClosingLineEndLength);
  WorkFileState state = WorkFileState::NotAnInstallation;
  if (walk.Ended) {
    state = WorkFileState::CutShort;
  } else if (!walk.Differs && NextFileByte(&walk.Work) == kEndOfBytes) {
    state = WorkFileState::Whole;
  }
  CloseFile(autoexec.Handle);
  CloseFile(work.Handle);
  return state;
}

const LineList kCheckerPrefix = {kCheckerPrefixLines, 4};

void WriteMinimalAutoexec() { WriteLineFile(kAutoexecBootFile.Name, kMinimalAutoexec); }

InstallOutcome PrefixAutoexec(MayCreate may_create) {
  // The work file's name is the test's backup: an existing one may be the only copy of
  // the user's AUTOEXEC.BAT.
  if (FileExists(kAutoexecWorkFile)) {
    ShowLeftoverCopy(kAutoexecBootFile.Copy);
    return InstallOutcome::Refused;
  }
  if (RefuseReadOnlyAutoexec()) return InstallOutcome::Failed;
  // AUTOEXEC.BAT is found (or made) before the work file exists, so that no way out of
  // the question leaves an empty work file to be taken for a test's backup.
  FileResult opened = TryOpenFile(kAutoexecName, OpenMode::Read);
  if (opened.Error != 0) {
    if (may_create == MayCreate::No) FailIo("opening", kAutoexecName, opened.Error);
    if (!AskToCreateAutoexec()) return InstallOutcome::Declined;
    WriteMinimalAutoexec();
    opened.Handle = OpenFile(kAutoexecName, OpenMode::Read);
  }
  const FileHandle autoexec = opened.Handle;
  const AttributeResult found = GetFileAttributes(kAutoexecName);
  const FileHandle work = CreateFile(kAutoexecWorkFile);

  for (uint8_t i = 0; i < kCheckerPrefix.Count; ++i) {
    WriteToWorkFile(work, kCheckerPrefix.Lines[i], CStringLength(kCheckerPrefix.Lines[i]));
    WriteToWorkFile(work, "\r\n", 2);
  }
  CopyAutoexecBytes(autoexec, work);
  CloseFile(autoexec);
  CloseFile(work);

  ProgramState.ComSpecPath = ReadEnvironment("ComSpec");
  // DEL finds no hidden or system file: the bits go now and come back on either outcome.
  if ((found.Attributes & kKeptAttributes) != 0) SetFileAttributes(kAutoexecName, kAttrNormal);
  RunCommand("/c Del autoexec.bat");
  RunCommand("/c ren AutoExec.Y2K AutoExec.Bat");
  return CheckReplacement(found.Attributes);
}

bool RefuseReadOnlyAutoexec() {
  const AttributeResult found = GetFileAttributes(kAutoexecName);
  if (found.Error != 0 || (found.Attributes & kAttrReadOnly) == 0) return false;
  ShowInstallFailed();
  return true;
}
