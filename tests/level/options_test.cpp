/*
 * Turns on one graphics option's hiding value at a time and checks, for the kinds of all the sets,
 * that exactly those of that option are gone as soon as they are made.
 */
#include "tests/level/stage.h"

namespace brinco {
namespace {

TEST(GraphicsOptions, EachRemovesItsOwnKindsAndNoOthers) {
  const struct {
    double State::*option;
    double hiding_value;
    std::vector<Kind> kinds;
  } sets[] = {
      {&State::fantasy, 1, {Kind::O_C_FANTASY_01, Kind::O_C_FANTASY_09}},
      {&State::zarn, 1, {Kind::O_DECO_008, Kind::O_ESCENCIAL_06}},
      {&State::rtx, 1, {Kind::O_LASERS_XD, Kind::O_LASERS_CORRE_IZQUIERDA, Kind::O_RTX_03}},
      {&State::pobre,
       1,
       {Kind::T_BLANCO, Kind::O_RESPLANDOR_XD, Kind::O_RESPLANDO_XD2, Kind::O_ONDA,
        Kind::O_RAYITO_XD}},
      {&State::particulitas,
       0,
       {Kind::o_cuadrado_blanco_xddd, Kind::o_cuadrado_blanco_2, Kind::particula_view_xdd,
        Kind::O_DECO_ORBE_AMARILLA, Kind::O_PARTICULA_VELOCIDAD, Kind::O_PARTICULITAS_PATHS,
        Kind::O_FLAMITA_XD, Kind::O_RAYITO_XD}},
  };
  Stage stage;
  stage.open();
  for (const auto& hidden : sets) {
    // All options are first put to showing, and only then is one put to hiding; the other order
    // would undo it.
    for (const auto& set : sets) stage.state.*set.option = 1 - set.hiding_value;
    stage.state.*hidden.option = hidden.hiding_value;
    for (const auto& set : sets) {
      for (const Kind kind : set.kinds) {
        // The kind is looked up in the hidden set because O_RAYITO_XD belongs to two sets and must
        // go with either.
        EXPECT_EQ(stage.make(kind).destroyed(), std::ranges::count(hidden.kinds, kind) == 1)
            << name_of(kind);
      }
    }
  }
}

}  // namespace
}  // namespace brinco
