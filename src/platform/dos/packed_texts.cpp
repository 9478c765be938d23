// The packed texts' own segment: the linker script puts it below the image's segment, at a
// fixed distance in paragraphs, and gives each packed byte its offset there.
#include "platform/dos/dos_internal.hpp"

extern "C" char __packed_texts_distance[];  // a linker symbol: its address is the value

uint8_t ReadPackedByte(const uint8_t* at) {
  const uint16_t segment =
      static_cast<uint16_t>(ProgramSegment() - NearOffset(__packed_texts_distance));
  return FarLoadByte(segment, NearOffset(at));
}
