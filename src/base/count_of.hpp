#pragma once
// The number of elements of an array, counted by the compiler, so that a table and the
// loops over it cannot disagree.
#include <stddef.h>

template <typename T, size_t N>
constexpr size_t CountOf(const T (&)[N]) {
  return N;
}
