/*
 * Tests the date editor at two levels: its step, field and text functions on plain date values,
 * and its key loop on a simulated screen. The first group calls StepDate, which changes the date
 * in place and tells whether the step was made or refused, and compares the date as text. The
 * second group queues keys on the fixture's machine and then calls Edit, which draws the starting
 * picture, runs the loop and returns the final date. The screen stays as the loop left it for the
 * test to inspect. Keys must be queued before Edit and end with Enter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "checker/date_editor.hpp"
#include "checker/editor_calendar.hpp"
#include "platform/platform.hpp"
#include "platform/sim/machine.hpp"

namespace {

const char* FieldName(EditField field) {
  switch (field) {
    case EditField::Day:
      return "day";
    case EditField::Month:
      return "month";
    case EditField::Year:
      return "year";
  }
  // Reached only by a value outside the three enumerators; the switch has no default.
  return "?";
}

std::string Shown(const EditedDate& date) { return FormatEditorDate(date).Chars(); }

// One step and its result. For a refused step Expected is the starting date again, since a refusal
// must leave the date as it was.
struct StepCase {
  EditedDate From;
  EditField Field;
  StepDirection Direction;
  const char* Expected;  // the date shown afterwards
  StepOutcome Outcome;
};

// Lets the expectations below name the failing case with "<< c", for example "01:01:1981 day down
// -> 31:12:1980".
std::ostream& operator<<(std::ostream& os, const StepCase& c) {
  return os << Shown(c.From) << " " << FieldName(c.Field)
            << (c.Direction == StepDirection::Up ? " up" : " down") << " -> " << c.Expected;
}

constexpr auto kDay = EditField::Day;
constexpr auto kMonth = EditField::Month;
constexpr auto kYear = EditField::Year;
constexpr auto kUp = StepDirection::Up;
constexpr auto kDown = StepDirection::Down;
constexpr auto kStepped = StepOutcome::Stepped;
constexpr auto kRefused = StepOutcome::Refused;

TEST(DateEditorSteps, CarryAcrossMonthAndYearEndsAndStopAt1January1980) {
  const StepCase cases[] = {
      // The lower limit.
      {{1, 1, 1980}, kDay, kDown, "01:01:1980", kRefused},
      {{1, 1, 1980}, kMonth, kDown, "01:01:1980", kRefused},
      {{1, 1, 1980}, kYear, kDown, "01:01:1980", kRefused},
      {{15, 1, 1980}, kMonth, kDown, "15:01:1980", kRefused},
      {{15, 1, 1980}, kYear, kDown, "15:01:1980", kRefused},
      {{15, 1, 1980}, kDay, kDown, "14:01:1980", kStepped},
      {{2, 1, 1980}, kDay, kDown, "01:01:1980", kStepped},
      {{15, 2, 1980}, kMonth, kDown, "15:01:1980", kStepped},
      {{31, 12, 1980}, kYear, kDown, "31:12:1980", kRefused},
      {{1, 1, 1981}, kYear, kDown, "01:01:1980", kStepped},
      {{1, 1, 1981}, kDay, kDown, "31:12:1980", kStepped},
      // February by the editor's own rule: 29 days every fourth year 1980-2036.
      {{1, 3, 2000}, kDay, kDown, "29:02:2000", kStepped},
      {{1, 3, 2036}, kDay, kDown, "29:02:2036", kStepped},
      {{1, 3, 2040}, kDay, kDown, "28:02:2040", kStepped},
      {{1, 3, 1999}, kDay, kDown, "28:02:1999", kStepped},
      {{28, 2, 2000}, kDay, kUp, "29:02:2000", kStepped},
      {{29, 2, 2000}, kDay, kUp, "01:03:2000", kStepped},
      {{28, 2, 2040}, kDay, kUp, "01:03:2040", kStepped},
      {{28, 2, 1980}, kDay, kUp, "29:02:1980", kStepped},
      // Month and year ends.
      {{30, 4, 1999}, kDay, kUp, "01:05:1999", kStepped},
      {{1, 5, 1999}, kDay, kDown, "30:04:1999", kStepped},
      {{31, 12, 1999}, kDay, kUp, "01:01:2000", kStepped},
      {{1, 1, 2000}, kDay, kDown, "31:12:1999", kStepped},
      {{15, 12, 1999}, kMonth, kUp, "15:01:2000", kStepped},
      {{15, 1, 2000}, kMonth, kDown, "15:12:1999", kStepped},
      // Month and year steps keep the day, even one the month lacks.
      {{31, 3, 2000}, kMonth, kDown, "31:02:2000", kStepped},
      {{29, 2, 2000}, kYear, kUp, "29:02:2001", kStepped},
      {{31, 2, 2000}, kDay, kUp, "01:03:2000", kStepped},
      {{31, 2, 2000}, kDay, kDown, "30:02:2000", kStepped},
      {{31, 1, 1999}, kMonth, kUp, "31:02:1999", kStepped},
      // No upper limit.
      {{31, 12, 2099}, kDay, kUp, "01:01:2100", kStepped},
      {{15, 12, 2099}, kMonth, kUp, "15:01:2100", kStepped},
      {{15, 6, 2099}, kYear, kUp, "15:06:2100", kStepped},
      {{15, 6, 9999}, kYear, kUp, "15:06:10000", kStepped},
  };
  for (const StepCase& c : cases) {
    // StepDate works in place, so it gets a copy and c.From stays intact for the failure message.
    EditedDate date = c.From;
    EXPECT_EQ(StepDate(date, c.Field, c.Direction), c.Outcome) << c;
    EXPECT_EQ(Shown(date), c.Expected) << c;
  }
}

TEST(DateEditorSteps, DayStepsWalkEveryDayFrom1980To2099AndBack) {
  EditedDate date = {1, 1, 1980};
  int steps = 0;
  while (!(date.Day == 31 && date.Month == 12 && date.Year == 2099)) {
    // An assertion, because a refused step would leave the date unchanged and the loop would never
    // end.
    ASSERT_EQ(StepDate(date, kDay, kUp), kStepped) << Shown(date);
    ++steps;
  }
  // 120 years of 365 days, plus the editor's leap days 1980-2036 (15 of them).
  EXPECT_EQ(steps, 120 * 365 + 15 - 1);
  while (StepDate(date, kDay, kDown) == kStepped) --steps;
  // The walk down took one off for each step made, so zero means it needed exactly as many steps
  // as the walk up: no day was skipped or repeated in one direction only.
  EXPECT_EQ(steps, 0);
  EXPECT_EQ(Shown(date), "01:01:1980");
}

// The two directions undo each other: day goes on to month, and month goes back to day.
TEST(DateEditorFields, CycleForwardsDayMonthYearAndBackwardsDayYearMonth) {
  EXPECT_EQ(NextField(kDay), kMonth);
  EXPECT_EQ(NextField(kMonth), kYear);
  EXPECT_EQ(NextField(kYear), kDay);
  EXPECT_EQ(PreviousField(kDay), kYear);
  EXPECT_EQ(PreviousField(kYear), kMonth);
  EXPECT_EQ(PreviousField(kMonth), kDay);
}

TEST(DateEditorText, ShowsDayAndMonthWithTwoDigitsAndTheYearInFull) {
  struct Case {
    EditedDate Date;
    const char* Expected;
  };
  const Case cases[] = {{{5, 3, 1999}, "05:03:1999"},
                        {{31, 12, 1999}, "31:12:1999"},
                        {{10, 10, 2000}, "10:10:2000"},
                        {{1, 1, 1980}, "01:01:1980"},
                        {{9, 9, 2100}, "09:09:2100"}};
  for (const Case& c : cases) EXPECT_EQ(Shown(c.Date), c.Expected) << c.Expected;
}

TEST(DateEditorSteps, RefuseEveryStepDownFromADateBelow1980) {
  // A store of zeros (no record) still gives an editable date that only climbs.
  EditedDate date = {0, 0, 0};
  EXPECT_EQ(StepDate(date, kDay, kDown), kRefused);
  EXPECT_EQ(StepDate(date, kMonth, kDown), kRefused);
  EXPECT_EQ(StepDate(date, kYear, kDown), kRefused);
  EXPECT_EQ(Shown(date), "00:00:0");
  // Day 0 goes to 1 and the month stays 0: the step must cope with a month that does not exist and
  // not carry into the next one.
  EXPECT_EQ(StepDate(date, kDay, kUp), kStepped);
  EXPECT_EQ(Shown(date), "01:00:0");
}

// The editor at work on the simulated screen: keys in, the date and the marker out.
class DateEditorOnTheSim : public ::testing::Test {
 protected:
  // On a cleared screen, starts the editor on a date with its date and marker drawn as the proposal draws them,
  // puts `sentinel` just right of the date (in the area each redraw clears), reads the
  // scripted keys to Enter, and returns the date the editor ended with.
  std::string Edit(EditedDate from, char sentinel = ' ') {
    std::string result;
    sim::RunResult r = machine_.Call([&] {
      ClearTextWindow();
      // The editor is started with 16-bit numbers, so each part of `from` has to lie within 0 to
      // 65535.
      DateEditor editor = StartDateEditor(static_cast<uint16_t>(from.Day),
                                          static_cast<uint16_t>(from.Month),
                                          static_cast<uint16_t>(from.Year));
      DrawEditorDate(editor.DateText, editor.DateColumn, editor.DateRow);
      // Colour 4 on 0 gives the marker attribute 0x04, which a test below still expects after the
      // marker has moved.
      SetForeground(4);
      SetBackground(0);
      PlaceCursor(FieldMarkerColumn(kMarkerBaseColumn, editor.CurrentField), kMarkerRow);
      WriteString(kFieldMarker);
      // The date's ten characters fill columns 41 to 50, so column 51 is the first one after it. A
      // sentinel still there at the end shows that no redraw took place.
      PlaceCursor(51, 10);
      WriteChar(sentinel);
      RunDateEditor(editor);
      // Taken from the editor's own date and not from the screen, so a test can check the two
      // against each other.
      result = FormatEditorDate(editor.Date).Chars();
    });
    EXPECT_EQ(r.Ended, sim::RunEnd::Returned) << r.Describe();
    // Enter must have been the last key: any key queued after it would still be waiting here.
    EXPECT_EQ(machine_.Keys().Remaining(), 0u);
    return result;
  }
  // The string counts from 0 and the screen from 1, so offset 40 is column 41.
  std::string DateShown() { return machine_.Screen().Row(10).substr(40, 10); }
  // The columns of row 11 that hold the marker.
  std::string MarkerColumns() {
    // Each column found is followed by a space, so a marker left behind at its old place shows up
    // as "42 45 " instead of "45 ".
    std::string columns;
    const std::string row = machine_.Screen().Row(11);
    for (int x = 1; x <= 80; ++x) {
      if (row[x - 1] == '\x18') columns += std::to_string(x) + " ";
    }
    return columns;
  }
  sim::KeyScript& keys() { return machine_.Keys(); }

  // Lives for one test, and is shared by every Edit call within it.
  sim::Machine machine_;
};

TEST_F(DateEditorOnTheSim, UpAndDownStepTheChosenFieldAndRedrawTheDateInLightGreen) {
  // Up carries 31:12:1999 to 01:01:2000, Right and two Ups make it 01:03:2000, and Right and Down
  // take the year back to 1999.
  keys().Up().Right().Up().Up().Right().Down().Enter();
  EXPECT_EQ(Edit({31, 12, 1999}), "01:03:1999");
  EXPECT_EQ(DateShown(), "01:03:1999");
  for (int x = 41; x <= 50; ++x) EXPECT_EQ(machine_.Screen().At(x, 10).Attribute, 0x0A) << x;
  EXPECT_EQ(MarkerColumns(), "50 ");
  EXPECT_EQ(machine_.Screen().At(50, 11).Attribute, 0x04);
}

// In DD:MM:YYYY from column 41 the day ends at 42, the month at 45 and the year at 50. Three moves
// either way come round to the day.
TEST_F(DateEditorOnTheSim, TheMarkerStandsUnderTheLastDigitOfTheChosenField) {
  struct Case {
    const char* Keys;  // R right, L left
    const char* Columns;
  };
  const Case cases[] = {
      {"", "42 "},   {"R", "45 "},   {"RR", "50 "}, {"RRR", "42 "},
      {"L", "50 "},  {"LL", "45 "},  {"LLL", "42 "}, {"RL", "42 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("keys ") + c.Keys);
    keys().Clear();
    for (const char* k = c.Keys; *k; ++k) *k == 'R' ? keys().Right() : keys().Left();
    keys().Enter();
    Edit({15, 6, 1999});
    EXPECT_EQ(MarkerColumns(), c.Columns);
    // The marker area, columns 38-58, holds nothing else.
    const std::string area = machine_.Screen().Row(11).substr(37, 21);
    // The area is 21 columns wide, so one marker leaves 20 blanks; a second marker would leave 19.
    EXPECT_EQ(std::count(area.begin(), area.end(), ' '), 20);
  }
}

TEST_F(DateEditorOnTheSim, TheLettersHPKMActAsTheCursorKeysAndOtherKeysDoNothing) {
  // H up, P down, K left, M right.
  keys().Type("HHMHMP").Enter();
  EXPECT_EQ(Edit({15, 6, 1999}), "17:07:1998");
  // Escape, digits, lower-case letters, Space, PgUp and PgDn are ignored.
  keys().Escape().Type("0123456789hpkmx ").PageUp().PageDown().Enter();
  EXPECT_EQ(Edit({15, 6, 1999}), "15:06:1999");
  EXPECT_EQ(MarkerColumns(), "42 ");
}

TEST_F(DateEditorOnTheSim, AtTheFirstOfJanuary1980DownChangesAndRedrawsNothingInAnyField) {
  // One Down in each field, all refused, since each would lead below the lower limit.
  keys().Down().Right().Down().Right().Down().Enter();
  EXPECT_EQ(Edit({1, 1, 1980}, '#'), "01:01:1980");
  EXPECT_EQ(machine_.Screen().Row(10).substr(40, 11), "01:01:1980#") << "the date was not redrawn";
}

TEST_F(DateEditorOnTheSim, AStepThatGoesThroughRedrawsAndClearsTheColumnAfterTheDate) {
  // The counterpart of the test above: the same sentinel, but a step that is made, so the redraw
  // must blank column 51.
  keys().Down().Enter();
  EXPECT_EQ(Edit({15, 1, 1980}, '#'), "14:01:1980");
  EXPECT_EQ(machine_.Screen().Row(10).substr(40, 11), "14:01:1980 ");
}

}  // namespace
