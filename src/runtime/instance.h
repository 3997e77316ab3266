#pragma once

#include <cstdint>

#include "runtime/alarms.h"
#include "runtime/archive.h"
#include "runtime/canvas.h"
#include "runtime/input.h"

namespace brinco {

// One object in a room. A behaviour is a class derived from this one that overrides, publicly, the
// handlers it needs; if it has variables of its own, it names them in a `serialize`.
class Instance {
 public:
  Instance() = default;
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;
  virtual ~Instance() = default;

  Kind kind() const { return kind_; }
  std::uint32_t id() const { return id_; }  // grows with every instance made in the room
  bool active() const { return life_ == Life::active; }
  bool destroyed() const { return life_ == Life::destroyed; }

  double frame() const { return frame_; }
  // The frame that is set is the one drawn in this frame; the animation goes on from it.
  void set_frame(double frame) {
    frame_ = frame;
    frame_fresh_ = true;
  }
  void show(Sprite new_sprite, double first_frame, double speed) {
    sprite = new_sprite;
    set_frame(first_frame);
    animation_speed = speed;
  }
  void set_scale(double both) { scale = {both, both}; }
  Picture picture() const { return {sprite, frame_, position, scale, angle, blend, alpha}; }

  // The handlers, in the order of a frame.
  virtual void on_create(Game&) {}
  virtual void on_game_start(Game&) {}
  virtual void on_room_start(Game&) {}
  virtual void on_begin_step(Game&) {}
  virtual void on_alarm(Game&, int /*alarm*/) {}
  virtual void on_pointer_held(Game&) {}
  virtual void on_pointer_pressed(Game&) {}
  virtual void on_pointer_released(Game&) {}
  virtual void on_pointer_leave(Game&) {}
  virtual void on_global_pointer_released(Game&) {}
  virtual void on_key_released(Game&, Key) {}
  virtual void on_step(Game&) {}
  virtual void on_outside_room(Game&) {}
  virtual void on_room_boundary(Game&) {}
  virtual void on_view_boundary(Game&) {}
  // `touched` is the kind that this one reacts to: that of `other`, or an ancestor of it.
  virtual void on_collision(Game&, Kind /*touched*/, Instance& /*other*/) {}
  virtual void on_end_step(Game&) {}
  virtual void on_animation_end(Game&) {}
  virtual void on_draw_begin(Game&) {}  // the only drawing handler that runs while invisible
  virtual void on_draw(Game&, Canvas& canvas) { canvas.draw(picture()); }
  virtual void on_draw_gui(Game&, Canvas&) {}
  virtual void on_destroy(Game&) {}
  virtual void on_room_end(Game&) {}  // the room is left, restarted or replaced, or the game closes

  template <class Archive>
  void serialize(Archive&) {}

 private:
  friend class Population;
  friend class Stages;
  friend class World;

  enum class Life : std::uint8_t { active, deactivated, destroyed };
  // A snapshot holds only the living.
  friend constexpr CodeRange<Life> code_range(Life) { return {Life::active, Life::deactivated}; }

  // These come first so that a stage that skips an instance reads only its first cache line.
  Kind kind_{};
  Life life_ = Life::active;
  bool frame_fresh_ = true;
  std::uint32_t id_ = 0;

 public:
  Vec2 position;
  Vec2 scale{1, 1};
  double angle = 0;
  Sprite sprite = kNoSprite;  // gives both the picture and the mask
  Colour blend = kWhite;
  bool visible = true;
  Vec2 velocity;               // px per frame
  Vec2 gravity;                // added to the velocity before each move
  double animation_speed = 1;  // sprite frames per frame
  double alpha = 1;
  Alarms alarms;

 private:
  static constexpr int kNoPath = -1;

  template <class Archive>
  void serialize_built_ins(Archive& archive) {
    archive(id_, life_, position, scale, angle, sprite, blend, visible, velocity, gravity,
            animation_speed, alpha, alarms, frame_, hovered_, path_);
    if (path_ != kNoPath) archive(path_speed_, path_distance_);
  }

  double frame_ = 0;
  Vec2 before_motion_;
  Rect resting_bounds_;  // of the mask, for as long as it is fixed or deactivated
  bool hovered_ = false;
  int path_ = kNoPath;  // of the room's paths
  double path_speed_ = 0;
  double path_distance_ = 0;
};

}  // namespace brinco
