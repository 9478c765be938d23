#pragma once
// The maker's notice at the foot of the title screen, black on light grey; code A8h is the
// copyright sign the splash loads. Drawn from its packed form (screen/packed_text.hpp).
#include "screen/page_line.hpp"

constexpr PlacedLine kNoticeLines[] = {
    {kCentredColumn, 25, "Copyright \xA8 1998 Kardolen Software Works.  All Rights Reserved."},
};
