/*
 * Maps icon cells to points on the screen and back, and finds which icon of the browsed tab stands
 * at a point.
 */
#include "menus/icon_layout.h"

#include "core/special_cubes.h"

namespace brinco {
namespace {

constexpr int kColumns = 8;
constexpr Vec2 kFirstCell{450, 550};
constexpr Vec2 kCellStep{150, 125};

std::optional<int> cell_at(Vec2 point) {
  for (int cell = 0; cell < kIconCells; ++cell) {
    if (cell_point(cell) == point) return cell;
  }
  return std::nullopt;
}

}  // namespace

const IconTab& browsed_tab(const State& state) {
  const auto* tab = std::ranges::find(kIconTabs, state.selection, &IconTab::number);
  return tab != kIconTabs.end() ? *tab : kCubeTab;
}

// Cells count from 0 and fill row by row: cell 10 is row 1, column 2, and so lies at {750, 675}.
Vec2 cell_point(int cell) {
  const int row = cell / kColumns;
  const int column = cell % kColumns;
  return kFirstCell + Vec2{kCellStep.x * column, kCellStep.y * row};
}

bool above_the_grid(Vec2 point) { return point.y < kFirstCell.y - 1; }

std::optional<int> icon_at(Vec2 point, const State& state) {
  const std::optional<int> cell = cell_at(point);
  if (!cell) return std::nullopt;

  const IconTab& tab = browsed_tab(state);
  const bool cubes = tab.number == kCubeTab.number;
  // Pages count from 1, so the first adds nothing; tabs other than the cubes ignore the page.
  const int on_earlier_pages = cubes ? (state.sprites - 1) * kIconCells : 0;
  const int place = on_earlier_pages + *cell + 1;
  if (place <= tab.offered) return place;

  // The special cubes follow the sheet's.
  const int special = (place - tab.offered) * kSpecialCubeStep;
  // The first place past the sheet gives kSpecialCubeStep, the second twice that; a number that is
  // no special cube yields nothing.
  if (cubes && special_cube(special)) return special;
  return std::nullopt;
}

}  // namespace brinco
