#include "sim_fixture.hpp"

SimTest& SimTest::File(const std::string& name, const std::string& bytes, uint8_t attributes) {
  machine.Disk().Put(name, bytes, attributes);
  return *this;
}

SimTest& SimTest::NoFile(const std::string& name) {
  machine.Disk().Remove(name);
  return *this;
}

SimTest& SimTest::Clock(int year, int month, int day, int hour, int minute, int second,
                        int hundredths) {
  machine.Clock().Set(year, month, day, hour, minute, second, hundredths);
  return *this;
}

SimTest& SimTest::Model(sim::CenturyModel model) {
  machine.Clock().SetModel(model);
  return *this;
}

SimTest& SimTest::Dos(uint8_t major, uint8_t minor) {
  machine.SetDosVersion(major, minor);
  return *this;
}

SimTest& SimTest::Env(const std::string& name, const std::string& value) {
  machine.Environment().Set(name, value);
  machine.BootEnvironment().Set(name, value);
  return *this;
}

SimTest& SimTest::NoEnv(const std::string& name) {
  machine.Environment().Remove(name);
  machine.BootEnvironment().Remove(name);
  return *this;
}
