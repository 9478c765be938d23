/*
 * Holds the readable text of the read-about pages, line by line with the screen row of each,
 * gathered into one table in page order. The pager takes its page count from that table but draws
 * the packed form, so a change of wording shows only once the packed tables are built again. Rows
 * must stay clear of 0, which closes a page in the packed form. Lines start at column 4, so 73
 * characters end at column 76, inside the frame at column 78.
 */
#pragma once
// The five read-about pages, rows 6-19 at most, lines of at most 73 characters.
#include "screen/page_line.hpp"

// Fills rows 6-19 without a gap, one entry to a row; a line that grows has to be broken again by
// hand, since nothing wraps the text.
constexpr PageLine kReadAboutPage1[] = {
    {6, "The year 2000 problem arises because many computer programs keep only the"},
    {7, "last two digits of the year. To such a program the year 2000 is simply"},
    {8, "00, and it cannot tell 1900 from 2000. Imagine that you deposit a sum of"},
    {9, "money in your bank account at Christmas 1999. A few days later the bank's"},
    {10, "computer passes into the new year, but believes that the year is 1900."},
    {11, "When it works out the interest on your deposit, it finds that the money"},
    {12, "was paid in ninety-nine years after the date on which it is now"},
    {13, "calculating, and it arrives at a negative period of time. The interest it"},
    {14, "calculates is then negative as well, and instead of earning interest on"},
    {15, "your savings you are charged for them. Your account may end up owing the"},
    {16, "bank more than you paid in. Mistakes of this kind can happen wherever a"},
    {17, "computer handles dates: in wages, pensions, insurance, stock control and"},
    {18, "booking systems, and in the personal computer on your own desk. Such"},
    {19, "faults can stay hidden for months before anyone notices them."},
};

// Reaches row 20, the last row DrawReadAboutPage clears. A line placed lower would stay on the
// screen when the page is turned.
constexpr PageLine kReadAboutPage2[] = {
    {6, "Software houses all over the world are busy correcting their programs,"},
    {7, "and most software will be put right in good time. The computers"},
    {8, "themselves are also at risk, however. When the clock of a personal"},
    {9, "computer passes from 31st December 1999 to 1st January 2000, the system"},
    {10, "date may reset itself to 1900 or to 1980, and no correction of the"},
    {11, "software can help with that: the fault lies in the hardware, and every"},
    {12, "program on the machine is given the wrong date. This program detects the"},
    {13, "problem by taking the clock of your computer through midnight on 31st"},
    {14, "December 1999, then through the leap day of 29th February 2000, and"},
    {15, "looking at the date it arrives at each time. If the clock fails, the"},
    {16, "program corrects the problem by installing its date checker, which"},
    {17, "watches the date every time the computer is switched on. The date checker"},
    {18, "is advisable even when the test is passed, since machines have been known"},
    {19, "to set their date back by themselves, and a wrong date goes on to spoil"},
    {20, "files, backups and accounts without anyone noticing."},
};

// Ends at row 10; the rows below are blank because the page area is cleared before the text is
// written.
constexpr PageLine kReadAboutPage3[] = {
    {6, "There is also a legal side to the problem. Selling a computer that has"},
    {7, "the fault without telling the buyer may well leave the seller answerable"},
    {8, "for the losses that follow. For this reason no one should buy a computer,"},
    {9, "least of all a second-user one, without a means of detecting the problem,"},
    {10, "and every seller would be wise to test a machine before it changes hands."},
};

// Rows 12 and 14 have no entry and so stay blank around the command. The two escapes are line
// characters of code page 437 that draw the Enter key's arrow together with the "<". A hex digit
// typed straight after an escape would be read as part of it.
constexpr PageLine kReadAboutPage4[] = {
    {6, "The detection must be run from DOS. Running it in protected mode, that is"},
    {7, "from within Windows, may in rare cases prevent the essential restart of"},
    {8, "the computer, and the system files that the test replaces for the time"},
    {9, "being are then left changed. Should that ever happen, the system files"},
    {10, "are reinstated by running this program again, from the root directory of"},
    {11, "the boot drive, with the parameter Recover, as shown below:"},
    {13, "KARDOLEN Recover <\xC4\xD9"},
    {15, "Recovery will normally be straightforward and swift."},
};

// Must end above row 10, where the contact block's box begins; the box is drawn after the text and
// would cover it.
constexpr PageLine kReadAboutPage5[] = {
    {6, "This software has been written with one aim: to help you make a smooth"},
    {7, "transition to the year 2000, with a computer whose date you can trust."},
    {9, "Any comments  or suggestions can be made to us at the address shown below"},
};

// The position in this table is the page number less one. The contact block goes with the last
// entry, so a page added at the end would take it over, and the "Of 5" in the pager's title is
// fixed text that has to be changed along with the table.
constexpr PageText kReadAboutPages[] = {
    Page(kReadAboutPage1), Page(kReadAboutPage2), Page(kReadAboutPage3),
    Page(kReadAboutPage4), Page(kReadAboutPage5),
};
