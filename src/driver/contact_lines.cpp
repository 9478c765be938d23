#include "driver/contact_lines.hpp"

#include "base/count_of.hpp"
#include "base/program_state.hpp"

namespace {

// A line checked by the compiler to fit one text.
template <uint16_t N>
constexpr const char* Line(const char (&chars)[N]) {
  static_assert(N - 1 <= Text::kCapacity, "a contact line is one text");
  return chars;
}

// The maker's contact lines: name and postal address 1-6, telephone 7, fax 8, e-mail 9.
constexpr const char* kContactLines[] = {
    Line("Kardolen Software Works"),
    Line("Unit 4, The Old Clock House"),
    Line("17 Example Street"),
    Line("Exampleton"),
    Line("EX1 2PL"),
    Line("Example Country"),
    Line("Tel: 555-0100"),
    Line("Fax: 555-0199"),
    Line("E-mail: support@kardolen.example.com"),
};

}  // namespace

void SetContactLines() {
  static_assert(CountOf(kContactLines) == CountOf(ProgramState.ContactLines),
                "one text per contact line");
  for (size_t i = 0; i < CountOf(kContactLines); ++i) ProgramState.ContactLines[i] = kContactLines[i];
}
