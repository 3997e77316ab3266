/*
 * Holds a colour as three bytes that start out white, with comparison, packing into one integer,
 * serialisation and a set of named constants.
 */
#pragma once

#include <cstdint>

namespace brinco {

struct Colour {
  std::uint8_t red = 255;
  std::uint8_t green = 255;
  std::uint8_t blue = 255;

  constexpr bool operator==(const Colour&) const = default;

  // As one integer, with blue in the high byte.
  constexpr int bgr() const { return blue << 16 | green << 8 | red; }

  template <class Archive>
  void serialize(Archive& archive) {
    // The order here is the order in the stored data: changing it would swap channels in data
    // written before.
    archive(red, green, blue);
  }
};

constexpr Colour kWhite{255, 255, 255};
constexpr Colour kBlack{0, 0, 0};
constexpr Colour kRed{255, 0, 0};
constexpr Colour kLime{0, 255, 0};
constexpr Colour kBlue{0, 0, 255};
constexpr Colour kYellow{255, 255, 0};
constexpr Colour kCyan{0, 255, 255};
constexpr Colour kMagenta{255, 0, 255};
constexpr Colour kDarkGreen{0, 128, 0};
constexpr Colour kPurple{128, 0, 128};
constexpr Colour kApricot{255, 160, 64};

}  // namespace brinco
