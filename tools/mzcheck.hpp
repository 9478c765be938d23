#pragma once
// The check of KARDOLEN.EXE's MZ header, run by the build on the linked file and by the
// host tests on made-up headers. The program is a "COM-like" EXE: no relocations, CS:IP
// in the image and SS:SP inside one memory block that ends at most 64 KB above SS (data
// of the program's own, such as its packed texts, may lie between the PSP and SS).
#include <stddef.h>
#include <stdint.h>

struct MzHeaderFields {
  uint16_t LastPageBytes, Pages, Relocations, HeaderParagraphs;
  uint16_t MinExtraParagraphs, MaxExtraParagraphs;
  uint16_t SS, SP, Checksum, IP, CS, RelocationTable, Overlay;
};

struct MzCheckResult {
  bool Ok;
  const char* Problem;  // what is wrong, or "" when Ok
  MzHeaderFields Fields;
};

namespace mzcheck {
constexpr uint32_t kPspBytes = 0x100;
constexpr uint32_t kBlockLimit = 0x10000;  // the block ends at most 64 KB above SS

inline uint16_t Word(const uint8_t* p, size_t at) {
  return static_cast<uint16_t>(p[at] | p[at + 1] << 8);
}

// The segment:offset of the header, relative to the PSP, as a byte address in the block
// (the loader adds the load segment, PSP + 10h, to CS and SS modulo 64K paragraphs).
inline uint32_t BlockAddress(uint16_t segment, uint16_t offset) {
  const uint32_t paragraph = (static_cast<uint32_t>(segment) + 0x10) & 0xFFFF;
  return paragraph * 16 + offset;
}
}  // namespace mzcheck

inline MzCheckResult CheckMzHeader(const uint8_t* file, size_t size) {
  using namespace mzcheck;
  MzCheckResult r{false, "", {}};
  if (size < 28) {
    r.Problem = "file shorter than an MZ header";
    return r;
  }
  MzHeaderFields& f = r.Fields;
  f.LastPageBytes = Word(file, 2);
  f.Pages = Word(file, 4);
  f.Relocations = Word(file, 6);
  f.HeaderParagraphs = Word(file, 8);
  f.MinExtraParagraphs = Word(file, 10);
  f.MaxExtraParagraphs = Word(file, 12);
  f.SS = Word(file, 14);
  f.SP = Word(file, 16);
  f.Checksum = Word(file, 18);
  f.IP = Word(file, 20);
  f.CS = Word(file, 22);
  f.RelocationTable = Word(file, 24);
  f.Overlay = Word(file, 26);

  if (file[0] != 'M' || file[1] != 'Z') {
    r.Problem = "signature is not \"MZ\"";
    return r;
  }
  if (f.LastPageBytes >= 512) {
    r.Problem = "bytes in the last page must be below 512";
    return r;
  }
  const uint32_t declared =
      f.LastPageBytes == 0 ? f.Pages * 512u : (f.Pages - 1u) * 512u + f.LastPageBytes;
  if (f.Pages == 0 || declared != size) {
    r.Problem = "pages and last-page bytes do not match the file size";
    return r;
  }
  const uint32_t header_bytes = f.HeaderParagraphs * 16u;
  if (header_bytes < 28 || header_bytes > size) {
    r.Problem = "header size is outside the file";
    return r;
  }
  if (f.Relocations != 0) {
    r.Problem = "relocations present (the program needs none)";
    return r;
  }
  if (f.MinExtraParagraphs > f.MaxExtraParagraphs) {
    r.Problem = "minimum allocation above the maximum";
    return r;
  }
  const uint32_t image_bytes = static_cast<uint32_t>(size) - header_bytes;
  const uint32_t image_paragraphs = (image_bytes + 15) / 16;
  const uint32_t block_bytes = kPspBytes + (image_paragraphs + f.MinExtraParagraphs) * 16;
  if (block_bytes > BlockAddress(f.SS, 0) + kBlockLimit) {
    r.Problem = "PSP + image + minimum allocation pass 64 KB above SS";
    return r;
  }
  const uint32_t entry = BlockAddress(f.CS, f.IP);
  if (entry < kPspBytes || entry >= kPspBytes + image_bytes) {
    r.Problem = "CS:IP lies outside the image";
    return r;
  }
  const uint32_t stack_top = BlockAddress(f.SS, f.SP);
  if (stack_top < kPspBytes + image_bytes || stack_top > block_bytes) {
    r.Problem = "SS:SP lies outside the memory above the image";
    return r;
  }
  if (stack_top % 2 != 0) {
    r.Problem = "SS:SP is odd";
    return r;
  }
  r.Ok = true;
  return r;
}
