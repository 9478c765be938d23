/*
 * Holds the files of one simulated drive and the 8.3 name rules they are found by. Outside names
 * pass through CanonicalName to become map keys, while wildcard patterns are spread over 11
 * blank-padded characters and compared or merged position by position. Find, Insert and Erase
 * expect a name already canonical. Free space is a separate counter that Reserve and Release move,
 * so whoever changes a file's bytes must keep it in step.
 */
#include "platform/sim/drive.hpp"

#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace sim {

namespace {
// An 8.3 name: the base, the extension, and both as the directory entry's blank-padded
// fields.
constexpr size_t kBaseLength = 8, kExtensionLength = 3;
constexpr size_t kFieldsLength = kBaseLength + kExtensionLength;

bool IsNameChar(unsigned char c) {
  // This also rules out the zero byte, which strchr would find as the list's own terminator.
  if (c <= ' ' || c == 0x7F) return false;
  return std::strchr("\"*+,./:;<=>?[\\]|", c) == nullptr;
}

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }
}  // namespace

// "config.backup" becomes "CONFIG.BAC", and "readme." becomes "README". A second dot lands in the
// extension and is refused as a character there, so "a.b.c" gives an empty result.
std::string CanonicalName(const std::string& name) {
  std::string base, ext;
  size_t dot = name.find('.');
  std::string base_part = name.substr(0, dot);
  std::string ext_part = dot == std::string::npos ? "" : name.substr(dot + 1);
  if (base_part.empty()) return "";
  for (char c : base_part) {
    if (!IsNameChar(static_cast<unsigned char>(c))) return "";
    // Characters past the limit are dropped but still checked, so a bad one late in a long name
    // refuses the whole name.
    if (base.size() < kBaseLength) base += Upper(c);
  }
  for (char c : ext_part) {
    if (!IsNameChar(static_cast<unsigned char>(c))) return "";
    if (ext.size() < kExtensionLength) ext += Upper(c);
  }
  return ext.empty() ? base : base + "." + ext;
}

namespace {
// Splits a name or pattern into its 8 + 3 blank-padded fields, "*" filling with "?".
std::string Fields(const std::string& name) {
  std::string out(kFieldsLength, ' ');
  size_t dot = name.find('.');
  std::string base = name.substr(0, dot);
  std::string ext = dot == std::string::npos ? "" : name.substr(dot + 1);
  auto fill = [&out](const std::string& part, size_t at, size_t width) {
    // "*.BAT" becomes eight "?" and "BAT". A "*" fills its field to the end, so whatever follows
    // it in that field is ignored.
    for (size_t i = 0, o = 0; i < part.size() && o < width; ++i) {
      if (part[i] == '*') {
        while (o < width) out[at + o++] = '?';
      } else {
        out[at + o++] = Upper(part[i]);
      }
    }
  };
  fill(base, 0, kBaseLength);
  fill(ext, kBaseLength, kExtensionLength);
  return out;
}
}  // namespace

bool MatchesWildcard(const std::string& pattern, const std::string& name) {
  std::string p = Fields(pattern), n = Fields(name);
  for (size_t i = 0; i < kFieldsLength; ++i)
    if (p[i] != '?' && p[i] != n[i]) return false;
  return true;
}

bool HasWildcard(const std::string& name) {
  return name.find_first_of("*?") != std::string::npos;
}

std::string ApplyWildcard(const std::string& pattern, const std::string& name) {
  std::string p = Fields(pattern), n = Fields(name), out(kFieldsLength, ' ');
  for (size_t i = 0; i < kFieldsLength; ++i) out[i] = p[i] == '?' ? n[i] : p[i];
  auto trim = [](std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
  };
  std::string base = trim(out.substr(0, kBaseLength)), ext = trim(out.substr(kBaseLength));
  return ext.empty() ? base : base + "." + ext;
}

void Drive::Put(const std::string& name, const std::string& bytes, uint8_t attributes) {
  std::string key = CanonicalName(name);
  if (key.empty()) throw std::invalid_argument("sim drive: not a DOS file name: " + name);
  // Replaces contents and attributes together. Free space is not charged here, nor given back by
  // Remove.
  files_[key] = DosFile{key, bytes, attributes};
}

void Drive::Remove(const std::string& name) { files_.erase(CanonicalName(name)); }

bool Drive::Has(const std::string& name) const { return Find(CanonicalName(name)) != nullptr; }

std::string Drive::Contents(const std::string& name) const {
  const DosFile* f = Find(CanonicalName(name));
  if (!f) throw std::out_of_range(std::string("sim drive: no file ") + name + " on " + letter_ + ":");
  return f->Bytes;
}

std::optional<std::string> Drive::TryContents(const std::string& name) const {
  const DosFile* f = Find(CanonicalName(name));
  if (!f) return std::nullopt;
  return f->Bytes;
}

uint8_t Drive::AttributesOf(const std::string& name) const {
  const DosFile* f = Find(CanonicalName(name));
  if (!f) throw std::out_of_range(std::string("sim drive: no file ") + name + " on " + letter_ + ":");
  return f->Attributes;
}

std::vector<std::string> Drive::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : files_) names.push_back(entry.first);
  return names;
}

std::string Drive::Listing() const {
  std::string out;
  for (const auto& [key, file] : files_) {
    char line[80];
    std::snprintf(line, sizeof line, "  %-12s attr %02X  %zu bytes\n", key.c_str(),
                  file.Attributes, file.Bytes.size());
    out += line;
  }
  return out.empty() ? "  (no files)\n" : out;
}

// The pointer stays valid while other files come and go, until this file itself is erased.
DosFile* Drive::Find(const std::string& canonical) {
  auto it = files_.find(canonical);
  return it == files_.end() ? nullptr : &it->second;
}

const DosFile* Drive::Find(const std::string& canonical) const {
  auto it = files_.find(canonical);
  return it == files_.end() ? nullptr : &it->second;
}

// An existing file keeps its bytes and attributes, so the caller must set both. Neither free space
// nor the root directory's limit is looked at.
DosFile& Drive::Insert(const std::string& canonical) {
  DosFile& f = files_[canonical];
  f.Name = canonical;
  return f;
}

void Drive::Erase(const std::string& canonical) {
  auto it = files_.find(canonical);
  if (it == files_.end()) return;
  // The size must be read before the entry goes.
  Release(it->second.Bytes.size());
  files_.erase(it);
}

// With 100 bytes free, a wish for 150 gets 100 and leaves 0. Without a limit set, everything fits
// and nothing is counted.
uint64_t Drive::Reserve(uint64_t wanted) {
  if (!free_bytes_) return wanted;
  uint64_t granted = wanted < *free_bytes_ ? wanted : *free_bytes_;
  *free_bytes_ -= granted;
  return granted;
}

void Drive::Release(uint64_t bytes) {
  if (free_bytes_) *free_bytes_ += bytes;
}

}  // namespace sim
