/*
 * Carries out text commands on a headless game and answers in JSON. execute splits the line into
 * Words, and dispatch takes the first as the command and looks it up among the questions, which
 * return an answer, or the orders, which are answered with an empty object. Handlers read their
 * arguments in order and call end before they touch the game, which is how a refused command
 * leaves it unchanged. Pointer and key orders only change the input state; it is run that plays
 * frames.
 */
#include "tools/drive/driver.h"

#include <map>

#include "runtime/report.h"

namespace brinco {
namespace {

constexpr int kMostFrames = 10'000'000;
constexpr int kDeepest = 100'000'000;

Button take_button(Words& words) {
  return words.more() && words.whole("button", 1, 2) == 2 ? Button::secondary : Button::primary;
}

// A name without an index stands for index 0, and the other way round.
std::string indexed(const std::string& name) { return name.ends_with(']') ? name : name + "[0]"; }

}  // namespace

std::optional<std::string> Driver::execute(const std::string& line) {
  Words words(line);
  if (!words.more()) return std::nullopt;
  Json answer;
  try {
    answer = dispatch(words);
  } catch (const AssetError&) {
    // Handlers are tried in order, so this one has to stand first for an AssetError to end the
    // session instead of becoming an answer.
    throw;
  } catch (const std::exception& error) {
    failed_ = true;
    answer = {{"error", error.what()}};
  }
  // An error may quote bytes that are not UTF-8.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json Driver::dispatch(Words& words) {
  static const std::map<std::string, Json (Driver::*)(Words&)> questions{
      {"run", &Driver::run},     {"state", &Driver::state}, {"list", &Driver::list},
      {"kinds", &Driver::kinds}, {"tiles", &Driver::tiles},
  };
  static const std::map<std::string, void (Driver::*)(Words&)> orders{
      {"goto", &Driver::go_to},   {"set", &Driver::set},     {"create", &Driver::create},
      {"clear", &Driver::clear},  {"place", &Driver::place}, {"down", &Driver::down},
      {"move", &Driver::move},    {"up", &Driver::up},       {"keydown", &Driver::key_down},
      {"keyup", &Driver::key_up}, {"shot", &Driver::shot},
  };

  const std::string name = words.word("command");
  if (questions.contains(name)) return (this->*questions.at(name))(words);
  if (!orders.contains(name)) throw std::invalid_argument("unknown command " + name);
  (this->*orders.at(name))(words);
  return Json::object();
}

Json Driver::run(Words& words) {
  const int frames = words.whole("number of frames", 0, kMostFrames);
  words.end();
  headless_.run(frames);
  // The words are used up by now, so the end in state passes again. Going through state also
  // clears the recorded calls, so the next answer tells only newer ones.
  return state(words);
}

Json Driver::state(Words& words) {
  words.end();
  Json answer = describe_state(headless_);
  headless_.calls.clear();
  return answer;
}

Json Driver::list(Words& words) {
  const Kind kind = words.kind();
  words.end();
  return describe_instances(headless_, kind);
}

Json Driver::kinds(Words& words) {
  words.end();
  return describe_kinds(game_.world.registry());
}

Json Driver::tiles(Words& words) {
  const int depth = words.whole("depth", -kDeepest, kDeepest);
  words.end();
  return describe_tiles(game_.world.scene(), depth);
}

void Driver::go_to(Words& words) {
  const Room room = words.room();
  words.end();
  game_.world.go_to(room);
}

void Driver::set(Words& words) {
  const std::string name = words.word("global");
  const double value = words.number("value");
  words.end();
  for (const Field& global : fields_of(game_.state)) {
    // Both sides are brought to the indexed form, so "a" finds "a[0]" and "a[0]" finds "a". The
    // first match ends the search.
    if (indexed(global.name) == indexed(name)) return global.set(value);
  }
  throw std::invalid_argument("unknown global " + name);
}

void Driver::create(Words& words) {
  const Kind kind = words.kind();
  const Vec2 position = words.pair("coordinate");
  words.end();
  game_.world.create(kind, position);
}

void Driver::clear(Words& words) {
  const Room room = words.room();
  const Vec2 size = words.pair("size");
  words.end();
  if (size.x <= 0 || size.y <= 0) throw std::invalid_argument("the size has to be positive");
  headless_.clear(room, size);
}

void Driver::place(Words& words) {
  const Room room = words.room();
  // Braced initializers run from left to right, so the kind is read before the coordinates.
  // Without a scale the placement keeps its default.
  Placement placement{.kind = words.kind(), .position = words.pair("coordinate")};
  if (words.more()) placement.scale = words.pair("scale");
  words.end();
  headless_.place(room, placement);
}

void Driver::down(Words& words) {
  const Vec2 position = words.pair("coordinate");
  // The two optional words come in a fixed order, so a button can be given only after a pointer:
  // "down 960 540 0 2" presses the secondary button of pointer 0.
  Pointer& pointer = take_pointer(words);
  const Button button = take_button(words);
  words.end();
  pointer.position = position;
  pointer[button].set(true);
}

void Driver::move(Words& words) {
  const Vec2 position = words.pair("coordinate");
  Pointer& pointer = take_pointer(words);
  words.end();
  pointer.position = position;
}

void Driver::up(Words& words) {
  Pointer& pointer = take_pointer(words);
  const Button button = take_button(words);
  words.end();
  pointer[button].set(false);
}

void Driver::shot(Words& words) {
  const std::string file = words.word("file");
  words.end();
  // Built at the first shot and kept for later ones, so a session without shots never makes it.
  if (!offscreen_) offscreen_.emplace(headless_.assets.sprites());
  offscreen_->write_png(game_.canvas.list(), file);
}

Pointer& Driver::take_pointer(Words& words) {
  // The result refers to the live input, so callers finish reading the line before they write
  // through it.
  return game_.input.pointers.at(words.more() ? words.whole("pointer", 0, Input::kPointers - 1)
                                              : 0);
}

void Driver::set_key(Words& words, bool down) {
  const Key key = words.key();
  words.end();
  game_.input.key(key).set(down);
}

}  // namespace brinco
