#pragma once
// Asks the user to choose between going on with the test and leaving; leaving puts the
// user's AUTOEXEC.BAT and CONFIG.SYS back from their .Y2K copies and ends the program.
void UnidentifiedSystemPrompt();

// Tells the user which DOS it found and asks whether to go on with the test.
void IdentifyOperatingSystem();
