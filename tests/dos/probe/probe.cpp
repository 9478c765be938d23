// PROBE.EXE: the DOS platform under a small driver. "PROBE word" runs one check and
// writes what it saw to PROBE.TXT, one line per fact, for tests/dos/probe.test.mjs.
#include "platform/dos/dos_internal.hpp"
#include "platform/platform.hpp"

namespace {

// A global with a constructor that does work at run time: the start-up must run it.
struct Constructed {
  // A global starts as zero, so the value noted later tells the cases apart: 1234 or 1 if the
  // constructor ran, 0 if it did not.
  Constructed() : value(QueryDosVersion().Major != 0 ? 1234 : 1) {}
  uint16_t value;
};
Constructed g_constructed;

// Appends one line and closes the file again each time, so the facts noted so far are on file when
// a check ends the program or restarts the machine. A failure here is ignored and the line is
// lost.
void Note(const Text& line) {
  FileResult f = TryOpenFile("PROBE.TXT", OpenMode::Write);
  if (f.Error != 0) f = TryCreateFile("PROBE.TXT");
  if (f.Error != 0) return;
  (void)TrySeekFile(f.Handle, 0, SeekFrom::End);
  (void)TryWriteFile(f.Handle, line.Chars(), line.Length());
  (void)TryWriteFile(f.Handle, "\r\n", 2);
  (void)TryCloseFile(f.Handle);
}

Text Number(const char* label, int32_t n) {
  Text t(label);
  t.Append('=');
  AppendDecimal(t, n);
  return t;
}

// Words count from 0 and are parted by blanks or control characters: in " exit 7", word 1 is "7".
// Clearing before each scan makes an index past the last word give an empty text.
Text Word(const Text& tail, uint8_t index) {
  uint8_t i = 0;
  Text word;
  for (uint8_t w = 0; w <= index; ++w) {
    word.Clear();
    while (i < tail.Length() && static_cast<uint8_t>(tail[i]) <= ' ') ++i;
    while (i < tail.Length() && static_cast<uint8_t>(tail[i]) > ' ') word.Append(tail[i++]);
  }
  return word;
}

// Expects decimal digits only; an empty text gives 0. "255" builds up as 2, 25, 255.
uint16_t Value(const Text& t) {
  uint16_t n = 0;
  for (uint8_t i = 0; i < t.Length(); ++i) n = static_cast<uint16_t>(n * 10 + (t[i] - '0'));
  return n;
}

// The two refused writes must leave the earlier values standing, so the date read back is still 3
// February 2001. The weekday is not written but has to follow from the date: a Saturday.
void ProbeClock() {
  WriteClockDate(2001, 2, 3);
  WriteClockTime(4, 5, 6, 0);
  WriteClockDate(2001, 2, 30);    // refused
  WriteClockTime(4, 61, 0, 0);    // refused
  ClockDate d = ReadClockDate();
  ClockTime t = ReadClockTime();
  Note(Number("year", d.Year));
  Note(Number("month", d.Month));
  Note(Number("day", d.Day));
  Note(Number("weekday", d.DayOfWeek));
  Note(Number("hour", t.Hour));
  Note(Number("minute", t.Minute));
  Note(Number("second", t.Second));
}

void ProbeRollover() {
  WriteClockDate(1999, 12, 31);
  WriteClockTime(23, 59, 59, 0);
  // One second is left before midnight, so the clock is read about 1.5 seconds into 1 January
  // 2000.
  PauseMs(2500);
  ClockDate d = ReadClockDate();
  Note(Number("year", d.Year));
  Note(Number("month", d.Month));
  Note(Number("day", d.Day));
}

// The last call ends the program on purpose, so a new step has to go before it.
void ProbeFile() {
  FileHandle f = CreateFile("TEST.DAT");
  WriteFile(f, "0123456789", 10);
  CloseFile(f);
  f = OpenFile("TEST.DAT", OpenMode::ReadWrite);
  Note(Number("size", static_cast<int32_t>(SeekFile(f, 0, SeekFrom::End))));
  (void)SeekFile(f, 3, SeekFrom::Start);
  // Zeroed and longer than the four bytes read, so the text "3456" (from offset 3) is terminated.
  char buffer[8] = {};
  Note(Number("read", ReadFile(f, buffer, 4)));
  Note(Text(buffer));
  Note(Number("atend", ReadFile(f, buffer, 0)));
  CloseFile(f);
  SetFileAttributes("TEST.DAT", kAttrReadOnly | kAttrHidden | kAttrSystem);
  Note(Number("attributes", GetFileAttributes("TEST.DAT").Attributes));
  Note(Number("readonlyopen", TryOpenFile("TEST.DAT", OpenMode::Write).Error));
  Note(Number("exists", FileExists("TEST.DAT")));
  // DOS does not delete a read-only file, so the attributes have to come off first.
  SetFileAttributes("TEST.DAT", kAttrNormal);
  Note(Number("delete", TryDeleteFile("TEST.DAT")));
  Note(Number("exists", FileExists("TEST.DAT")));
  Note(Number("missing", TryOpenFile("NOSUCH.DAT", OpenMode::Read).Error));
  Note(Number("enter", TryEnterDirectory("C:\\")));
  Note(Number("enterbad", TryEnterDirectory("C:\\NOSUCH")));
  Note(Number("enterdrive", TryEnterDirectory("Q:\\")));
  (void)OpenFile("NOSUCH.DAT", OpenMode::Read);  // stops with exit code 2
}

void ProbeCommand(const Text& tail) {
  Text comspec = ReadEnvironment("comspec");
  Note(comspec);
  ExecuteProgram(comspec, "/c ren A.TXT B.TXT");
  ExecuteProgram(Text(), "/c ren B.TXT C.TXT");  // empty path: nothing runs
  ExecuteProgram(comspec, tail.Chars());
  Note(Text("after"));
}

void ProbeScreen() {
  InitConsole();
  SetForeground(14);
  SetBackground(1);
  SetTextWindow(1, 1, 80, 25);
  ClearTextWindow();
  PlaceCursor(5, 3);
  WriteString("Probe text on the screen");
  // Offset 0 is the top left cell: the low byte is the character, the high byte its colours. Mode
  // 7 is monochrome text, which has a segment of its own.
  StoreVideoWord(VideoMode() == 7 ? kMonoTextSegment : kColourTextSegment, 0,
                 0x4F00 | 'K');
  SetHardwareCursor(10, 5);
  Note(Number("char", ReadCharAtCursor()));
  Note(Number("height", CharacterHeight()));
  Note(Number("mode", VideoMode()));
  WaitForHorizontalRetrace();
  EnableInterrupts();
  SetCursorShape(0x2020);
  ToneOn(440);
  PauseMs(100);
  ToneOff();
  // Noted before the wait for a key, so the finished screen is still standing when this line
  // appears.
  Note(Text("drawn"));
  (void)WaitKey();
}

void ProbeKeys() {
  Note(Text("ready"));  // the keys may come
  for (;;) {
    uint8_t key = WaitKey();
    Note(Number("key", key));
    // Tested after the note, so Esc itself is the last key on file.
    if (key == 27) return;
  }
}

void ProbePause() {
  uint16_t before = ReadBiosWord(kBiosTickLow);
  PauseMs(2000);
  uint16_t after = ReadBiosWord(kBiosTickLow);
  // The cast keeps the difference right when the low word wraps: from 65530 to 30 is 36 ticks,
  // about two seconds at 18.2 a second.
  Note(Number("ticks", static_cast<uint16_t>(after - before)));
}

void ProbePrinter() {
  OpenPrinter();
  Note(Number("print", TryWritePrinter("printed line\r\n", 14)));
}

FarPointer g_chain;
// Changed by the timer interrupt behind the main code's back, so it must be read from memory
// afresh.
volatile uint16_t g_ticks;
void CountTick() { ++g_ticks; }
void Unhook() { SetInterruptVector(0x1C, g_chain); }

void ProbeTick() {
  g_chain = GetInterruptVector(0x1C);
  // Registered before the vector is changed, so there is no moment at which the program could end
  // with the hook in place and no action to remove it.
  SetExitAction(&Unhook);
  SetInterruptVector(0x1C, TickEntry(&CountTick, g_chain));
  PauseMs(1000);
  // One second brings about 18 ticks; 11 to 29 are accepted.
  Note(Number("ticked", g_ticks > 10 && g_ticks < 30));
  Note(Number("chained", GetInterruptVector(0x1C).Segment != g_chain.Segment));
  Note(Number("key", WaitKey()));  // Ctrl-Break here: exit 255 with the tick unhooked by the exit action
}

// An environment with no ending within 32 KB: the PSP's environment word is pointed at a
// colour text segment filled with "A"s, the look-up must end empty, and the word is put
// back.
void ProbeEndlessEnvironment() {
  const uint16_t psp = PspSegment();
  const uint16_t saved = LoadVideoWord(psp, 0x2C);
  const uint16_t fake = 0xB800;
  for (uint32_t offset = 0; offset < 0x8000; offset += 2)
    StoreVideoWord(fake, static_cast<uint16_t>(offset), 0x4141);
  StoreVideoWord(psp, 0x2C, fake);
  const Text value = ReadEnvironment("COMSPEC");
  // The last byte within the limit is still an "A" (65); the one at the limit must read as 0,
  // which is what ends a search.
  Note(Number("last", EnvironmentByte(kEnvironmentLimit - 1)));
  Note(Number("beyond", EnvironmentByte(kEnvironmentLimit)));
  // Has to come before the final look-up, which shows that the real environment is found again.
  StoreVideoWord(psp, 0x2C, saved);
  Note(Number("found", value.Length()));
  Note(ReadEnvironment("COMSPEC"));
}

void ProbePsp() {
  const uint16_t psp = PspSegment();
  Note(Number("psp", psp));
  Note(Number("environment", LoadVideoWord(psp, 0x2C)));
  Note(Number("top", LoadVideoWord(psp, 0x02)));
  Note(Number("first", EnvironmentByte(0)));
}

}  // namespace

// Notes three facts common to all runs, then runs the check named by the first word. Checks that
// return, and unknown words, end with exit code 0.
void ProgramEntry() {
  const Text tail = CommandTail();
  const Text word = Word(tail, 0);
  Note(Number("tail", tail.Length()));
  DosVersion v = QueryDosVersion();
  Note(Number("dos", v.Major * 100 + v.Minor));
  Note(Number("constructed", g_constructed.value));
  if (word.Equals("exit")) EndProgram(static_cast<uint8_t>(Value(Word(tail, 1))));
  if (word.Equals("clock")) ProbeClock();
  if (word.Equals("rollover")) ProbeRollover();
  if (word.Equals("file")) ProbeFile();
  if (word.Equals("command")) {
    Text rest;
    // Skips 9 characters, a blank, "command" and another blank, so " command /c dir" passes on "/c
    // dir".
    for (uint8_t i = 9; i < tail.Length(); ++i) rest.Append(tail[i]);
    ProbeCommand(rest);
  }
  if (word.Equals("screen")) ProbeScreen();
  if (word.Equals("keys")) ProbeKeys();
  if (word.Equals("pause")) ProbePause();
  if (word.Equals("printer")) ProbePrinter();
  if (word.Equals("tick")) ProbeTick();
  if (word.Equals("restart")) RestartMachine();
  if (word.Equals("psp")) ProbePsp();
  if (word.Equals("endless")) ProbeEndlessEnvironment();
  if (word.Equals("env")) Note(ReadEnvironment(Word(tail, 1).Chars()));
  EndProgram(0);
}
