// The triggers that give off particles: orbs, pads and the stop portal.

#include <limits>

#include "core/context.h"
#include "core/trigger.h"
#include "level/level.h"

namespace brinco {
namespace {

constexpr int kParticleCap = 20;  // of each kind, from all the room's emitters together
// A count cannot exceed this, so an uncapped style passes the same test as a capped one.
constexpr int kNoCap = std::numeric_limits<int>::max();

// The wait between two emissions, in frames.
struct Interval {
  int shortest;
  int longest;

  // Equal bounds, as in {5, 5}, give a fixed wait.
  int roll(Random& random) const { return random.integer(shortest, longest); }
};

struct OrbStyle {
  Kind kind;
  bool needs_particles;
  int first_wait;  // frames
  Interval interval;
  int spark_cap;
};
constexpr OrbStyle kOrbStyles[] = {
    {.kind = Kind::O_ORBE_01,
     .needs_particles = true,
     .first_wait = 4,
     .interval = {4, 6},
     .spark_cap = kParticleCap},
    {.kind = Kind::PC_XD,
     .needs_particles = false,
     .first_wait = 5,
     .interval = {5, 5},
     .spark_cap = kNoCap},
};

// Its scale and angle flicker, but only its halo shows that: the symbol has to stay readable.
class Orb : public Trigger {
 public:
  explicit Orb(const OrbStyle& style) : style_(style) {}

  void on_create(Game& game) override {
    // The orb stays, since a player can still use it, but neither alarm starts. Turning particles
    // on later does not wake it, because the option is read only here.
    if (style_.needs_particles && !game.state.particles_on()) return;
    alarms.set(kSwellAlarm, style_.first_wait);
    alarms.set(kSparkAlarm, style_.first_wait);
  }

  void on_alarm(Game& game, int alarm) override {
    // The base class re-arms the orb on alarm 0. Without this call an orb would stay disarmed
    // after its first use.
    Trigger::on_alarm(game, alarm);
    if (alarm == kSwellAlarm) swell(game);
    if (alarm == kSparkAlarm) sparkle(game);
  }

  void on_draw(Game&, Canvas& canvas) override {
    // Drawn first so that it lies beneath the face. It keeps the flickering scale and angle, which
    // the face below replaces with fixed ones.
    Picture halo = picture();
    halo.sprite = Sprite::orb_halo;
    canvas.draw(halo);

    Picture face = picture();
    face.scale = {1, 1};
    face.angle = 0;
    canvas.draw(face);
  }

 private:
  // Alarm 0 belongs to Trigger for re-arming, so an orb's own alarms start at 1.
  static constexpr int kSwellAlarm = 1;
  static constexpr int kSparkAlarm = 2;
  static constexpr int kSwellFrames = 5;
  static constexpr int kSparksAtOnce = 2;
  static constexpr double kLargestScale = 1.25;
  static constexpr double kSmallestScale = 0.33;

  void swell(Game& game) {
    alarms.set(kSwellAlarm, kSwellFrames);
    set_scale(game.random.between(1, kLargestScale));
  }

  void sparkle(Game& game) {
    // Set before the cap is tested, so a full room skips this emission but does not end the
    // series.
    alarms.set(kSparkAlarm, style_.interval.roll(game.random));
    // Tested once for the pair: with 19 sparks present and a cap of 20, both are made and there
    // are 21.
    if (game.world.count(Kind::O_PARTICULA_ACTS) >= style_.spark_cap) return;
    for (int i = 0; i < kSparksAtOnce; ++i) game.world.create(Kind::O_PARTICULA_ACTS, position);
    set_scale(game.random.between(kSmallestScale, 1));
    angle = game.random.between(0, kFullTurn);
  }

  const OrbStyle& style_;
};

// Pads and stop portals make the same kind of mote, so they share this limit.
bool room_for_mote(const World& world) { return world.count(Kind::obj_particle1) < kParticleCap; }

// Of a pad that is not turned over.
struct PadStyle {
  Kind kind;
  double base;  // px below its position
  int facing;   // -1 up, 1 down
};
constexpr double kPadSize = 50;  // px
constexpr PadStyle kPadStyles[] = {
    {.kind = Kind::O_PATH_01, .base = kPadSize, .facing = -1},
    {.kind = Kind::O_PATH_05_02, .base = 0, .facing = 1},
};

class Pad : public Trigger {
 public:
  explicit Pad(const PadStyle& style) : style_(style) {}

  void on_create(Game& game) override {
    // Scales of 1 and -1 both pass. The products with scale.y in emit then only turn the pad over
    // and never change a distance or a speed.
    const bool stretched = !equal(std::abs(scale.y), 1);
    if (game.state.particles_on() && !stretched) alarms.set(kEmitAlarm, 1);
  }

  void on_alarm(Game& game, int alarm) override {
    Trigger::on_alarm(game, alarm);
    if (alarm == kEmitAlarm) emit(game);
  }

 private:
  static constexpr int kEmitAlarm = 1;
  static constexpr Interval kInterval{4, 6};

  void emit(Game& game) {
    alarms.set(kEmitAlarm, kInterval.roll(game.random));
    if (!room_for_mote(game.world)) return;
    // A pad with base 50 starts its motes 50 px below its position, or 50 px above when scale.y is
    // -1. Across, they start up to 50 px to the right.
    const Vec2 start{game.random.between(0, kPadSize), style_.base * scale.y};
    Instance& mote = game.world.create(Kind::obj_particle1, position + start);
    // Takes over the speed the new mote already has and only points it straight up or down. Facing
    // -1 with scale.y -1 gives 1, so a pad turned over emits downward.
    mote.velocity = {0, length(mote.velocity) * style_.facing * scale.y};
  }

  const PadStyle& style_;
};

// Once fired it plays its animation, whose end re-arms it; the usual alarm does not.
class StopPortal : public Trigger {
 public:
  void on_create(Game&) override { alarms.set(kEmitAlarm, kInterval.shortest); }

  void on_alarm(Game& game, int alarm) override {
    // The base class is not called, so the alarm that disarm sets has no effect here. If particles
    // are off when the emission alarm rings, it is not set again and the portal emits no more.
    if (alarm == kEmitAlarm && game.state.particles_on()) emit(game);
  }

  void on_step(Game&) override {
    if (armed()) return show(sprite, 0, 0);
    // Runs only while the portal is disarmed, so the animation plays after a firing, and its end
    // arms the portal again.
    animation_speed = kAnimationSpeed;
  }

  void on_animation_end(Game&) override { act = false; }

 private:
  static constexpr int kEmitAlarm = 2;
  static constexpr Interval kInterval{4, 7};
  static constexpr double kAnimationSpeed = 0.5;
  static constexpr Vec2 kStartReach{45, 60};  // px around the portal
  static constexpr Vec2 kAimReach{55, 60};
  static constexpr double kMoteSpeed = 1;  // px per frame

  void emit(Game& game) {
    alarms.set(kEmitAlarm, kInterval.roll(game.random));
    if (!room_for_mote(game.world)) return;
    const auto point_within = [&](Vec2 reach) {
      // The product goes by component: a reach of {45, 60} gives points up to 45 px to either side
      // and 60 px above or below.
      return position + reach * Vec2{game.random.between(-1, 1), game.random.between(-1, 1)};
    };
    Instance& mote = game.world.create(Kind::obj_particle1, point_within(kStartReach));
    // The aim is a second random point, drawn apart from the start, so motes drift in varied
    // directions. Only the angle between the points is used, which keeps the speed at 1 however
    // far apart they are.
    mote.velocity = heading(angle_of(point_within(kAimReach) - mote.position)) * kMoteSpeed;
  }
};

}  // namespace

void register_emitters(Registry& registry) {
  // std::cref passes the table's own entry, to which the instances keep a reference. The tables
  // are static, so they outlast every instance.
  for (const OrbStyle& style : kOrbStyles) registry.add<Orb>(style.kind, std::cref(style));
  for (const PadStyle& style : kPadStyles) registry.add<Pad>(style.kind, std::cref(style));
  registry.add<StopPortal>(Kind::O_VELOCIDAD_X0);
}

}  // namespace brinco
