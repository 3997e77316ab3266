#include "tools/solve/search.h"

#include <deque>
#include <unordered_set>

#include "core/pacer.h"
#include "core/practice.h"
#include "runtime/hash.h"

namespace brinco {
namespace {

using Outcome = SearchResult::Outcome;

// Two situations this alike are taken for the same; that may miss a win, but never invents one.
constexpr double kHeightGrain = 3;   // px
constexpr double kSpeedGrain = 0.9;  // px per frame

constexpr int kStandingStart = 20;  // frames in which the pacer may not move, but time counts
constexpr int kLongestRun = 180 * kFramesPerSecond;
constexpr int kLongestRetreat = 15 * kFramesPerSecond;  // older choices are not taken back
constexpr int kPatience = 40000;                        // tries that get no further

class Search {
 public:
  Search(Headless& headless, Room level, Rhythm rhythm)
      : headless_(headless), world_(headless.game.world), level_(level), rhythm_(rhythm) {}

  SearchResult run() {
    world_.go_to(level_);
    bool alive = play(rhythm_.offset);
    while (result_.outcome == Outcome::lost && result_.tries - last_progress_ < kPatience) {
      if (alive && is_new()) {
        try_released();
      } else if (!forks_.empty()) {
        try_held();
      } else {
        break;
      }
      ++result_.tries;
      alive = play(rhythm_.every);
    }
    result_.changes = changes_;
    return result_;
  }

 private:
  // A moment at which holding the touch has not been tried yet.
  struct Fork {
    std::string snapshot;
    Input input;
    int frame;
    std::size_t changes;
  };

  bool held() const { return changes_.size() % 2 == 1; }
  Instance* player() const { return world_.first(Kind::O_CONTROL_PLAYERS_ALV_XD); }

  void hold(bool down) {
    if (down == held()) return;
    changes_.push_back(frame_);
    Pointer& finger = headless_.game.input.pointers[0];
    finger.position = kScreenSize / 2;
    finger.primary.set(down);
  }

  void try_released() {
    // Before the player is made, a touch can make no difference.
    if (headless_.game.state.ya) {
      forks_.push_back(
          {take_snapshot(headless_.game), headless_.game.input, frame_, changes_.size()});
      while (forks_.front().frame < frame_ - kLongestRetreat) forks_.pop_front();
    }
    hold(false);
  }

  void try_held() {
    const Fork& fork = forks_.back();
    if (!restore_snapshot(headless_.game, fork.snapshot)) throw std::logic_error("lost a snapshot");
    headless_.game.input = fork.input;
    frame_ = fork.frame;
    changes_.resize(fork.changes);
    forks_.pop_back();
    hold(true);
  }

  // False if the run is over.
  bool play(int frames) {
    for (int i = 0; i < frames; ++i) {
      headless_.run();
      ++frame_;
      note_progress();
      if (world_.exists(Kind::O_MUERTE_01) || frame_ > kLongestRun) return false;
      if (world_.exists(Kind::O_GG)) return finish();
    }
    return true;
  }

  // Lets the run-out play with the touch released, as soon as the rhythm allows.
  bool finish() {
    if (left_before_the_end()) return end(Outcome::way_out);
    while (world_.room() == level_) {
      if (world_.exists(Kind::O_MUERTE_01)) return false;
      if ((frame_ - rhythm_.offset) % rhythm_.every == 0) hold(false);
      headless_.run();
      ++frame_;
    }
    return end(Outcome::won);
  }

  bool end(Outcome outcome) {
    result_.outcome = outcome;
    result_.frames = frame_;
    if (const Instance* body = player()) result_.place = body->position;
    return false;
  }

  bool left_before_the_end() const {
    if (player() == nullptr) return false;
    const Rect body = world_.shape_of(*player()).bounds();
    const Rect room = Rect::at({}, world_.room_size());
    return !room.overlaps(body) && body.left < room.right;
  }

  void note_progress() {
    if (frame_ <= result_.frames) return;
    result_.frames = frame_;
    last_progress_ = result_.tries;
    if (const Instance* body = player()) result_.place = body->position;
  }

  bool is_new() {
    const Instance* pacer = find_pacer(world_);
    if (pacer == nullptr || player() == nullptr) return true;
    const State& state = headless_.game.state;
    Instance& body = *player();
    Hash key;
    const auto add = [&](double value) { key.add(std::round(value) + 0.0); };  // no negative zero
    for (const double value :
         {pacer->position.x, pacer->velocity.x, body.position.y / kHeightGrain,
          body.velocity.y / kSpeedGrain, body.gravity.y, 1.0 * state.gravedad * (held() ? 2 : 1)}) {
      add(value);
    }
    key.add(index_of(body.kind())).add(index_of(state.dimension)).add(index_of(state.modo.flight));
    for (const Field& field : headless_.fields(body)) key.add(field.value);
    add(std::min(frame_, kStandingStart));
    return seen_.insert(key.value()).second;
  }

  Headless& headless_;
  World& world_;
  Room level_;
  Rhythm rhythm_;
  int frame_ = 0;  // the next to run
  int last_progress_ = 0;
  std::vector<int> changes_;
  std::deque<Fork> forks_;
  std::unordered_set<std::uint64_t> seen_;
  SearchResult result_;
};

}  // namespace

SearchResult search(Headless& headless, Room level, Rhythm rhythm) {
  return Search(headless, level, rhythm).run();
}

}  // namespace brinco
