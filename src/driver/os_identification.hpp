#pragma once
// Asks the user to choose between going on with the test and leaving; leaving puts the
// user's AUTOEXEC.BAT and CONFIG.SYS back from their .Y2K copies and ends the program.
void UnidentifiedSystemPrompt();
