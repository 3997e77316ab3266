#pragma once

#include "runtime/catalogue.h"

// Each list serves twice: for an enumeration here, and for the names of the files in names.cpp.
// clang-format off
#define BRINCO_ROOMS(ROOM)                                                         \
  ROOM(Valores)           /* the splash */                                         \
  ROOM(MENU_PRINCIPAL)                                                             \
  ROOM(O_MENU_LEVELS)                                                              \
  ROOM(O_MENU_GRAPHICS)   /* the options */                                        \
  ROOM(O_MENU_ICONOS_XD)                                                           \
  ROOM(O_MENU_GANADORES)  /* the gallery */                                        \
  ROOM(NIVEL_01) ROOM(NIVEL_02) ROOM(NIVEL_03) ROOM(NIVEL_04) ROOM(NIVEL_05)       \
  ROOM(R_NIVEL_PRUEBA)    /* the dodge mini-game */

#define BRINCO_SOUNDS(SONG, EFFECT)                                                \
  SONG(Nevermind) SONG(Gravity) SONG(Cure) SONG(Wild_Life) SONG(Bracker)           \
  SONG(Menu_SC)                                                                    \
  SONG(PRACTICE)                                                                   \
  EFFECT(SOUND_MUERTE)    /* a death */                                            \
  SONG(M_SCARY_HOUR)      /* the dodge mini-game */

// Only the sprites that code names; assets/sprites/sprites.json has them all.
#define BRINCO_SPRITES(SPRITE)                                                     \
  SPRITE(S_VACIO)         /* empty */                                              \
  SPRITE(S_PLAYER_01) SPRITE(S_PLAYER_02) SPRITE(S_PLAYER_03)                      \
  SPRITE(S_PLAYER_04) SPRITE(S_PLAYER_05)                                          \
  SPRITE(S_CUBO_ESPECIAL_01) SPRITE(S_CUBO_ESPECIAL_02) SPRITE(S_CUBO_ESPECIAL_03) \
  SPRITE(S_CUBO_ESPECIAL_04) SPRITE(S_CUBO_ESPECIAL_05)                            \
  SPRITE(S_RESPLANDOR)    /* the glow */                                           \
  SPRITE(s_resplandor_2)  /* the colour flash */                                   \
  SPRITE(orb_halo)                                                                 \
  SPRITE(SB____S_BARRA_VACIA) /* the progress bar's frame */                       \
  SPRITE(S_FLECHA_LEVELS) SPRITE(S_FLECHA_LEVELS_ALREVES_ALV)                      \
  SPRITE(S_ENE_03)
// clang-format on

namespace brinco {

#define ENUMERATOR(name) name,
enum class Room : std::uint16_t { BRINCO_ROOMS(ENUMERATOR) };
enum class Sound : std::uint16_t { BRINCO_SOUNDS(ENUMERATOR, ENUMERATOR) };
enum class Sprite : std::uint16_t { BRINCO_SPRITES(ENUMERATOR) };
#undef ENUMERATOR

enum class Kind : std::uint16_t {
#define KIND(name, number, ...) name = (number),
#include "core/kind_list.inc"
#undef KIND
};

const Catalogue& catalogue();

}  // namespace brinco
