#pragma once
// The printer on LPT1: ready, not ready, out of paper, or no device at all. Bytes that
// reach a ready printer are recorded. A printer that is not ready can become ready after
// a number of failed writes (the user switching it on).
#include <stdint.h>

#include <string>

namespace sim {

enum class PrinterState : uint8_t { Ready, NotReady, OutOfPaper, NoDevice };

class Printer {
 public:
  void SetState(PrinterState state) { state_ = state; }
  PrinterState State() const { return state_; }
  // After `failures` more failed writes the printer becomes ready.
  void BecomeReadyAfter(uint32_t failures) { ready_after_ = static_cast<int64_t>(failures); }

  const std::string& Printed() const { return printed_; }
  void ClearPrinted() { printed_.clear(); }
  uint32_t FailedWrites() const { return failed_writes_; }
  uint32_t Opens() const { return opens_; }

  // ---- used by the platform
  void Open() { ++opens_; }
  // 0, or 150 + the critical-error code: 152 not ready, 159 out of paper.
  uint16_t Write(const void* data, uint16_t count);

 private:
  PrinterState state_ = PrinterState::Ready;
  int64_t ready_after_ = -1;
  std::string printed_;
  uint32_t failed_writes_ = 0;
  uint32_t opens_ = 0;
};

}  // namespace sim
