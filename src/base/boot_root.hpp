#pragma once
// The boot drive's root ("C:\\") into ProgramState.BootRoot: where DOS says it started
// from, else the drive of COMSPEC; left empty when neither tells.
void FindBootRoot();
