#pragma once
// How the checker's installation ends its copy of AUTOEXEC.BAT. The user's bytes are copied
// whole (any line ends, any line length, zero bytes, an end-of-file character and whatever
// follows it); only a last line left open gets a line end, so that a line written after the
// copy cannot join it. Pure: the copy feeds it the bytes in blocks of any size.
#include <stdint.h>

class AutoexecCopyEnd {
 public:
  // The next block of the copied bytes.
  void Take(const uint8_t* bytes, uint16_t count);
  // Whether CR LF follows the copy: the file is not empty and its last byte is none of CR,
  // LF and the end-of-file character 1Ah.
  [[nodiscard]] bool NeedsClosingLineEnd() const;

 private:
  bool any_ = false;
  uint8_t last_ = 0;
};

// The line end a copy may get.
constexpr char kClosingLineEnd[] = "\r\n";
constexpr uint16_t kClosingLineEndLength = 2;
