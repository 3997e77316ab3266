#pragma once

#include <optional>
#include <string>

#include "runtime/sdl/offscreen.h"
#include "tools/drive/answers.h"
#include "tools/drive/words.h"

namespace brinco {

// Works a headless game by the commands that tools/drive/README.md lists.
class Driver {
 public:
  explicit Driver(Headless& headless) : headless_(headless), game_(headless.game) {}

  // Carries out one line and answers with one of JSON; a line without a command has no answer.
  // A command that is refused changes nothing. Throws AssetError.
  std::optional<std::string> execute(const std::string& line);
  bool failed() const { return failed_; }  // some command has been refused

 private:
  Json dispatch(Words& words);

  Json run(Words& words);
  Json state(Words& words);
  Json list(Words& words);
  Json kinds(Words& words);
  Json tiles(Words& words);

  void go_to(Words& words);
  void set(Words& words);
  void create(Words& words);
  void clear(Words& words);
  void place(Words& words);
  void down(Words& words);
  void move(Words& words);
  void up(Words& words);
  void key_down(Words& words) { set_key(words, true); }
  void key_up(Words& words) { set_key(words, false); }
  void shot(Words& words);

  Pointer& take_pointer(Words& words);
  void set_key(Words& words, bool down);

  Headless& headless_;
  Game& game_;
  std::optional<sdl::Offscreen> offscreen_;  // made for the first shot
  bool failed_ = false;
};

}  // namespace brinco
