// The MZ header check that the build runs on KARDOLEN.EXE, on made-up headers.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "../../tools/mzcheck.hpp"

namespace {

void PutWord(std::vector<uint8_t>& file, size_t at, uint16_t value) {
  file[at] = static_cast<uint8_t>(value & 0xFF);
  file[at + 1] = static_cast<uint8_t>(value >> 8);
}

// A COM-like EXE as the linker script writes it: a 32-byte header, `image` bytes of
// image, CS = SS = FFF0h, IP = 100h, and extra paragraphs that make the block 64 KB.
std::vector<uint8_t> ComLikeExe(uint32_t image = 1000, uint16_t sp = 0xF000) {
  std::vector<uint8_t> file(32 + image, 0x90);
  const uint32_t size = static_cast<uint32_t>(file.size());
  const uint16_t extra = static_cast<uint16_t>(0x1000 - 0x10 - (image + 15) / 16);
  file[0] = 'M';
  file[1] = 'Z';
  PutWord(file, 2, static_cast<uint16_t>(size % 512));
  PutWord(file, 4, static_cast<uint16_t>((size + 511) / 512));
  PutWord(file, 6, 0);
  PutWord(file, 8, 2);
  PutWord(file, 10, extra);
  PutWord(file, 12, extra);
  PutWord(file, 14, 0xFFF0);
  PutWord(file, 16, sp);
  PutWord(file, 18, 0);
  PutWord(file, 20, 0x100);
  PutWord(file, 22, 0xFFF0);
  PutWord(file, 24, 0x1C);
  PutWord(file, 26, 0);
  return file;
}

MzCheckResult Check(const std::vector<uint8_t>& file) {
  return CheckMzHeader(file.data(), file.size());
}

}  // namespace

TEST(MzHeaderCheck, AcceptsTheComLikeLayoutOfTheLinkerScript) {
  for (uint32_t image : {1u, 511u, 512u - 32u, 1000u, 40000u}) {
    const MzCheckResult r = Check(ComLikeExe(image));
    EXPECT_TRUE(r.Ok) << "image " << image << ": " << r.Problem;
  }
}

TEST(MzHeaderCheck, AcceptsAStackNamedFromTheLoadSegment) {
  std::vector<uint8_t> file = ComLikeExe();
  PutWord(file, 14, 0);       // the load segment, PSP + 10h
  PutWord(file, 16, 0xEF00);  // the same top as F000h from the PSP
  const MzCheckResult r = Check(file);
  EXPECT_TRUE(r.Ok) << r.Problem;
}

TEST(MzHeaderCheck, AcceptsAFileThatEndsExactlyOnAPage) {
  // 1024 bytes: last-page count 0 means a full last page.
  const MzCheckResult r = Check(ComLikeExe(1024 - 32));
  EXPECT_TRUE(r.Ok) << r.Problem;
  EXPECT_EQ(r.Fields.LastPageBytes, 0);
  EXPECT_EQ(r.Fields.Pages, 2);
}

TEST(MzHeaderCheck, RejectsEachBrokenField) {
  struct Case {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> breakIt;
    const char* problem;  // part of the reported problem
  };
  const Case cases[] = {
      {"wrong signature", [](auto& f) { f[0] = 'Z'; f[1] = 'M'; }, "signature"},
      {"a page too many", [](auto& f) { PutWord(f, 4, 4); }, "file size"},
      {"last page one byte short", [](auto& f) { PutWord(f, 2, static_cast<uint16_t>(f.size() % 512 - 1)); }, "file size"},
      {"file cut after linking", [](auto& f) { f.pop_back(); }, "file size"},
      {"last-page count of 512", [](auto& f) { PutWord(f, 2, 512); }, "last page"},
      {"header larger than the file", [](auto& f) { PutWord(f, 8, 0x200); }, "header size"},
      {"header below 28 bytes", [](auto& f) { PutWord(f, 8, 1); }, "header size"},
      {"relocations", [](auto& f) { PutWord(f, 6, 1); }, "relocations"},
      {"minimum above maximum", [](auto& f) { PutWord(f, 12, 0); }, "minimum allocation"},
      {"block above 64 KB", [](auto& f) { PutWord(f, 10, 0x1000); PutWord(f, 12, 0x1000); }, "64 KB"},
      {"entry before the image", [](auto& f) { PutWord(f, 20, 0x80); }, "CS:IP"},
      {"entry past the image", [](auto& f) { PutWord(f, 20, 0x8000); }, "CS:IP"},
      {"entry in another segment", [](auto& f) { PutWord(f, 22, 0x0100); }, "CS:IP"},
      {"stack inside the image", [](auto& f) { PutWord(f, 16, 0x200); }, "SS:SP"},
      {"stack past the block", [](auto& f) { PutWord(f, 14, 0x0100); }, "SS:SP"},
      {"stack just past the block end", [](auto& f) { PutWord(f, 14, 0x0000); PutWord(f, 16, 0xFF02); }, "SS:SP"},
      {"odd stack pointer", [](auto& f) { PutWord(f, 16, 0xF001); }, "odd"},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> file = ComLikeExe();
    c.breakIt(file);
    const MzCheckResult r = Check(file);
    EXPECT_FALSE(r.Ok) << c.what;
    EXPECT_NE(std::string(r.Problem).find(c.problem), std::string::npos)
        << c.what << ": reported \"" << r.Problem << "\"";
  }
}

TEST(MzHeaderCheck, RejectsAFileShorterThanAHeader) {
  const std::vector<uint8_t> file = {'M', 'Z', 1, 0};
  EXPECT_FALSE(Check(file).Ok);
}

TEST(MzHeaderCheck, PassesTheBuiltExecutable) {
  std::ifstream in(std::string(KARDOLEN_BUILD_DIR) + "/KARDOLEN.EXE", std::ios::binary);
  if (!in) GTEST_SKIP() << "KARDOLEN.EXE not built";
  const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), {});
  const MzCheckResult r = Check(file);
  ASSERT_TRUE(r.Ok) << r.Problem;
  EXPECT_EQ(r.Fields.CS, 0xFFF0);
  EXPECT_EQ(r.Fields.IP, 0x100);
  EXPECT_EQ(r.Fields.MinExtraParagraphs, r.Fields.MaxExtraParagraphs);
  // PSP + image + extra memory: a block that ends exactly 64 KB above SS, the segment the
  // program runs in (the entry jump and the packed texts lie below it).
  const uint32_t image_paragraphs = (static_cast<uint32_t>(file.size()) - 32 + 15) / 16;
  const uint32_t segment_paragraph = (r.Fields.SS + 0x10u) & 0xFFFF;
  EXPECT_EQ(0x10 + image_paragraphs + r.Fields.MinExtraParagraphs - segment_paragraph, 0x1000u);
  EXPECT_GE(r.Fields.SP, 16384u);
}
