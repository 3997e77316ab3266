// A strip of level cards, of which the screen shows one.

#include "core/levels.h"
#include "menus/button.h"
#include "menus/menus.h"

namespace brinco {
namespace {

constexpr Vec2 kCentre = kScreenSize / 2;
constexpr Vec2 kCardStep{2000, 0};
constexpr Vec2 kBadgeOffset{864, -432};  // from its card
constexpr double kFloorSpeed = 15;       // px per frame, leftward
constexpr Vec2 kFloorEntry{2400, 891};

struct CardKinds {
  Kind card;
  Kind badge;
};

// Card 1 first. The arrows reach as far as card 6; card 7 is a spare that never comes into view.
constexpr std::array<CardKinds, State::kCards> kCards{{
    {Kind::O_NIVELES_01, Kind::O_GG_01},
    {Kind::O_NIVELES_02, Kind::O_GG_02},
    {Kind::O_NIVELES_03, Kind::O_GG_03},
    {Kind::O_NIVELES_04, Kind::O_GG_04},
    {Kind::O_NIVELES_05, Kind::O_GG_05},
    {Kind::O_NIVELES_06, Kind::O_GG_06},
    {Kind::O_NIVELES_07, Kind::O_GG_07},
}};
constexpr auto kReachableCards = std::span(kCards).first<6>();

int number_of(const Instance& card) {
  const auto* row = std::ranges::find(kCards, card.kind(), &CardKinds::card);
  return static_cast<int>(row - kCards.data()) + 1;
}

void enter_level(Game& game, Instance& card) {
  const auto* level = std::ranges::find(kLevels, number_of(card), &Level::number);
  if (level == kLevels.end()) return;
  game.state.muspace = level->number;
  game.state.practixd = false;
  game.world.go_to(level->room);
}

class Card : public MenuButton {
 public:
  explicit Card(Kind card) : MenuButton({.kind = card, .action = enter_level, .guarded = false}) {}

  void on_create(Game& game) override {
    MenuButton::on_create(game);
    const int centred = game.state.pasado;
    if (is_one_of(centred, 1, State::kCards)) {
      position = kCentre + kCardStep * (number_of(*this) - centred);
    }
  }
};

// Shows on the corner of a card whose level has been completed.
class Badge : public Instance {
 public:
  explicit Badge(Kind card) : card_(card) {}

  void on_step(Game& game) override {
    const Instance* card = game.world.first(card_);
    if (card == nullptr) return;
    position = card->position + kBadgeOffset;
    set_scale(game.state.winner[number_of(*card)] == 1 ? 1 : 0);
  }

 private:
  Kind card_;
};

void shift_cards(Game& game, const Instance& arrow, std::span<const CardKinds> cards, Vec2 by) {
  if (arrow.sprite == Sprite::S_VACIO) return;  // the strip has reached its end since the tap
  for (const CardKinds& kinds : cards) {
    game.world.each(kinds.card, [by](Instance& card) { card.position += by; });
  }
}

void centre_next(Game& game, Instance& arrow) {
  shift_cards(game, arrow, kReachableCards, kCardStep * -1);
}

void centre_previous(Game& game, Instance& arrow) { shift_cards(game, arrow, kCards, kCardStep); }

// Hides while the last card on its side is centred.
class StripArrow : public MenuButton {
 public:
  StripArrow(const ButtonRule& rule, Sprite look, Kind last_card)
      : MenuButton(rule), look_(look), last_card_(last_card) {}

  void on_step(Game& game) override {
    show(look_, 0, 1);  // first, because the test needs its mask
    if (game.world.meets(*this, last_card_, kCentre - position)) sprite = Sprite::S_VACIO;
  }

 private:
  Sprite look_;
  Kind last_card_;
};

constexpr ButtonRule kNext{.kind = Kind::O_NIVEL_5, .action = centre_next, .guarded = false};
constexpr ButtonRule kPrevious{
    .kind = Kind::O_NIVEL_7, .action = centre_previous, .guarded = false};

class FloorSegment : public Instance {
 public:
  void on_create(Game&) override { velocity.x = -kFloorSpeed; }
  void on_outside_room(Game& game) override {
    game.world.create(kind(), kFloorEntry);
    game.world.destroy(*this);
  }
};

}  // namespace

void register_level_selection(Registry& registry) {
  for (const CardKinds& kinds : kReachableCards) registry.add<Card>(kinds.card, kinds.card);
  for (const CardKinds& kinds : kCards) registry.add<Badge>(kinds.badge, kinds.card);
  registry.add<StripArrow>(kNext.kind, kNext, Sprite::S_FLECHA_LEVELS_ALREVES_ALV,
                           kReachableCards.back().card);
  registry.add<StripArrow>(kPrevious.kind, kPrevious, Sprite::S_FLECHA_LEVELS,
                           kReachableCards.front().card);
  registry.add<FloorSegment>(Kind::O_PISOS);
}

}  // namespace brinco
