// What gcc expects from a C library: there is none in this program. These loops must not
// be turned back into calls to themselves (-fno-builtin, -fno-tree-loop-distribute-patterns).
#include <stddef.h>
#include <stdint.h>

#include "platform/platform.hpp"

extern "C" {

void* memcpy(void* destination, const void* source, size_t count) {
  // rep movsb from DS:SI to ES:DI, both the program's one segment.
  void* d = destination;
  asm volatile("cld\n\trep movsb" : "+D"(d), "+S"(source), "+c"(count) : : "memory");
  return destination;
}

void* memmove(void* destination, const void* source, size_t count) {
  auto* d = static_cast<uint8_t*>(destination);
  const auto* s = static_cast<const uint8_t*>(source);
  if (d < s) {
    while (count--) *d++ = *s++;
  } else {
    d += count;
    s += count;
    while (count--) *--d = *--s;
  }
  return destination;
}

void* memset(void* destination, int value, size_t count) {
  // rep stosb of AL to ES:DI.
  void* d = destination;
  asm volatile("cld\n\trep stosb" : "+D"(d), "+c"(count) : "a"(value) : "memory");
  return destination;
}

int memcmp(const void* a, const void* b, size_t count) {
  const auto* p = static_cast<const uint8_t*>(a);
  const auto* q = static_cast<const uint8_t*>(b);
  for (; count; --count, ++p, ++q)
    if (*p != *q) return *p < *q ? -1 : 1;
  return 0;
}

// A call through an unset virtual function: end at once rather than run into nowhere.
void __cxa_pure_virtual() { TerminateProcess(255); }

}  // extern "C"
