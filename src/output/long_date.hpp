#pragma once
#include "platform/text.hpp"

// Today's date in words, for example "21st Dec 1999" (at most 14 characters).
Text LongDate();
