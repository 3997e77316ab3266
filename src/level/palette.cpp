#include "level/palette.h"

#include "runtime/ids.h"

namespace brinco {
namespace {

// Profiles hold these numbers, so the order is fixed.
constexpr std::array<Colour, 48> kPalette{{
    {255, 255, 255},  // 0 white
    {64, 0, 128},     // 1 dark violet
    {128, 0, 255},    // 2 violet
    {255, 0, 128},    // 3 rose
    {255, 0, 255},    // 4 magenta
    {255, 128, 255},  // 5 light magenta
    {125, 0, 125},    // 6 dark magenta
    {64, 0, 64},      // 7 dark plum
    {128, 0, 128},    // 8 purple
    {128, 0, 64},     // 9 wine
    {128, 128, 192},  // 10 lavender blue
    {255, 128, 192},  // 11 pink
    {192, 192, 192},  // 12 silver
    {0, 0, 64},       // 13 midnight blue
    {0, 0, 160},      // 14 dark blue
    {128, 128, 255},  // 15 light blue
    {0, 128, 192},    // 16 ocean blue
    {0, 128, 255},    // 17 azure
    {64, 128, 128},   // 18 grey teal
    {0, 0, 128},      // 19 navy
    {0, 0, 255},      // 20 blue
    {0, 64, 128},     // 21 dark azure
    {0, 255, 255},    // 22 cyan
    {128, 255, 255},  // 23 light cyan
    {128, 128, 128},  // 24 grey
    {0, 64, 64},      // 25 dark teal
    {0, 128, 64},     // 26 sea green
    {0, 128, 128},    // 27 teal
    {0, 255, 64},     // 28 bright green
    {0, 255, 128},    // 29 spring green
    {128, 128, 64},   // 30 olive grey
    {0, 64, 0},       // 31 dark green
    {0, 128, 64},     // 32 sea green
    {0, 255, 0},      // 33 lime
    {128, 255, 0},    // 34 chartreuse
    {128, 255, 128},  // 35 light green
    {128, 128, 0},    // 36 olive
    {128, 64, 0},     // 37 brown
    {255, 128, 0},    // 38 orange
    {255, 128, 64},   // 39 light orange
    {255, 255, 0},    // 40 yellow
    {255, 255, 128},  // 41 light yellow
    {0, 0, 0},        // 42 black
    {64, 0, 0},       // 43 very dark red
    {128, 0, 0},      // 44 maroon
    {128, 64, 64},    // 45 rosewood
    {255, 0, 0},      // 46 red
    {255, 128, 128},  // 47 salmon
}};

}  // namespace

std::optional<Colour> effect_colour(const State& state, EffectColour which) {
  const double entry = state.color[index_of(which)];
  if (!is_one_of(entry, 0, kPalette.size() - 1)) return std::nullopt;
  return kPalette[static_cast<std::size_t>(entry)];
}

}  // namespace brinco
