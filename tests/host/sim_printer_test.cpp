// The printer on LPT1: bytes recorded when ready, the critical-error codes otherwise.
#include <gtest/gtest.h>

#include "platform/platform.hpp"
#include "sim_fixture.hpp"

namespace {

// Prints through the program's own printer calls and checks the error code and the bytes that
// reached the simulated LPT1. A test sets the printer's state first; Print then opens the printer
// and returns the error of the write, while the last test uses the write that ends the run
// instead.
class SimPrinterTest : public SimTest {
 protected:
  uint16_t Print(const char* text) {
    uint16_t error = 0;
    (void)machine.Call([&] {
      OpenPrinter();
      error = TryWritePrinter(text, static_cast<uint16_t>(std::string(text).size()));
    });
    return error;
  }
};

TEST_F(SimPrinterTest, FailsWith150PlusTheCriticalErrorCode) {
  struct Case {
    sim::PrinterState State;
    uint16_t Error;
  } cases[] = {{sim::PrinterState::Ready, 0},
               {sim::PrinterState::NotReady, 152},
               {sim::PrinterState::OutOfPaper, 159},
               {sim::PrinterState::NoDevice, 152}};
  for (const Case& c : cases) {
    machine.Lpt1().SetState(c.State);
    // The page printed in the Ready round must not count in the later rounds, which expect no
    // bytes.
    machine.Lpt1().ClearPrinted();
    EXPECT_EQ(Print("page\r\n\f"), c.Error) << int(c.State);
    EXPECT_EQ(machine.Lpt1().Printed(), c.Error ? "" : "page\r\n\f") << int(c.State);
  }
}

TEST_F(SimPrinterTest, BecomesReadyAfterTheGivenNumberOfFailedWrites) {
  machine.Lpt1().SetState(sim::PrinterState::OutOfPaper);
  machine.Lpt1().BecomeReadyAfter(2);
  EXPECT_EQ(Print("a"), 159);
  EXPECT_EQ(Print("b"), 159);
  EXPECT_EQ(Print("c"), 0);
  // The bytes of the two failed writes are dropped, not held back until the printer is ready.
  EXPECT_EQ(machine.Lpt1().Printed(), "c");
}

TEST_F(SimPrinterTest, TheStoppingWriteTakesTheFailurePathWithTheCode) {
  machine.Lpt1().SetState(sim::PrinterState::NotReady);
  sim::RunResult run = machine.Call([] {
    InitConsole();
    OpenPrinter();
    WritePrinter("x", 1);
  });
  EXPECT_EQ(run.Ended, sim::RunEnd::Exited);
  EXPECT_EQ(run.ExitCode, 152);
}

}  // namespace
