// What attacks when. The timetable keeps to its song, and never waits for the player.

#include "core/music.h"
#include "minigame/arena.h"
#include "minigame/cannons.h"
#include "minigame/minigame.h"

namespace brinco {
namespace {

using enum Kind;

enum class Flashes { none, slow, fast };  // fast ones come with a burst at the centre
constexpr CodeRange<Flashes> code_range(Flashes) { return {Flashes::none, Flashes::fast}; }
constexpr int kBeatFrames = 20;
constexpr int kHalfBeatFrames = kBeatFrames / 2;

struct Entrance {
  Kind kind;
  Vec2 position{};
};

// What happens as a phase begins, in the order of the fields.
struct Phase {
  std::initializer_list<Kind> removes{};
  std::initializer_list<Entrance> creates{};
  std::optional<CannonOrder> cannons{};
  std::optional<Flashes> flashes{};
  int frames = 4 * kBeatFrames;  // until the next phase
};

constexpr int kOpeningFrames = 330;
constexpr int kFirstPhase = 2;  // the opening counts as the first
constexpr Phase kPhases[] = {
    // 2: rockets in place of the mines.
    {.removes = {O_ENE_04}, .creates = {{O_ENE_06}}, .frames = 360},
    // 3 to 5: a lull while the cannons close in, a warning, and their barrage.
    {.removes = {O_ENE_06, O_ENE_04, O_ENE_REAL, O_ENE_05, O_ENE_06_REAL},
     .creates = {{O_ENE_03, {-720, 0}}, {O_ENE_08, {2640, 0}}},
     .flashes = Flashes::none,
     .frames = 315},
    {.creates = {{O_DECO_01}}, .frames = 60},
    {.flashes = Flashes::fast, .frames = 150},
    // 6 to 8: strikes and side turrets, then mines too.
    {.removes = {O_ENE_01, O_ENE_04},
     .creates = {{O_ENE_07}, {O_ENE_01, {1800, 540}}, {O_ENE_01, {120, 540}}},
     .cannons = CannonOrder::retreat},
    {.removes = {O_ENE_06, O_ENE_06_REAL}},
    {.creates = {{O_ENE_04}}},
    // 9 and 10: the centre turret, then rockets too.
    {.removes = {O_ENE_08, O_ENE_04, O_ENE_01}, .creates = {{O_ENE_10, kArenaCentre}}},
    {.removes = {O_ENE_05}, .creates = {{O_ENE_06, kArenaCentre}}},
    // 11 and 12: the left cannon returns alone.
    {.removes = {O_ENE_06, O_ENE_06_REAL, O_ENE_10, O_ENE_01, O_ENE_07},
     .cannons = CannonOrder::fire},
    {.removes = {O_ENE_06, O_ENE_06_REAL}, .flashes = Flashes::slow},
    // 13 and 14: the arena empties.
    {.removes = {O_ENE_10, O_ENE_04, O_ENE_05, O_ENE_07, O_ENE_REAL},
     .cannons = CannonOrder::retreat},
    {.removes = {O_ENE_01, O_ENE_08, O_ENE_03, O_ENE_02}},
};

class Timetable : public Instance {
 public:
  void on_create(Game& game) override {
    alarms.set(kNextPhase, kOpeningFrames);
    alarms.set(kFlash, kHalfBeatFrames);

    World& world = game.world;
    world.create(O_PLAYER_01_new, kArenaCentre);
    for (const Kind kind : {O_JOISTICK, O_ENE_05, O_ENE_04}) world.create(kind);

    stop_music(game.audio);
    if (!game.audio.is_playing(Sound::M_SCARY_HOUR)) {
      game.audio.play(Sound::M_SCARY_HOUR, Audio::Repeat::once);
    }

    world.create(O_BOSS_01, kArenaCentre - kBossRunUp).velocity.x = kBossSpeed;
    world.create(O_BOSS_02, kArenaCentre + kBossRunUp).velocity.x = -kBossSpeed;
  }

  void on_alarm(Game& game, int alarm) override {
    if (alarm == kNextPhase) begin_next_phase(game.world);
    if (alarm == kFlash) flash(game.world);
  }

  template <class Archive>
  void serialize(Archive& archive) {
    archive(bounded(CEREAL_NVP(tiempo), kFirstPhase, kFirstPhase + int{std::size(kPhases)}),
            CEREAL_NVP(resplandor));
  }

 private:
  // In this order, so that a phase can change a flash that is due in its first frame.
  enum Alarm { kNextPhase = 0, kFlash = 11 };
  static constexpr Vec2 kBossRunUp{1140, 0};
  static constexpr double kBossSpeed = 2.95;  // px per frame

  void begin_next_phase(World& world) {
    const std::size_t row = index_of(tiempo) - kFirstPhase;
    if (row >= std::size(kPhases)) return world.go_to(Room::MENU_PRINCIPAL);

    const Phase& phase = kPhases[row];
    for (const Kind kind : phase.removes) world.destroy_all(kind);
    for (const auto& [kind, place] : phase.creates) world.create(kind, place);
    if (phase.cannons) order_cannons(world, *phase.cannons);
    if (phase.flashes) {
      if (resplandor == Flashes::none) alarms.set(kFlash, kHalfBeatFrames);
      resplandor = *phase.flashes;
    }
    ++tiempo;
    alarms.set(kNextPhase, phase.frames);
  }

  void flash(World& world) {
    if (resplandor == Flashes::none) return;
    const bool fast = resplandor == Flashes::fast;
    world.create(O_RESPLANDOR_01);
    if (fast) world.create(O_DECO_02, kArenaCentre);
    alarms.set(kFlash, fast ? kHalfBeatFrames : kBeatFrames);
  }

  int tiempo = kFirstPhase;            // the number of the next phase
  Flashes resplandor = Flashes::slow;  // how the screen flashes
};

}  // namespace

void register_timetable(Registry& registry) { registry.add<Timetable>(O_NIVEL_01); }

}  // namespace brinco
