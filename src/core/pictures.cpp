/*
 * Lists the sprites that a room will use, starting with those placed in it and those of OPEN and
 * CLOSE. A level adds whole groups and the player's chosen icons, and the dodge mini-game adds
 * groups of its own. Duplicates are not removed, so a sprite may be listed more than once.
 */
#include "core/pictures.h"

#include "core/levels.h"
#include "core/special_cubes.h"

namespace brinco {
namespace {

constexpr std::pair<Sprite, double State::*> kIconSheets[] = {
    {Sprite::S_PLAYER_01, &State::cubosnew}, {Sprite::S_PLAYER_02, &State::navesnew},
    {Sprite::S_PLAYER_03, &State::ufosnew},  {Sprite::S_PLAYER_04, &State::ballsnew},
    {Sprite::S_PLAYER_05, &State::wavesnew},
};

void add_all(std::vector<SpriteUse>& uses, const std::vector<Sprite>& sprites) {
  for (const Sprite sprite : sprites) uses.push_back({sprite});
}

// Of a sheet of icons, a level shows only one.
void add_chosen_icons(std::vector<SpriteUse>& uses, const State& state,
                      const SpriteTable& sprites) {
  for (const auto& [sheet, choice] : kIconSheets) {
    // Frames count from 0 and the choice starts at 1, so the last valid choice is frames - 1. A
    // sheet of 6 frames accepts 1 to 5; any other choice adds nothing for that sheet.
    if (is_one_of(state.*choice, 1, sprites[sheet].frames - 1)) {
      uses.push_back({sheet, static_cast<int>(state.*choice)});
    }
  }
  // Some cube choices have an animated sprite of their own, which is added whole, besides any
  // frame taken from the sheet above.
  if (const std::optional<Sprite> animated = special_cube(state.cubosnew)) {
    uses.push_back({*animated});
  }
}

}  // namespace

std::vector<SpriteUse> pictures_for_room(const Game& game) {
  const Assets& assets = game.world.assets();
  const SpriteTable& sprites = assets.sprites();
  const Room room = game.world.room();

  std::vector<SpriteUse> uses;
  add_all(uses, assets.sprites_placed_in(room));
  add_all(uses, {assets.sprite_of(Kind::OPEN), assets.sprite_of(Kind::CLOSE)});
  if (std::ranges::count(kLevels, room, &Level::room) > 0) {
    for (const char* group : {"effects", "particles", "hud"})
      add_all(uses, sprites.in_group(group));
    add_chosen_icons(uses, game.state, sprites);
  } else if (room == Room::R_NIVEL_PRUEBA) {
    for (const char* group : {"minigame", "particles"}) add_all(uses, sprites.in_group(group));
  }
  return uses;
}

}  // namespace brinco
