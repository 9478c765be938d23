/*
 * Holds the wording of the terms as constant data: an array of lines for each page and a table
 * that gathers the pages. Each line names its own screen row, so a blank row is made by skipping a
 * number, not by an empty string. The rows have to stay above the frame's bottom edge on row 22,
 * which also carries the page label and the key hint. Clause numbers run on from page to page, so
 * adding a clause renumbers those behind it.
 */
#pragma once
// The four pages of the terms of use, rows 5-21 at most, lines of at most 74 characters.
#include "screen/page_line.hpp"

// Row 5 is a full line: its source holds 76 characters because of the two backslashes, but 74
// reach the screen. Row 11 is skipped to part the capitals from the grant. The choices named here
// have to agree with the labels in kAcceptChoiceLines.
constexpr PageLine kTermsPage1[] = {
    {5, "PLEASE READ THESE TERMS CAREFULLY BEFORE YOU CHOOSE \"ACCEPT\" AT THE END OF"},
    {6, "THEM. BY CHOOSING \"ACCEPT\" YOU AGREE TO BE BOUND BY THESE TERMS AND THEY"},
    {7, "FORM AN AGREEMENT BETWEEN YOU AND KARDOLEN SOFTWARE WORKS. IF YOU DO NOT"},
    {8, "AGREE TO THEM, CHOOSE \"DO NOT ACCEPT\" AND DO NOT USE THE SOFTWARE IN ANY"},
    {9, "WAY. YOUR ACCEPTANCE COVERS EVERY COPY OF THE SOFTWARE THAT YOU MAKE. THE"},
    {10, "SOFTWARE MAY BE USED ONLY UNDER THESE TERMS."},
    {12, "In return for your acceptance of these terms, Kardolen Software Works"},
    {13, "grants you a non-exclusive, non-transferable right to use this software on"},
    {14, "a single computer system, that is one computer with one processor, at any"},
    {15, "one time. The software remains the property of Kardolen Software Works;"},
    {16, "you receive the right to use it and no other right. You may keep one copy"},
    {17, "of the software for backup purposes only. You may not rent, lend, sell or"},
    {18, "otherwise pass the software on to anyone else, nor use it on more than one"},
    {19, "computer system at a time."},
};

// The fullest page, 16 lines with row 12 left blank between the clauses. Row 21 is the last above
// the frame's bottom edge, so there is no room for a further line below.
constexpr PageLine kTermsPage2[] = {
    {5, "1. USE OF THE SOFTWARE. \"Use\" of the software means loading it into the"},
    {6, "memory of a computer, running it, or storing it on a disk or any other"},
    {7, "medium of a computer, whether permanently or for the time being. Running"},
    {8, "the software once on one computer and then on another counts as use on two"},
    {9, "computer systems, and each of them needs its own right of use. Copying the"},
    {10, "software for the purpose of a backup is permitted. Any other use needs the"},
    {11, "written consent of Kardolen Software Works."},
    {13, "2. PURPOSE OF THE SOFTWARE. The software is provided for two purposes."},
    {14, "First, it tests whether the real-time clock of the computer on which it"},
    {15, "runs will pass smoothly from 31st December 1999 into the year 2000; to do"},
    {16, "so it replaces the start-up files of the computer for a short time, sets"},
    {17, "the clock to the last second of 1999 and restarts the computer. Second, it"},
    {18, "provides a constant date checking facility which, once installed, compares"},
    {19, "the date of the computer with the last date it recorded every time the"},
    {20, "computer starts, and proposes a correct date when it finds a discrepancy."},
    {21, "It is not a test of any other program."},
};

// The lettered items are wrapped by hand: their further lines start with four blanks, the width of
// "(a) ", and those blanks count towards the 74 characters.
constexpr PageLine kTermsPage3[] = {
    {5, "After you have chosen \"Accept\" you may install the software on a single"},
    {6, "computer system, run it as often as you wish, and keep one copy for backup"},
    {7, "purposes, provided that you keep to the undertakings that follow, which"},
    {8, "continue to bind you for as long as you use the software."},
    {9, "3. YOUR UNDERTAKINGS. You undertake:"},
    {10, "(a) not to reverse engineer, decompile or disassemble the software, nor to"},
    {11, "    alter it or make any work based upon it;"},
    {12, "(b) to use the software only under your own supervision or that of a"},
    {13, "    person whom you have authorised;"},
    {14, "(c) to inform every person who uses the software of these terms and to see"},
    {15, "    that they keep to them;"},
    {16, "(d) to keep all notices of copyright and ownership of Kardolen Software"},
    {17, "    Works on every copy of the software, in whole or in part;"},
    {18, "(e) to destroy the software and every copy of it within 14 days after this"},
    {19, "    agreement ends for any reason."},
};

// Has to end by row 19, since the two choices stand on row 20 (kChoiceRow). The text stops at row
// 18, which leaves a blank row between them.
constexpr PageLine kTermsPage4[] = {
    {5, "4. LIMITATION OF LIABILITY."},
    {6, "(a) THE SOFTWARE IS PROVIDED \"AS IS\". KARDOLEN SOFTWARE WORKS GIVES NO"},
    {7, "    WARRANTY THAT IT WILL MEET YOUR NEEDS, THAT IT WILL RUN WITHOUT ERROR"},
    {8, "    OR THAT IT WILL DETECT EVERY FAULT OF YOUR COMPUTER'S CLOCK."},
    {9, "(b) KARDOLEN SOFTWARE WORKS SHALL NOT BE LIABLE FOR ANY LOSS OF DATA,"},
    {10, "    PROFIT OR BUSINESS, OR FOR ANY OTHER LOSS ARISING FROM THE USE OF THE"},
    {11, "    SOFTWARE, AND ITS TOTAL LIABILITY SHALL NOT EXCEED THE PRICE THAT YOU"},
    {12, "    PAID FOR IT."},
    {13, "5. INTELLECTUAL PROPERTY. The copyright and all other rights in the"},
    {14, "software and its documentation belong to Kardolen Software Works and are"},
    {15, "protected by the laws of copyright and by international treaties. You may"},
    {16, "not remove or alter any notice of these rights."},
    {17, "6. LAW. This agreement is governed by the laws of the country in which the"},
    {18, "software was bought, and its courts alone shall hear any dispute."},
};

// In reading order and counted from 0, so page 3 is kTermsPages[2]. The pages differ in length
// (14, 16, 15 and 14 lines); Page gives them the one type PageText. A fifth page would also need
// the "of 4" in kTermsHeadingLines changed.
constexpr PageText kTermsPages[] = {
    Page(kTermsPage1), Page(kTermsPage2), Page(kTermsPage3), Page(kTermsPage4),
};
