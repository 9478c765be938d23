// Any bytes as the environment block (the rest of the 32 KB filled with a non-zero byte,
// so no terminator need come): the Windows score and the ComSpec look-up end and stay
// within the block's 32 KB.
#include <stddef.h>
#include <stdint.h>

#include <string>

#include "platform/platform.hpp"
#include "platform/sim/machine.hpp"
#include "screen/windows_guard.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  sim::Machine machine;
  // The first byte picks the fill that follows the block: 0 closes it, anything else
  // leaves it open to the 32 KB limit.
  std::string block(reinterpret_cast<const char*>(data + 1), size - 1);
  machine.Environment().SetRaw(block, data[0] & 1 ? 'w' : 0);
  machine.Call([] {
    (void)DetectWindows();
    (void)ReadEnvironment("ComSpec");
  });
  return 0;
}
