// A key that ends the program is taken whole: the scan code of an extended key is not left
// for DOS to hand to the command line as a character ("Q" after PgDn).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/sim/machine.hpp"

namespace {

TEST(KeyAtTheEnd, AnExtendedKeyAtRecoveryImpossibleLeavesNothingForTheDosPrompt) {
  struct Case {
    const char* what;
    std::function<void(sim::KeyScript&)> key;
  };
  const Case cases[] = {
      {"PgDn", [](sim::KeyScript& k) { k.PageDown(); }},
      {"Down", [](sim::KeyScript& k) { k.Down(); }},
      {"F1", [](sim::KeyScript& k) { k.Extended(59); }},
      {"a letter", [](sim::KeyScript& k) { k.Type("q"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sim::Machine m;  // no copies: the run waits at "Recovery Impossible - Press A Key"
    c.key(m.Keys());
    const sim::RunResult run = m.Run(" Recover");
    EXPECT_EQ(run.Ended, sim::RunEnd::Exited) << run.Describe();
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_TRUE(m.Keys().Empty());
    EXPECT_FALSE(m.Keys().HasPendingScan()) << "a scan code is left for DOS";
    EXPECT_EQ(m.Screen().Row(1), std::string(80, ' ')) << m.Screen().Dump();
  }
}

}  // namespace
