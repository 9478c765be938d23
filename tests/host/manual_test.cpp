// The one-page manual on the printer: the byte stream, the printer check, and the dialog's
// Retry and Cancel, on the simulated PC.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "base/program_state.hpp"
#include "driver/contact_lines.hpp"
#include "output/output.hpp"
#include "platform/platform.hpp"
#include "platform/sim/machine.hpp"
#include "sim_fixture.hpp"

namespace {

std::string ExpectedManual() {
  // Binary mode keeps CR LF pairs and the form feed as they are on hosts that would translate
  // them.
  std::ifstream file(KARDOLEN_SOURCE_DIR "/tests/host/data/manual.prn", std::ios::binary);
  // An ASSERT cannot be used in a function that returns a value. A missing file gives an empty
  // string, and the comparison in the calling test fails as well.
  EXPECT_TRUE(file.good()) << "tests/host/data/manual.prn is missing";
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Bytes made visible for a failure message.
std::string Visible(const std::string& bytes) {
  std::string out;
  for (unsigned char c : bytes) {
    if (c == '\r') {
      out += "<CR>";
    } else if (c == '\n') {
      // A real line break follows the mark, so a failure message shows the page line by line.
      out += "<LF>\n";
    } else if (c == '\f') {
      out += "<FF>";
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// The stream after the check's blank, cut at each CR LF; what follows the last one.
struct PrintedLines {
  std::vector<std::string> Lines;
  std::string Rest;
};
// The search starts at index 1 to pass over the check's blank, so the stream must hold at least
// one character. A lone LF does not cut: " A\r\n\n\r\nB" gives the lines "A" and "\n", and B as
// the rest.
PrintedLines SplitLines(const std::string& stream) {
  PrintedLines printed;
  size_t from = 1;
  for (size_t end; (end = stream.find("\r\n", from)) != std::string::npos; from = end + 2)
    printed.Lines.push_back(stream.substr(from, end - from));
  printed.Rest = stream.substr(from);
  return printed;
}

class ManualPrinting : public SimTest {
 protected:
  // PrintManual as the menu calls it, with the contact lines of start-up.
  sim::RunResult PrintManualNow() {
    // The contact lines have to be set and the printer opened before PrintManual, which uses both.
    return machine.Call([] {
      SetContactLines();
      OpenPrinter();
      PrintManual();
    });
  }
  std::string Printed() { return machine.Lpt1().Printed(); }
  bool DialogOnScreen() {
    // PrintManual does not take the dialog off the screen. After a direct call this means that the
    // dialog was shown at some time in the run; from the menu, the redraw removes it.
    return Row(6).find("PRINTER ERROR!") != std::string::npos;
  }

};

TEST_F(ManualPrinting, SendsTheWholePageToAReadyPrinterWithoutAnyDialog) {
  // No keys: a dialog would have to read one and the run would fail.
  sim::RunResult run = PrintManualNow();
  EXPECT_EQ(run.Ended, sim::RunEnd::Returned) << run.Describe();
  // The readable form comes first for the sake of its message. The raw comparison after it
  // decides, as a printed "<CR>" and a real CR look the same in the readable form.
  EXPECT_EQ(Visible(Printed()), Visible(ExpectedManual()));
  EXPECT_EQ(Printed(), ExpectedManual());
  EXPECT_FALSE(DialogOnScreen()) << Screen();
}

TEST_F(ManualPrinting, BeginsWithTheCheckBlankAndEndsWithAFormFeedLine) {
  ASSERT_EQ(PrintManualNow().Ended, sim::RunEnd::Returned);
  const PrintedLines printed = SplitLines(Printed());
  ASSERT_FALSE(Printed().empty());
  EXPECT_EQ(Printed()[0], ' ');
  ASSERT_EQ(printed.Lines.size(), 48u) << Visible(Printed());
  EXPECT_EQ(printed.Lines[47], "\f");
  EXPECT_EQ(printed.Rest, "") << "nothing after the form feed's line end";
  for (size_t i = 0; i < printed.Lines.size(); ++i) {
    EXPECT_LE(printed.Lines[i].size(), 78u) << "line " << i + 1;
    // A CR inside a line would send the print head back to overprint it.
    EXPECT_EQ(printed.Lines[i].find('\r'), std::string::npos) << "line " << i + 1;
  }
}

TEST_F(ManualPrinting, CentresTheTitleBehindTwentyThreeBlanksAndUnderlinesIt) {
  ASSERT_EQ(PrintManualNow().Ended, sim::RunEnd::Returned);
  const PrintedLines printed = SplitLines(Printed());
  ASSERT_GE(printed.Lines.size(), 2u);
  const std::string& title = printed.Lines[0];
  // 23 blanks and 34 characters of title. The title has no blank at either end, so the 34 tildes
  // on the next line match its width exactly.
  ASSERT_EQ(title.size(), 23u + 34u) << "[" << title << "]";
  EXPECT_EQ(title.substr(0, 23), std::string(23, ' '));
  EXPECT_NE(title[23], ' ');
  EXPECT_NE(title.back(), ' ');
  EXPECT_EQ(printed.Lines[1], std::string(23, ' ') + std::string(34, '~'));
  // The check's blank goes first, so on paper the title stands 24 blanks in.
  EXPECT_EQ(Printed().substr(0, 25), std::string(24, ' ') + title[23]);
}

TEST_F(ManualPrinting, PutsTheFixedLinesAndTheGapsInTheirPlaces) {
  ASSERT_EQ(PrintManualNow().Ended, sim::RunEnd::Returned);
  const PrintedLines printed = SplitLines(Printed());
  ASSERT_EQ(printed.Lines.size(), 48u) << Visible(Printed());
  struct Case {
    int Line;
    std::string Expected;
  };
  const std::string gap = "\n";  // a lone LF before the line end: two lines on paper
  const Case cases[] = {
      {6, gap},
      {7, "COPY THE PROGRAM TO THE ROOT OF YOUR BOOT DRIVE BEFORE ATTEMPTING TO RUN!!!"},
      {8, std::string(75, '~')},
      {9, gap},
      {12, gap},
      {17, gap},
      {18, "Kardolen DateChk"},
      {19, gap},
      {20, "Note - The instruction as above IS case sensitive."},
      {21, gap},
      {22, "WINDOWS '95 USERS"},
      {23, std::string(17, '~')},
      {24, gap},
      {30, gap},
      {34, gap},
      {35, "                               C: <ENTER>"},
      {36, "                               CD\\ <ENTER>"},
      {37, "      Followed By KARDOLEN Recover <ENTER>"},
      {38, gap},
      {45, gap},
      {48, "\f"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Visible(printed.Lines[c.Line - 1]), Visible(c.Expected)) << "line " << c.Line;
  // The body paragraphs: lines of words, no gaps among them.
  const int body[] = {3, 4, 5, 10, 11, 13, 14, 15, 16, 25, 26, 27, 28, 29, 31, 32, 33};
  for (int line : body) {
    const std::string& words = printed.Lines[line - 1];
    EXPECT_FALSE(words.empty()) << "line " << line;
    EXPECT_EQ(words.find('\n'), std::string::npos) << "line " << line << ": " << words;
    EXPECT_NE(words[0], ' ') << "line " << line << ": " << words;
  }
}

TEST_F(ManualPrinting, PrintsTheContactLinesItIsGiven) {
  sim::RunResult run = machine.Call([] {
    OpenPrinter();
    const char* lines[9] = {"Name", "Street", "Town", "County", "Post Code", "Country",
                            "Tel 01", "Fax 02", "mail@example"};
    // SetContactLines is not called here, so what is printed must come from these nine entries and
    // not from texts fixed in PrintManual.
    for (int i = 0; i < 9; ++i) ProgramState.ContactLines[i] = lines[i];
    PrintManual();
  });
  ASSERT_EQ(run.Ended, sim::RunEnd::Returned) << run.Describe();
  const PrintedLines printed = SplitLines(Printed());
  ASSERT_EQ(printed.Lines.size(), 48u) << Visible(Printed());
  const std::vector<std::string> contact(printed.Lines.begin() + 38, printed.Lines.begin() + 47);
  const std::vector<std::string> expected = {
      "Name", "Street", "Town", "County", "Post Code", "Country", "\n",
      "Tel 01     Fax 02", "mail@example"};
  EXPECT_EQ(contact, expected);
}

TEST_F(ManualPrinting, CancelOnAPrinterThatIsNotReadySendsNothing) {
  struct Case {
    const char* Name;
    sim::PrinterState State;
  };
  const Case cases[] = {
      {"switched off or off line", sim::PrinterState::NotReady},
      {"out of paper", sim::PrinterState::OutOfPaper},
      {"no printer device at all", sim::PrinterState::NoDevice},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    machine.Lpt1().SetState(c.State);
    // The cases share one machine, so the paper and the keys of the case before have to go.
    machine.Lpt1().ClearPrinted();
    machine.Keys().Clear();
    // The dialog opens on Retry; Right moves to Cancel.
    machine.Keys().Right().Enter();
    sim::RunResult run = PrintManualNow();
    EXPECT_EQ(run.Ended, sim::RunEnd::Returned) << run.Describe();
    // Not even the check's blank is on paper, as it was the write that failed.
    EXPECT_EQ(Printed(), "");
    EXPECT_TRUE(DialogOnScreen()) << Screen();
    EXPECT_TRUE(machine.Keys().Empty());
  }
}

TEST_F(ManualPrinting, RetryChecksAgainAndPrintsOnceThePrinterIsReadyWithTheDialogStillShown) {
  machine.Lpt1().SetState(sim::PrinterState::NotReady);
  machine.Lpt1().BecomeReadyAfter(1);  // the user switches it on while the dialog shows
  machine.Keys().Enter();              // Retry
  sim::RunResult run = PrintManualNow();
  EXPECT_EQ(run.Ended, sim::RunEnd::Returned) << run.Describe();
  // The check at the start fails; the one that Retry makes succeeds, and printing goes on from
  // there without a second dialog.
  EXPECT_EQ(machine.Lpt1().FailedWrites(), 1u);
  EXPECT_EQ(Printed(), ExpectedManual());
  EXPECT_TRUE(DialogOnScreen()) << Screen();
}

TEST_F(ManualPrinting, RetryOnAPrinterStillNotReadyShowsTheDialogAgainUntilCancel) {
  machine.Lpt1().SetState(sim::PrinterState::NotReady);
  // Left reaches Cancel just as Right does in the test above, as the choice wraps between the two
  // buttons.
  machine.Keys().Enter().Enter().Left().Enter();  // Retry, Retry, Cancel
  sim::RunResult run = PrintManualNow();
  EXPECT_EQ(run.Ended, sim::RunEnd::Returned) << run.Describe();
  // One check at the start and one for each Retry make three; Cancel makes none.
  EXPECT_EQ(machine.Lpt1().FailedWrites(), 3u) << "a check before each of the three dialogs";
  EXPECT_EQ(Printed(), "");
  EXPECT_TRUE(machine.Keys().Empty());
}

TEST_F(ManualPrinting, SendsTheCheckBlankOnceWhenRetrySucceedsAfterSeveralFailures) {
  machine.Lpt1().SetState(sim::PrinterState::OutOfPaper);
  // Three writes fail: the first check and those of the first two Retries. The third Retry gets
  // through, and its blank is the one that the expected page begins with.
  machine.Lpt1().BecomeReadyAfter(3);
  machine.Keys().Enter().Enter().Enter();
  sim::RunResult run = PrintManualNow();
  EXPECT_EQ(run.Ended, sim::RunEnd::Returned) << run.Describe();
  EXPECT_EQ(Printed(), ExpectedManual()) << "the failed checks put nothing on paper";
}

// ------------------------------------------------ from the main menu, as the user does it
class ManualFromTheMenu : public ManualPrinting {
 protected:
  // Runs the program until it waits for a key the script does not have: the menu, here.
  void RunUntilTheKeysRunOut() { EXPECT_THROW(machine.Run(""), sim::KeysExhausted); }
  // Checks that the menu was drawn afresh: the bar has gone from item 4, where Enter was pressed,
  // to item 1, and nothing of the dialog is left.
  void ExpectTheMenuWithTheBarOnItemOne() {
    EXPECT_NE(Row(5).find("Read About The Program"), std::string::npos) << Screen();
    for (int x = 45; x <= 76; ++x)
      ASSERT_EQ(AttributeAt(x, 5), 0x0A) << "column " << x << Screen();
    // Item 4's label, no longer under the bar.
    EXPECT_EQ(AttributeAt(46, 11), 0x20) << Screen();
    EXPECT_FALSE(DialogOnScreen()) << Screen();
  }
};

TEST_F(ManualFromTheMenu, ItemFourPrintsTheManualAndTheMenuComesBack) {
  KeysToMenu();
  // Three Downs lead from item 1 to item 4.
  machine.Keys().Down().Down().Down().Enter();
  RunUntilTheKeysRunOut();
  EXPECT_EQ(Printed(), ExpectedManual());
  ExpectTheMenuWithTheBarOnItemOne();
}

TEST_F(ManualFromTheMenu, CancelInTheDialogReturnsToTheMenuWithNothingPrinted) {
  machine.Lpt1().SetState(sim::PrinterState::NotReady);
  KeysToMenu();
  // The first Enter starts printing, Right and the second Enter choose Cancel in the dialog.
  machine.Keys().Down().Down().Down().Enter().Right().Enter();
  RunUntilTheKeysRunOut();
  EXPECT_EQ(Printed(), "");
  ExpectTheMenuWithTheBarOnItemOne();
}

TEST_F(ManualFromTheMenu, AMissingPrinterDeviceLetsTheProgramStartAndItemFourShowTheDialog) {
  // The device is missing from power-on, so opening the printer fails during start-up already, and
  // the program has to go on to the menu all the same.
  machine.Lpt1().SetState(sim::PrinterState::NoDevice);
  KeysToMenu();
  machine.Keys().Down().Down().Down().Enter();
  // The keys end at the dialog this time, not at the menu, so the dialog is still on the screen.
  RunUntilTheKeysRunOut();
  EXPECT_TRUE(DialogOnScreen()) << Screen();
  EXPECT_EQ(Printed(), "");
}

TEST_F(ManualFromTheMenu, ExitAfterPrintingEndsTheProgramWithCodeZero) {
  KeysToMenu();
  // After printing, the bar is on item 1 again, so a single Up wraps to Exit.
  machine.Keys().Down().Down().Down().Enter().Up().Enter();
  sim::RunResult run = machine.Run("");
  EXPECT_EQ(run.Ended, sim::RunEnd::Exited) << run.Describe();
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_FALSE(run.TimerLeftHooked);
  EXPECT_EQ(Printed(), ExpectedManual());
}

}  // namespace
