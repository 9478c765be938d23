/*
 * Supplies the left panel's text for the action under the menu bar. DrawItemDescription clears
 * rows 4 to 16, writes the heading on rows 4 and 5, then the body page picked by the item's
 * number. Bodies therefore start at row 6 and must end by row 16, or text would land outside the
 * cleared area and stay there when the bar moves on.
 */
#pragma once
// The body lines of the five item descriptions of the main menu, from column 4, lines of at
// most 35 characters. Drawn from their packed form (screen/packed_text.hpp).
#include "driver/main_menu.hpp"
#include "screen/colours.hpp"
#include "screen/page_line.hpp"

// Must end by row 11, because the web address box is drawn afterwards over rows 12 to 15, with its
// shadow on row 16.
constexpr PageLine kReadAboutBody[] = {
    {6, "This utility does two things. It"},
    {7, "tests for problems that may occur"},
    {8, "when the year 2000 arrives, and it"},
    {9, "provides a constant date checking"},
    {10, "facility that watches the date of"},
    {11, "your computer each time it starts."},
};

// Eleven lines on rows 6 to 16 leave no room for another. The second line, at 35 characters, runs
// from column 4 to 38, just inside the cleared area's last column, 39.
constexpr PageLine kDetectBody[] = {
    {6, "Many year 2000 problems come from"},
    {7, "years that are stored as two digits"},
    {8, "only, such as 99 for 1999, so that"},
    {9, "software cannot tell 1900 from"},
    {10, "2000. The hardware of a computer"},
    {11, "may have the same trouble, for its"},
    {12, "clock may not carry the date into"},
    {13, "the new century, nor through 29th"},
    {14, "February 2000. This facility tests"},
    {15, "your machine through both, across"},
    {16, "a restart of the computer."},
};

constexpr PageLine kInstallBody[] = {
    {6, "Even a machine that passes the"},
    {7, "millennium check is still exposed"},
    {8, "to a wrong date. The date checker"},
    {9, "makes sure at every switch-on that"},
    {10, "the date is correct, and when it"},
    {11, "finds a discrepancy it suggests a"},
    {12, "correct date for you to accept or"},
    {13, "alter."},
};

constexpr PageLine kManualBody[] = {
    {6, "This program is simple enough to"},
    {7, "need no manual, for all of its"},
    {8, "instructions are on the screen. The"},
    {9, "single page manual is there for"},
    {10, "your convenience."},
};

// Each line carries its own row, so row 10 stays blank simply by being skipped.
constexpr PageLine kExitBody[] = {
    {6, "This option returns you to the"},
    {7, "operating system. You can reach"},
    {8, "this menu again at any time by"},
    {9, "typing KARDOLEN at the DOS prompt."},
    {11, "Never use this program while the"},
    {12, "computer runs in protected mode,"},
    {13, "that is in Windows, but always from"},
    {14, "plain DOS."},
};

// Kept in menu order, since the item number picks the page: item 4 gives kManualBody, which goes
// under kPrintHeading.
constexpr PageText kItemDescriptionPages[] = {
    Page(kReadAboutBody), Page(kDetectBody), Page(kInstallBody), Page(kManualBody),
    Page(kExitBody),
};

// Each item's heading and its underline, above the body, black on light green.
constexpr PlacedLine kReadAboutHeading[] = {
    {10, 4, "Read About The Program"},
    {10, 5, "~~~~~~~~~~~~~~~~~~~~~~"},
};
// Centred by its start column: 29 characters from column 7 end at 35, leaving four blanks on each
// side within columns 3 to 39.
constexpr PlacedLine kDetectHeading[] = {
    {7, 4, "Detect For Year 2000 Problems"},
    {7, 5, "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~"},
};
constexpr PlacedLine kInstallHeading[] = {
    {9, 4, "Install The Date Checker"},
    {9, 5, "~~~~~~~~~~~~~~~~~~~~~~~~"},
};
constexpr PlacedLine kPrintHeading[] = {
    {7, 4, "Print The Single Page Manual"},
    {7, 5, "~~~~~~~~~~~~~~~~~~~~~~~~~~~~"},
};
constexpr PlacedLine kExitHeading[] = {
    {10, 4, "Exit From The Program"},
    {10, 5, "~~~~~~~~~~~~~~~~~~~~~"},
};
// The web address in the blue box under item 1's description, yellow; the colours are
// the panel's again after it.
constexpr PlacedLine kWebSiteLines[] = {
    ColoursLine(kYellow, kBlue),
    {11, 13, "See Our Web Site At:"},
    {12, 14, kWebAddress},
    ColoursLine(kBlack, kLightGreen),
};
