/*
 * Builds the byte image of an environment and serves it to the program one offset at a time.
 * Normally the entry list is the source, and each change regenerates the bytes through Rebuild.
 * SetRaw switches to fixed bytes and empties the list, so the next change to an entry starts again
 * from nothing.
 */
#include "platform/sim/environment.hpp"

#include "platform/platform.hpp"

namespace sim {

EnvironmentBlock::EnvironmentBlock() { Rebuild(); }

namespace {
std::string NameOf(const std::string& entry) { return entry.substr(0, entry.find('=')); }
}  // namespace

EnvironmentBlock& EnvironmentBlock::Set(const std::string& name, const std::string& value) {
  raw_ = false;
  for (std::string& entry : entries_) {
    // NameOf returns an entry without "=" whole, so without this test "JUNK" would pass for a
    // variable of that name.
    if (entry.find('=') != std::string::npos && NameOf(entry) == name) {
      entry = name + "=" + value;
      Rebuild();
      return *this;
    }
  }
  entries_.push_back(name + "=" + value);
  Rebuild();
  return *this;
}

EnvironmentBlock& EnvironmentBlock::Remove(const std::string& name) {
  raw_ = false;
  std::vector<std::string> kept;
  // Drops every entry of that name; Set replaces just the first.
  for (const std::string& entry : entries_)
    if (entry.find('=') == std::string::npos || NameOf(entry) != name) kept.push_back(entry);
  entries_ = kept;
  Rebuild();
  return *this;
}

EnvironmentBlock& EnvironmentBlock::AddEntry(const std::string& entry) {
  raw_ = false;
  entries_.push_back(entry);
  Rebuild();
  return *this;
}

EnvironmentBlock& EnvironmentBlock::Clear() {
  raw_ = false;
  entries_.clear();
  Rebuild();
  return *this;
}

EnvironmentBlock& EnvironmentBlock::SetRaw(const std::string& bytes, uint8_t fill) {
  raw_ = true;
  entries_.clear();
  bytes_ = bytes;
  fill_ = fill;
  return *this;
}

std::string EnvironmentBlock::Value(const std::string& name) const {
  for (const std::string& entry : entries_)
    if (entry.find('=') != std::string::npos && NameOf(entry) == name)
      return entry.substr(entry.find('=') + 1);
  return "";
}

bool EnvironmentBlock::Has(const std::string& name) const {
  for (const std::string& entry : entries_)
    if (entry.find('=') != std::string::npos && NameOf(entry) == name) return true;
  return false;
}

void EnvironmentBlock::Rebuild() {
  // A raw block stays untouched when the program path changes; the new path shows once the block
  // is built from entries again.
  if (raw_) return;
  bytes_.clear();
  for (const std::string& entry : entries_) {
    bytes_ += entry;
    bytes_ += '\0';
  }
  bytes_ += '\0';  // the empty string that closes the block
  bytes_ += '\x01';
  bytes_ += '\0';
  bytes_ += program_path_;
  bytes_ += '\0';
  fill_ = 0;
}

uint8_t EnvironmentBlock::Byte(uint32_t offset) const {
  // The limit comes first, so even a longer raw block or a nonzero fill reads 0 from there on.
  if (offset >= kEnvironmentLimit) return 0;
  if (offset < bytes_.size()) return static_cast<uint8_t>(bytes_[offset]);
  return fill_;
}

std::string EnvironmentBlock::Bytes() const { return bytes_; }

}  // namespace sim
