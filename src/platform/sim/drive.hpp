#pragma once
// One simulated disk drive: a root folder of DOS files with 8.3 names looked up without
// regard to case, their attributes, and the faults a test can inject (disk full,
// write-protected, a root directory with no free entry). Directory operations of the
// program go through the Machine, which also counts writes for the power cut.
#include <stdint.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sim {

struct DosFile {
  std::string Name;   // as stored: upper case, 8.3
  std::string Bytes;  // contents, byte for byte
  uint8_t Attributes = 0;
};

// The DOS form of a bare name: upper case, the base cut to 8 and the extension to 3
// characters as DOS does. Empty when the name cannot be a file name (wildcards, a path,
// characters DOS refuses).
[[nodiscard]] std::string CanonicalName(const std::string& name);
// DOS wildcard match of a canonical name against a pattern ("*.BAT", "AUTO????.*").
[[nodiscard]] bool MatchesWildcard(const std::string& pattern, const std::string& name);
[[nodiscard]] bool HasWildcard(const std::string& name);
// The name a wildcard target gives a source ("*.Y2K" and "CONFIG.SYS": "CONFIG.Y2K").
[[nodiscard]] std::string ApplyWildcard(const std::string& pattern, const std::string& name);

class Drive {
 public:
  explicit Drive(char letter = 'C') : letter_(letter) {}
  char Letter() const { return letter_; }

  // ---- test controls (none of these counts as a write)
  // Puts a file on the drive, replacing one of the same name. Throws on a name DOS refuses.
  void Put(const std::string& name, const std::string& bytes, uint8_t attributes = 0);
  void Remove(const std::string& name);
  [[nodiscard]] bool Has(const std::string& name) const;
  // Contents of a file; throws std::out_of_range naming the file when it is missing.
  [[nodiscard]] std::string Contents(const std::string& name) const;
  [[nodiscard]] std::optional<std::string> TryContents(const std::string& name) const;
  [[nodiscard]] uint8_t AttributesOf(const std::string& name) const;  // throws when missing
  [[nodiscard]] std::vector<std::string> Names() const;  // canonical names, sorted
  // "NAME.EXT [attr] n bytes" per file, for failure messages.
  [[nodiscard]] std::string Listing() const;

  // Faults. Free space: writes beyond it store only what fits (a short write).
  void SetFreeBytes(std::optional<uint64_t> bytes) { free_bytes_ = bytes; }
  std::optional<uint64_t> FreeBytes() const { return free_bytes_; }
  void SetWriteProtected(bool on) { write_protected_ = on; }
  bool WriteProtected() const { return write_protected_; }
  // No disk in the drive (or the door open): every operation on it fails with 152.
  void SetNotReady(bool on) { not_ready_ = on; }
  bool NotReady() const { return not_ready_; }
  // Every entry of the root directory is taken: creating a new name fails (error 5).
  void SetRootDirectoryFull(bool on) { root_full_ = on; }
  bool RootDirectoryFull() const { return root_full_; }
  // With the root full, the interpreter's REN deletes the file it renames, as DOSBox-X's
  // does, instead of renaming it in place as DOS does; its entry is then free for one new
  // name.
  void SetRenameLosesFileInFullRoot(bool on) { rename_loses_ = on; }
  bool RenameLosesFileInFullRoot() const { return rename_loses_ && root_full_; }
  void FreeRootEntry() { ++freed_entries_; }
  // Whether a new name finds an entry in the root (and takes it).
  bool TakeRootEntry() {
    if (!root_full_) return true;
    if (freed_entries_ == 0) return false;
    --freed_entries_;
    return true;
  }

  // ---- used by the platform
  DosFile* Find(const std::string& canonical);
  const DosFile* Find(const std::string& canonical) const;
  DosFile& Insert(const std::string& canonical);
  void Erase(const std::string& canonical);
  // How many of `wanted` extra bytes fit; takes them from the free space.
  uint64_t Reserve(uint64_t wanted);
  void Release(uint64_t bytes);
  const std::map<std::string, DosFile>& Files() const { return files_; }

 private:
  char letter_;
  std::map<std::string, DosFile> files_;
  std::optional<uint64_t> free_bytes_;
  bool write_protected_ = false;
  bool root_full_ = false;
  bool rename_loses_ = false;
  int freed_entries_ = 0;
  bool not_ready_ = false;
};

}  // namespace sim
