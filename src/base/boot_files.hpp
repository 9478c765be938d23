#pragma once
// The replacement boot files the millennium test restarts with, and the user's boot files
// with the names of their .Y2K copies.
#include "base/line_file.hpp"

extern const LineList kTestAutoexec;  // 3 lines, 34 bytes: runs "Kardolen Stage_2"
extern const LineList kTestConfig;    // 2 lines, 22 bytes
extern const LineList kTestMsdosSys;  // 34 lines, 1,661 bytes: DOS 7 stays at its prompt

// Each writes its file into the current directory, replacing one of that name.
void WriteTestAutoexec();
void WriteTestConfig();
void WriteTestMsdosSys();

struct BootFile {
  const char* Name;             // "AUTOEXEC.BAT"
  const char* Copy;             // "AUTOEXEC.Y2K"
  const LineList* Replacement;  // what the test writes in its place
  const char* DeleteTail;       // the second stage's commands that put it back
  const char* RenameBackTail;
};
extern const BootFile kAutoexecBootFile;
extern const BootFile kConfigBootFile;
extern const BootFile kMsdosBootFile;
