// Any bytes as DATETIME.Y2K: loading either takes the last whole record or, for a length
// that is not a multiple of 16, ends the program with a non-zero code; it never crashes.
#include <stddef.h>
#include <stdint.h>

#include <cstdlib>
#include <string>

#include "checker/checker.hpp"
#include "platform/sim/machine.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  sim::Machine machine;
  machine.Disk().Put("DATETIME.Y2K", std::string(reinterpret_cast<const char*>(data), size),
                     7);
  sim::RunResult result = machine.Call([] { LoadDateStamp(); });
  const bool whole_records = size % 16 == 0;
  if (whole_records && result.Ended != sim::RunEnd::Returned) std::abort();
  if (!whole_records && (result.Ended != sim::RunEnd::Exited || result.ExitCode == 0))
    std::abort();
  return 0;
}
