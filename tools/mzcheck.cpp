// mzcheck FILE: checks the MZ header of FILE (see mzcheck.hpp); prints the fields and
// ends with 1 when the header is wrong, so that the build fails.
#include <stdio.h>

#include <vector>

#include "mzcheck.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: mzcheck FILE\n");
    return 2;
  }
  FILE* in = fopen(argv[1], "rb");
  if (!in) {
    perror(argv[1]);
    return 2;
  }
  std::vector<uint8_t> bytes;
  int c;
  while ((c = fgetc(in)) != EOF) bytes.push_back(static_cast<uint8_t>(c));
  fclose(in);

  const MzCheckResult r = CheckMzHeader(bytes.data(), bytes.size());
  if (!r.Ok) {
    fprintf(stderr, "%s: bad MZ header: %s\n", argv[1], r.Problem);
    return 1;
  }
  const MzHeaderFields& f = r.Fields;
  printf("%s: %zu bytes, CS:IP %04X:%04X, SS:SP %04X:%04X, extra paragraphs %u\n", argv[1],
         bytes.size(), f.CS, f.IP, f.SS, f.SP, f.MinExtraParagraphs);
  return 0;
}
