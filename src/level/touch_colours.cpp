/*
 * Holds the table of the colours that level objects lend to the short effects that overlap them.
 * `add_tinted` in touch_effects.cpp reads one column of it for each effect, and has the effect
 * react only to the kinds with a colour there. On a touch, the effect looks up the row of the
 * touched kind and takes that same column as its blend. The table thus decides both what an effect
 * reacts to and which colour it gets.
 */
#include "level/touch_colours.h"

#include "level/palette.h"

namespace brinco {
namespace {

// Lent only to the motes at O_VELOCIDAD_X025; the rays there take kOrange.
constexpr Colour kRust{191, 38, 0};

// An unset column keeps the kind off that effect's list, which is why `on_collision` can
// dereference the column without a test. O_PORTAL_IZQUIERDA, for example, turns sparks and rays
// red, while a mote that overlaps it keeps its colour. Keep one row per kind, as the lookup goes
// by kind alone.
constexpr TouchColours kTouchColours[] = {
    {.kind = Kind::O_VELOCIDAD_X0, .mote = kViolet, .ray = kViolet},
    {.kind = Kind::O_VELOCIDAD_X025, .mote = kRust, .ray = kOrange},
    {.kind = Kind::O_VELOCIDAD_X05, .mote = kYellow, .ray = kYellow},
    {.kind = Kind::O_VELOCIDAD_X1, .mote = kCyan, .ray = kCyan},
    {.kind = Kind::O_VELOCIDAD_X2, .mote = kLime, .ray = kLime},
    {.kind = Kind::O_VELOCIDAD_X3, .mote = kMagenta, .ray = kMagenta},
    {.kind = Kind::O_VELOCIDAD_X4, .mote = kRed, .ray = kRed},
    {.kind = Kind::O_VELOCIDAD_X5, .mote = kViolet, .ray = kViolet},

    {.kind = Kind::O_PORTAL_DERECHA, .mote = kViolet, .spark = kCyan, .ray = kCyan},
    {.kind = Kind::O_PORTAL_IZQUIERDA, .spark = kRed, .ray = kRed},
    {.kind = Kind::O_PORTAL_TAMANO_025, .spark = kMagenta, .ray = kMagenta},
    {.kind = Kind::O_PORTAL_TAMANO_05, .spark = kLime, .ray = kLime},
    {.kind = Kind::O_PORTAL_TAMANO_075, .spark = kRed, .ray = kRed},
    {.kind = Kind::O_PORTAL_GRAVEDAD_NORMAL, .mote = kCyan, .spark = kCyan},
    {.kind = Kind::O_PORTAL_GRAVEDAD_INVERSA, .mote = kYellow, .spark = kYellow},
    {.kind = Kind::O_TELEPORT_SALIDA, .spark = kYellow},
    {.kind = Kind::O_TELEPORT_ENTRADA_02, .spark = kMagenta},

    {.kind = Kind::O_ORBE_SALTO_10, .spark = kMagenta, .ring = kMagenta},
    {.kind = Kind::O_ORBE_SALTO_15, .spark = kYellow, .ring = kYellow},
    {.kind = Kind::O_ORBE_SALTO_23, .spark = kApricot, .ring = kApricot},
    {.kind = Kind::O_ORBE_SALTO_21_IZQUIERDA, .spark = kYellow, .ring = kYellow},
    {.kind = Kind::O_ORBE_SALTO_21_DERECHA, .spark = kYellow, .ring = kYellow},
    {.kind = Kind::O_ORBE_BAJADA_25, .spark = kBlack, .ring = kBlack},
    {.kind = Kind::O_ORBE_SUBIDA, .spark = kLime, .ring = kDarkGreen},
    {.kind = Kind::O_ORBE_RECTO, .spark = kRed, .ring = kRed},
    {.kind = Kind::O_ORBE_GRAVEDAD_3, .spark = kCyan, .ring = kCyan},
    {.kind = Kind::O_ORBE_GRAVEDAD_15, .spark = kLime, .ring = kLime},
    {.kind = Kind::O_ORBE_GRAVEDAD_25, .spark = kLime, .ring = kDarkGreen},
    {.kind = Kind::O_ORBE_GRAVEDAD_15_IZQUIERDA, .spark = kMagenta, .ring = kMagenta},
    {.kind = Kind::O_ORBE_GRAVEDAD_15_DERECHA, .spark = kMagenta, .ring = kMagenta},

    {.kind = Kind::O_PAD_SALTO_15, .mote = kMagenta},
    {.kind = Kind::O_PAD_SALTO_23, .mote = kYellow},
    {.kind = Kind::O_PAD_SALTO_25, .mote = kLime},
    {.kind = Kind::O_PAD_SALTO_30, .mote = kOrange},
    {.kind = Kind::O_PAD_SALTO_25_DERECHA, .mote = kYellow},
    {.kind = Kind::O_PAD_SALTO_25_IZQUIERDA, .mote = kYellow},
    {.kind = Kind::O_PAD_BAJADA_25, .mote = kLime},
    {.kind = Kind::O_PAD_GRAVEDAD_3, .mote = kCyan},
    {.kind = Kind::O_PAD_GRAVEDAD_20, .mote = kLime},
};

}  // namespace

// The span views a constant array with static storage, so callers may keep it for the whole run.
std::span<const TouchColours> touch_colours() { return kTouchColours; }

}  // namespace brinco
