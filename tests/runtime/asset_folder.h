#pragma once

#include <string_view>

#include "runtime/catalogue.h"
#include "tools/support/temporary_folder.h"

// A tiny game of the tests' own, so that they do not depend on the real one's kinds or art.
namespace brinco::tiny {

constexpr Kind kEarly{1};   // a box of 20 x 20 around its position
constexpr Kind kLate{2};    // the same, further back
constexpr Kind kChild{3};   // of kLate
constexpr Kind kGate{4};    // a fixed box of 50 x 50 from its position
constexpr Kind kWall{5};    // the same, but solid
constexpr Kind kPoint{6};   // has no sprite
constexpr Kind kSpark{7};   // fleeting
constexpr Kind kButton{8};  // on the GUI layer

constexpr Room kHall{0};  // 4000 x 1000, with a view of 960 x 540 that follows kPoint
constexpr Room kYard{1};

const Catalogue& catalogue();

// The text of a map of the hall's size, which holds `layers`. Tile 1 is a wall, and tile 2 a box.
std::string map_with(std::string_view layers);
// A whole PNG file of a white picture.
std::string png_of_size(int width, int height);
// A whole PNG file of a white picture at 16 bits a channel with alpha, whose pixels are stored
// without compression: the file is larger than they are.
std::string png_stored(int width, int height);
// A PNG file of one pixel whose header claims another size. Every CRC holds.
std::string png_claiming(std::uint32_t width, std::uint32_t height);

// An Ogg page is a header of fixed size, whose last byte counts the lacing values after it, and
// then a body as long as they add up to.
constexpr std::size_t kOggHeader = 27;     // bytes
constexpr std::size_t kOggPositionAt = 6;  // bytes into a page: its last sample's, little-endian
constexpr std::size_t kOggSerialAt = 14;   // its stream's
constexpr std::size_t kOggNumberAt = 18;   // its own, little-endian
std::size_t ogg_page_size(std::string_view page);
std::size_t ogg_page_start(std::string_view bytes, int number);
// Makes the CRC of the page that starts at `start` hold again.
void seal_ogg_page(std::string& bytes, std::size_t start);
// The tiny game's sound, whose last page says that it ends after so many seconds.
std::string sound_claiming(double seconds);
// The tiny game's sound, whose first packet says that it plays so many samples a second.
std::string sound_at_rate(std::uint32_t rate);
// The tiny game's sound with its sound replaced by `packets` packets of a byte each, whose pages
// say that nothing plays; each makes a long block of silence all the same.
std::string sound_of_packets(int packets);

// The tiny game's assets, for a test to read or to spoil.
class AssetFolder : public TemporaryFolder {
 public:
  AssetFolder();

  void write(const std::filesystem::path& file, std::string_view bytes) const;
};

}  // namespace brinco::tiny
