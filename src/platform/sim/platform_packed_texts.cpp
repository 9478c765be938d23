// The packed texts on the simulated PC lie in the host's memory like any other data.
#include "platform/platform.hpp"

uint8_t ReadPackedByte(const uint8_t* at) { return *at; }
