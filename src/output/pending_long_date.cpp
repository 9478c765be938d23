// Placeholder until the long date lands.
#include "output/long_date.hpp"

Text LongDate() { return Text(); }
