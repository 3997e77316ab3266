#pragma once

#include <optional>

#include "core/names.h"
#include "core/state.h"

// Where the icon selection's tabs and cells stand, and which icon each cell offers.
namespace brinco {

// The tab of one mode. Icon N of a mode is frame N of its sheet.
struct IconTab {
  int number;  // `State::selection` while it is browsed
  Kind kind;
  Kind touch_area;
  Vec2 point;
  double State::*chosen;
  Sprite sheet;
  int offered;    // how many of the sheet's icons the grid offers
  int previewed;  // the highest chosen number that the tab shows as a frame
  double cell_scale = 1;
  double spin = 0;  // of the tab, in degrees per frame
};

// clang-format off
inline constexpr std::array<IconTab, 5> kIconTabs{{
    {.number = 1, .kind = Kind::O_CUBOS_SELECTOR, .touch_area = Kind::O_ILUSION_ICONOS_01,
     .point = {489, 350}, .chosen = &State::cubosnew, .sheet = Sprite::S_PLAYER_01,
     .offered = 125, .previewed = 150},
    {.number = 2, .kind = Kind::O_NAVES_SELECTOR, .touch_area = Kind::O_ILUSION_ICONOS_02,
     .point = {723, 350}, .chosen = &State::navesnew, .sheet = Sprite::S_PLAYER_02,
     .offered = 23, .previewed = 30, .cell_scale = 0.75},
    {.number = 3, .kind = Kind::O_UFO_SELECTOR, .touch_area = Kind::O_ILUSION_ICONOS_03,
     .point = {960, 350}, .chosen = &State::ufosnew, .sheet = Sprite::S_PLAYER_03,
     .offered = 9, .previewed = 15, .cell_scale = 0.7},
    {.number = 4, .kind = Kind::O_BALLS_SELECTOR, .touch_area = Kind::O_ILUSION_ICONOS_04,
     .point = {1200, 350}, .chosen = &State::ballsnew, .sheet = Sprite::S_PLAYER_04,
     .offered = 24, .previewed = 30, .spin = -6},
    {.number = 5, .kind = Kind::O_WAVES_SELECTOR, .touch_area = Kind::O_ILUSION_ICONOS_05,
     .point = {1434, 350}, .chosen = &State::wavesnew, .sheet = Sprite::S_PLAYER_05,
     .offered = 7, .previewed = 15},
}};
// clang-format on
inline constexpr const IconTab& kCubeTab = kIconTabs.front();
static_assert(kIconTabs.size() == State::kIconTabs);

// The cube tab, should the state name no tab.
const IconTab& browsed_tab(const State& state);

// Cells are counted from 0, row by row.
inline constexpr int kIconCells = 24;
Vec2 cell_point(int cell);
bool above_the_grid(Vec2 point);

// What the cell at `point` offers on the browsed tab and page: nothing if it is empty, or no cell.
std::optional<int> icon_at(Vec2 point, const State& state);

}  // namespace brinco
