/*
 * Drives a run through a level. A new pacer builds the level at once if state.ya is set, and
 * otherwise waits 15 frames; building makes the player, the progress bar, the music and the camera
 * target. Two alarms then start, one that turns the view again and again and one that applies the
 * speed. After that, the steps handle zoom, culling and height, and put back companions that have
 * gone missing. keep_pace, stand_at_pacer and reapply_pace serve other code, and do nothing when
 * there is no pacer.
 */
#include "core/pacer.h"

#include "core/camera.h"
#include "core/core.h"
#include "core/music.h"
#include "core/theme.h"

namespace brinco {
namespace {

struct Speed {
  double level;
  double pixels_per_frame;
};
constexpr Speed kSpeeds[] = {{0, 0},    {0.25, 5}, {0.5, 7.5}, {1, 10},
                             {2, 12.5}, {3, 15},   {4, 17.5},  {5, 20}};

constexpr int kBuildAlarm = 0;
constexpr int kTurnAlarm = 2;
constexpr int kReapplyAlarm = 11;
constexpr int kFirstEntryFrames = 15;  // spent behind the loading cover
constexpr int kStandingStartFrames = 2;

constexpr Vec2 kViewSize{889, 500};
constexpr std::array kZoomFactors{1.0, 1.2, 0.7, 1.6};  // of the zoom steps 1 to 4
constexpr double kZoomRate = 0.02;                      // per frame
static_assert(kZoomFactors.size() == State::kZoomSteps);
// The zoom eases toward a factor in steps, and may pass it by less than one.
constexpr double kLeastZoom = std::ranges::min(kZoomFactors) - kZoomRate;
// With these factors and this rate, a saved zoom has to lie between 0.68 and 1.62.
constexpr double kMostZoom = std::ranges::max(kZoomFactors) + kZoomRate;
constexpr int kTurnFrames = 2;
constexpr double kTurnDegrees = 0.5;

constexpr int kLowDetailTheme = 12;
constexpr int kViewMotesKept = 3;  // of each colour
constexpr int kViewMotesAtMost = 4;

constexpr Vec2 kPeakReadOut{48, 24};
constexpr Vec2 kCountReadOut{48, 48};

void apply_low_detail(Game& game) {
  if (game.state.low_detail()) set_theme(game, kLowDetailTheme);
}

enum class Sides { right, both };

void cull(World& world, Sides sides) {
  const Rect view = world.view().rect();
  const Vec2 room = world.room_size();
  const std::array dropped{Rect::at({view.right, 0}, room), Rect::at({}, {view.left, room.y})};
  // Sized by the view's far edges, not by its size: the further the run, the more stays awake
  // ahead. Teleport exits rely on that.
  const Rect kept = Rect::at(view.corner(), {view.right, view.bottom});
  // The area to the right comes first in dropped, because Sides::right passes on only that one;
  // the area to the left is added for Sides::both. With a view from x 1000 to 1889, kept reaches
  // from 1000 to 2889.
  world.cull(std::span(dropped).first(sides == Sides::both ? 2 : 1), kept);
}

// Adds at most one mote of each colour per call, at a random point of the view, so a shortage
// fills up over several frames.
void top_up_view_motes(Game& game, int cap) {
  const Rect view = game.world.view().rect();
  for (const Kind kind : {Kind::particula_view_xdd, Kind::particula_view_xdd2}) {
    if (game.world.count(kind) >= cap) continue;
    game.world.create(kind, {game.random.between(view.left, view.right),
                             game.random.between(view.top, view.bottom)});
  }
}

class Pacer : public Instance {
 public:
  void on_create(Game& game) override {
    if (game.state.ya) return build_level(game);
    stop_music(game.audio);
    game.world.destroy_all(Kind::O_MUSICA_DARKNESS);
    alarms.set(kBuildAlarm, kFirstEntryFrames);
  }

  void on_alarm(Game& game, int alarm) override {
    if (alarm == kBuildAlarm) build_level(game);
    if (alarm == kTurnAlarm) turn_view(game);
    if (alarm == kReapplyAlarm) reapply(game);
  }

  void on_step(Game& game) override {
    const State& state = game.state;
    game.desktop.show_cursor(false);
    // Until the level is built the music is stopped every frame, whatever may have started it
    // meanwhile.
    if (state.sound_off() || !state.ya) stop_music(game.audio);
    if (!state.ya) return;

    // The view takes the zoom reached in the frame before, and the zoom eases on afterwards.
    // Culling comes after the resize because it measures from the view's edges.
    game.world.view().resize(kViewSize * zoom_factor, game.world.room_size());
    ease_zoom(state.zoom);
    cull(game.world, Sides::right);
    if (state.particles_on()) top_up_view_motes(game, kViewMotesKept);
    replace_if_missing(game.world, Kind::O_PAUSE, position);
    take_cube_height(game.world);
  }

  void on_end_step(Game& game) override {
    replace_if_missing(game.world, Kind::O_VIEW_1, camera_start(game.state));
    replace_if_missing(game.world, Kind::O_BARRA_UNI, position);
    replace_if_missing(game.world, Kind::O_CREA_PARTICULA, position);
  }

  void on_draw_gui(Game& game, Canvas& canvas) override {
    const int instances = game.world.count_all();
    // Raised before it is drawn, so the peak is never below the count beside it.
    contador = std::max(contador, instances);
    canvas.text(std::to_string(instances), kCountReadOut, Align::centre);
    canvas.text(std::to_string(contador), kPeakReadOut, Align::centre);
  }

  template <class Archive>
  void serialize(Archive& archive) {
    archive(bounded(CEREAL_NVP(zoom_factor), kLeastZoom, kMostZoom),
            bounded(CEREAL_NVP(contador), 0, std::numeric_limits<int>::max()));
  }

 private:
  // Sets ya, which lifts the loading cover and lets on_step do its full work, and clears the flip
  // and the rotation that an earlier run may have left in the shared state. It sets no velocity:
  // the reapply alarm does that two frames later, once the player and the camera target have been
  // created.
  void build_level(Game& game) {
    State& state = game.state;
    World& world = game.world;
    state.ya = true;
    state.flip = false;
    state.xxx = 1;
    state.angle = world.view().angle = 0;
    state.rotacion = 0;
    world.view().resize(kViewSize, world.room_size());
    apply_low_detail(game);

    world.create(Kind::O_PLAYER_01, position);
    world.create(Kind::O_BARRA_UNI, position);
    world.create(Kind::O_MUSICA_DARKNESS, position);
    world.create(Kind::O_VIEW_1, camera_start(state));

    scale = {1, 50};
    contador = 0;
    alarms.set(kTurnAlarm, kTurnFrames);
    alarms.set(kReapplyAlarm, kStandingStartFrames);
  }

  // Sets its own alarm again, so it runs every second frame. With rotacion at 1 the view turns by
  // 0.5 degrees each time, which makes 15 degrees in a second of play.
  void turn_view(Game& game) {
    alarms.set(kTurnAlarm, kTurnFrames);
    game.state.angle += kTurnDegrees * game.state.rotacion;
    game.world.view().angle = game.state.angle;
  }

  // Runs shortly after the level is built, and again whenever reapply_pace asks for it. It also
  // culls to the left of the view, which on_step does not. At an unknown speed level velocity.x
  // stays as it was.
  void reapply(Game& game) {
    apply_low_detail(game);
    cull(game.world, Sides::both);
    if (game.state.full_detail()) top_up_view_motes(game, kViewMotesAtMost);
    take_cube_height(game.world);
    if (const auto speed = run_speed(game.state)) velocity.x = *speed * game.state.forward();
  }

  void ease_zoom(int step) {
    // Guards the index below, as steps count from 1 and the array from 0. Any other step holds the
    // zoom where it is. Step 2 eases from 1 to 1.2 in about ten frames.
    if (!is_one_of(step, 1, kZoomFactors.size())) return;
    const double target = kZoomFactors[step - 1];
    if (below(zoom_factor, target)) {
      zoom_factor += kZoomRate;
    } else if (above(zoom_factor, target)) {
      zoom_factor -= kZoomRate;
    }
  }

  void take_cube_height(const World& world) {
    if (const Instance* cube = world.first(Kind::O_PLAYER_01)) position.y = cube->position.y;
  }

  Vec2 camera_start(const State& state) const {
    return position + Vec2{kLookAhead * state.forward(), 0};
  }

  static void replace_if_missing(World& world, Kind kind, Vec2 at) {
    if (!world.exists(kind)) world.create(kind, at);
  }

  double zoom_factor = 1;  // the view's size against its normal one
  int contador = 0;        // the most active instances seen
};

}  // namespace

std::optional<double> run_speed(const State& state) {
  const auto* speed = std::ranges::find(kSpeeds, state.velocidad, &Speed::level);
  return speed == std::end(kSpeeds) ? std::nullopt : std::optional(speed->pixels_per_frame);
}

void keep_pace(const World& world, Instance& instance) {
  if (const Instance* pacer = find_pacer(world)) instance.position.x = pacer->position.x;
}

void stand_at_pacer(const World& world, Instance& instance) {
  if (const Instance* pacer = find_pacer(world)) instance.position = pacer->position;
}

void reapply_pace(const World& world) {
  // Setting the alarm again only restarts its countdown, so several requests in one frame lead to
  // a single reapplication.
  if (Instance* pacer = find_pacer(world)) pacer->alarms.set(kReapplyAlarm, 1);
}

void register_pacer(Registry& registry) { registry.add<Pacer>(Kind::object294); }

}  // namespace brinco
