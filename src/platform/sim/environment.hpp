#pragma once
// The program's environment block in DOS's byte form: "NAME=value" strings each ended by
// a zero byte, an empty string closing the block, then the word 1 and the program's path
// as DOS 3 and later put them. Names are kept exactly as given (Windows' own variables are
// lower case). A raw block can be given instead, with a fill byte for what follows it, to
// model a block that is not closed within 32 KB.
#include <stdint.h>

#include <string>
#include <utility>
#include <vector>

namespace sim {

class EnvironmentBlock {
 public:
  EnvironmentBlock();
  // Replaces the entry whose name is exactly `name`, or appends one.
  EnvironmentBlock& Set(const std::string& name, const std::string& value);
  EnvironmentBlock& Remove(const std::string& name);
  // A whole entry as it stands, no "=" required ("JUNK", 300 bytes of "X=...").
  EnvironmentBlock& AddEntry(const std::string& entry);
  EnvironmentBlock& Clear();
  // The block's bytes exactly; offsets past them read `fill` (up to the 32 KB limit).
  EnvironmentBlock& SetRaw(const std::string& bytes, uint8_t fill = 0);
  // The value of the entry named exactly `name`, or empty.
  std::string Value(const std::string& name) const;
  bool Has(const std::string& name) const;
  const std::vector<std::string>& Entries() const { return entries_; }

  void SetProgramPath(const std::string& path) {
    program_path_ = path;
    Rebuild();
  }
  // The bytes the program reads at `offset`.
  uint8_t Byte(uint32_t offset) const;
  std::string Bytes() const;

 private:
  void Rebuild();
  std::vector<std::string> entries_;
  std::string program_path_ = "C:\\KARDOLEN.EXE";
  bool raw_ = false;
  std::string bytes_;
  uint8_t fill_ = 0;
};

}  // namespace sim
