// The red dialog of a printer that does not take a character: its cells, and the bar
// that Left and Right move between Retry and Cancel.
#include "output/printer_error_dialog.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sim/machine.hpp"
#include "sim_fixture.hpp"
#include "screen/primitives.hpp"

namespace {

constexpr uint8_t kWindowAttribute = 0x4E;  // yellow on red
constexpr uint8_t kBarAttribute = 0x0E;     // yellow on black
constexpr uint8_t kShadowAttribute = 0x08;  // dark grey on black
constexpr uint8_t kDesktopAttribute = 0x10; // black on blue

// The picture's box characters in code page 437.
std::string Cp437(const std::string& utf8) {
  struct Glyph {
    const char* Utf8;
    char Code;
  };
  static const Glyph glyphs[] = {{"╔", '\xC9'}, {"╗", '\xBB'}, {"╚", '\xC8'}, {"╝", '\xBC'},
                                 {"═", '\xCD'}, {"║", '\xBA'}, {"▒", '\xB1'}};
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    bool matched = false;
    for (const Glyph& g : glyphs) {
      const std::string u = g.Utf8;
      if (utf8.compare(i, u.size(), u) == 0) {
        out += g.Code;
        i += u.size();
        matched = true;
        break;
      }
    }
    if (!matched) out += utf8[i++];
  }
  return out;
}

// Columns 25-56 of rows 5-16: the window, its shadow and the desktop it falls on.
const char* const kDialogPicture[] = {
    "╔═════════════════════════════╗▒",  // 5
    "║       PRINTER ERROR!        ║▒",  // 6
    "║       ~~~~~~~~~~~~~~        ║▒",  // 7
    "║ Please Check The Following  ║▒",  // 8
    "║                             ║▒",  // 9
    "║   1. Printer Switched On    ║▒",  // 10
    "║   2. Printer On Line        ║▒",  // 11
    "║   3. Printer Has Paper      ║▒",  // 12
    "║                             ║▒",  // 13
    "║      Retry     Cancel       ║▒",  // 14
    "╚═════════════════════════════╝▒",  // 15
    "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",  // 16
};

// A machine showing the desktop, so that the shadow has something to fall on.
class PrinterDialog : public SimTest {
 protected:
  // Draws the dialog over the desktop and answers it with the scripted keys.
  PrinterChoice Answer() {
    PrinterChoice choice = PrinterChoice::Retry;
    sim::RunResult run = machine.Call([&choice] {
      FillDesktop();
      choice = PrinterErrorDialog();
    });
    EXPECT_EQ(run.Ended, sim::RunEnd::Returned) << run.Describe();
    return choice;
  }
  // Columns `first`-`last` of row `row` all carry `attribute`.
  ::testing::AssertionResult RunHasAttribute(int first, int last, int row, uint8_t attribute) {
    for (int x = first; x <= last; ++x) {
      const uint8_t found = AttributeAt(x, row);
      if (found != attribute)
        return ::testing::AssertionFailure()
               << "cell (" << x << ", " << row << ") has attribute " << std::hex << int(found)
               << ", not " << int(attribute) << Screen();
    }
    return ::testing::AssertionSuccess();
  }

};

TEST_F(PrinterDialog, ShowsTheRedWindowWithItsChecklistAndChoicesCellForCell) {
  machine.Keys().Enter();
  Answer();
  for (int row = 5; row <= 16; ++row)
    EXPECT_EQ(Row(row).substr(24, 32), Cp437(kDialogPicture[row - 5]))
        << "row " << row << Screen();
}

TEST_F(PrinterDialog, PaintsTheWindowYellowOnRedWithItsShadowDarkGreyOnBlack) {
  machine.Keys().Enter();
  Answer();
  for (int row = 5; row <= 15; ++row) {
    if (row == 14) continue;
    EXPECT_TRUE(RunHasAttribute(25, 55, row, kWindowAttribute));
  }
  EXPECT_TRUE(RunHasAttribute(26, 56, 16, kShadowAttribute));
  for (int row = 6; row <= 16; ++row) EXPECT_TRUE(RunHasAttribute(56, 56, row, kShadowAttribute));
  EXPECT_TRUE(RunHasAttribute(25, 25, 16, kDesktopAttribute));
  EXPECT_TRUE(RunHasAttribute(57, 57, 6, kDesktopAttribute));
}

TEST_F(PrinterDialog, OpensWithTheBarOnRetry) {
  machine.Keys().Enter();
  EXPECT_EQ(Answer(), PrinterChoice::Retry);
  EXPECT_TRUE(RunHasAttribute(25, 29, 14, kWindowAttribute));
  EXPECT_TRUE(RunHasAttribute(30, 38, 14, kBarAttribute));
  EXPECT_TRUE(RunHasAttribute(39, 55, 14, kWindowAttribute));
}

TEST_F(PrinterDialog, MovesTheBarWithLeftAndRightAndTheirLettersAndIgnoresOtherKeys) {
  enum Key { Left, Right, LetterK, LetterM, Ignored };
  struct Case {
    const char* Name;
    std::vector<Key> Keys;
    PrinterChoice Expected;
  };
  const Case cases[] = {
      {"Left on Retry goes to Cancel", {Left}, PrinterChoice::Cancel},
      {"Right on Retry goes to Cancel", {Right}, PrinterChoice::Cancel},
      {"Right on Cancel comes back to Retry", {Right, Right}, PrinterChoice::Retry},
      {"Left on Cancel comes back to Retry", {Left, Left}, PrinterChoice::Retry},
      {"Left then Right is back on Retry", {Left, Right}, PrinterChoice::Retry},
      {"three moves end on Cancel", {Right, Left, Right}, PrinterChoice::Cancel},
      {"K acts like Left", {LetterK}, PrinterChoice::Cancel},
      {"M acts like Right", {LetterM}, PrinterChoice::Cancel},
      {"other keys leave the bar alone", {Ignored}, PrinterChoice::Retry},
      {"other keys between moves change nothing", {Right, Ignored}, PrinterChoice::Cancel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    machine.Keys().Clear();
    for (Key key : c.Keys) {
      switch (key) {
        case Left: machine.Keys().Left(); break;
        case Right: machine.Keys().Right(); break;
        case LetterK: machine.Keys().Type("K"); break;
        case LetterM: machine.Keys().Type("M"); break;
        // Escape, Up, Down, lower-case k and m, a blank: none of them moves the bar.
        case Ignored: machine.Keys().Escape().Up().Down().Type("km ").PageDown(); break;
      }
    }
    machine.Keys().Enter();
    EXPECT_EQ(Answer(), c.Expected);
    const bool on_retry = c.Expected == PrinterChoice::Retry;
    EXPECT_TRUE(RunHasAttribute(30, 38, 14, on_retry ? kBarAttribute : kWindowAttribute));
    EXPECT_TRUE(RunHasAttribute(40, 48, 14, on_retry ? kWindowAttribute : kBarAttribute));
    EXPECT_TRUE(RunHasAttribute(49, 55, 14, kWindowAttribute));
    EXPECT_TRUE(RunHasAttribute(25, 29, 14, kWindowAttribute));
    EXPECT_TRUE(RunHasAttribute(39, 39, 14, kWindowAttribute));
    // The bar recolours in place: the words stay.
    EXPECT_EQ(Row(14).substr(24, 31),
              Cp437("║      Retry     Cancel       ║"));
  }
}

TEST_F(PrinterDialog, DrawnAgainOverItselfLooksTheSameWithTheBarBackOnRetry) {
  machine.Keys().Enter();
  Answer();
  std::vector<std::string> rows;
  std::vector<std::vector<uint8_t>> attributes;
  for (int row = 1; row <= 25; ++row) {
    rows.push_back(Row(row));
    attributes.push_back(Attributes(row));
  }

  // A Retry that fails again draws the dialog over the one still on the screen; the first
  // one here was left with its bar on Cancel.
  machine.Keys().Left().Enter().Enter();
  PrinterChoice second = PrinterChoice::Cancel;
  sim::RunResult run = machine.Call([&second] {
    FillDesktop();
    (void)PrinterErrorDialog();
    second = PrinterErrorDialog();
  });
  ASSERT_EQ(run.Ended, sim::RunEnd::Returned) << run.Describe();
  EXPECT_EQ(second, PrinterChoice::Retry);
  for (int row = 1; row <= 25; ++row) {
    EXPECT_EQ(Row(row), rows[row - 1]) << "row " << row;
    EXPECT_EQ(Attributes(row), attributes[row - 1]) << "row " << row;
  }
}

TEST_F(PrinterDialog, WaitsForEnterWhateverElseIsTyped) {
  // With no Enter in the script the dialog keeps reading keys until they run out.
  machine.Keys().Right().Escape().Type("x ");
  EXPECT_THROW(Answer(), sim::KeysExhausted);
}

}  // namespace
