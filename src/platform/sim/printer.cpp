/*
 * Records what reaches a ready printer and answers other writes with an error code, counting the
 * failures.
 */
#include "platform/sim/printer.hpp"

#include "platform/platform.hpp"

namespace sim {

uint16_t Printer::Write(const void* data, uint16_t count) {
  if (state_ == PrinterState::Ready) {
    printed_.append(static_cast<const char*>(data), count);
    return 0;
  }
  uint16_t error = state_ == PrinterState::OutOfPaper ? kErrorOutOfPaper : kErrorDriveNotReady;
  ++failed_writes_;
  // The write that ends the countdown still fails: set to 2, the third write prints.
  if (ready_after_ > 0 && --ready_after_ == 0 && state_ != PrinterState::NoDevice) {
    state_ = PrinterState::Ready;
    ready_after_ = -1;
  }
  return error;
}

}  // namespace sim
