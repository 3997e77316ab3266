/*
 * Turns the shared name lists into constant tables and hands them out as one catalogue. Sprites,
 * rooms and sounds stand in the order of their enumerations, so a value is also its index; a kind
 * carries its value in its entry.
 */
#include "core/names.h"

namespace brinco {
namespace {

// The depths of a level, back to front. Blocks stand at 0, and the tile layers behind them all.
constexpr int kBackdropDepth = 950;
constexpr int kDecorDepth = 500;
constexpr int kPortalDepth = 100;
constexpr int kHazardDepth = 50;
constexpr int kTrimDepth = -10;
constexpr int kTrailDepth = -50;
constexpr int kPlayerDepth = -100;
constexpr int kEffectDepth = -200;
constexpr int kFlashDepth = -1000;
constexpr int kOverlayDepth = -2000;
constexpr int kOverlayButtonDepth = -2001;
constexpr int kCoverDepth = -3000;

// The number is dropped here, as the enumeration already holds it. Further arguments become
// designated initializers, so they have to follow the order of KindInfo's fields.
constexpr KindInfo kKinds[] = {
#define KIND(id, number, ...) {.name = #id, .kind = Kind::id, __VA_ARGS__},
#include "core/kind_list.inc"
#undef KIND
};

#define NAME(name) #name,
#define SONG(name) {#name},
#define EFFECT(id) {.name = #id, .song = false},
constexpr std::string_view kSprites[] = {BRINCO_SPRITES(NAME)};
constexpr std::string_view kRooms[] = {BRINCO_ROOMS(NAME)};
constexpr SoundName kSounds[] = {BRINCO_SOUNDS(SONG, EFFECT)};

constexpr Vec2 kGuiSize{889, 500};
constexpr Catalogue kCatalogue{kKinds, kSprites, kRooms, kSounds, kGuiSize};

}  // namespace

const Catalogue& catalogue() { return kCatalogue; }

}  // namespace brinco
