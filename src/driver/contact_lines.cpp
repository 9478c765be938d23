#include "driver/contact_lines.hpp"

#include "driver/program_state.hpp"

namespace {
// The maker's contact lines: name and postal address 1-6, telephone 7, fax 8, e-mail 9.
constexpr const char* kContactLines[9] = {
    "Kardolen Software Works",
    "Unit 4, The Old Clock House",
    "17 Example Street",
    "Exampleton",
    "EX1 2PL",
    "Example Country",
    "Tel: 555-0100",
    "Fax: 555-0199",
    "E-mail: support@kardolen.example.com",
};
}  // namespace

void SetContactLines() {
  for (int i = 0; i < 9; ++i) ProgramState.ContactLines[i] = Text(kContactLines[i]);
}
