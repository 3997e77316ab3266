// brinco-solve: proves that a level can be won with no timing finer than a given number of frames.

#include <iostream>

#include "runtime/numbers.h"
#include "runtime/report.h"
#include "tools/solve/search.h"

namespace brinco {
namespace {

constexpr const char* kUsage = "usage: brinco-solve ROOM --every FRAMES [--offset FRAMES]";
constexpr int kSlowestRhythm = 600;

struct Request {
  std::string room_name;
  Room room{};
  Rhythm rhythm;
};

// The upper limit holds for the offset as well as for the rhythm, and a word that is not a number
// gets the same usage error.
int parse_frames(std::string_view word, int least) {
  const std::optional frames = number_in<int>(word);
  if (!frames || *frames < least || *frames > kSlowestRhythm) throw std::invalid_argument(kUsage);
  return *frames;
}

Request parse(const std::vector<std::string>& words) {
  // A room and pairs of option and value make an odd count. An empty list is even and refused here
  // too, so words[0] exists.
  if (words.size() % 2 == 0) throw std::invalid_argument(kUsage);
  const auto rooms = catalogue().rooms;
  const auto room = std::ranges::find(rooms, words[0]);
  if (room == rooms.end()) throw std::invalid_argument("unknown room " + words[0]);

  Request request{words[0], static_cast<Room>(room - rooms.begin()), {}};
  for (std::size_t i = 1; i < words.size(); i += 2) {
    if (words[i] == "--every") {
      request.rhythm.every = parse_frames(words[i + 1], 1);
    } else if (words[i] == "--offset") {
      request.rhythm.offset = parse_frames(words[i + 1], 0);
    } else {
      throw std::invalid_argument(kUsage);
    }
  }
  return request;
}

// Options never decide a run, and with nothing to show the search is faster.
void strip_the_show(State& state) {
  state.particulitas = 0;
  state.pobre = state.fantasy = state.zarn = state.rtx = 1;
}

// The changes are frame numbers counted from the level's start and alternate between down and up,
// beginning with down, while the run command takes a distance. Changes at 30 and 90 in a win of
// 200 frames print run 30, down, run 60, up, run 110.
void print_script(const Request& request, int lead_in, const SearchResult& win) {
  std::cout << "# Wins " << request.room_name << ". The touch changes only every "
            << request.rhythm.every << " frames, from the level's frame " << request.rhythm.offset
            << " on.\nrun " << lead_in << "\ngoto " << request.room_name << '\n';
  int frame = 0;
  for (std::size_t i = 0; i < win.changes.size(); ++i) {
    std::cout << "run " << win.changes[i] - frame << (i % 2 == 0 ? "\ndown 960 540\n" : "\nup\n");
    frame = win.changes[i];
  }
  std::cout << "run " << win.frames - frame << '\n';
}

std::string whereabouts(const SearchResult& result) {
  return "frame " + std::to_string(result.frames) + ", x " +
         std::to_string(std::lround(result.place.x)) + ", y " +
         std::to_string(std::lround(result.place.y));
}

int solve(const Request& request) {
  // A whole number of beats, so that the rhythm holds counted from the game's start as well.
  Headless headless({});
  while (headless.game.world.room() != Room::MENU_PRINCIPAL) headless.run(request.rhythm.every);
  // The menu is looked for only once per beat: with a rhythm of 7, a menu that first shows at
  // frame 100 is noticed at 105, and the script opens with a run of that length.
  const int lead_in = headless.frame();

  // Applied after the lead-in and before the search, which is handed this same game. The printed
  // script does not set these options.
  strip_the_show(headless.game.state);
  const SearchResult result = search(headless, request.room, request.rhythm);
  if (result.outcome == SearchResult::Outcome::won) {
    print_script(request, lead_in, result);
    return EXIT_SUCCESS;
  }
  // Both outcomes fail, but the place means different things: where the player can get out, or the
  // furthest point that was reached.
  report(request.room_name +
         (result.outcome == SearchResult::Outcome::way_out
              ? ": the player can leave the room before the end, at "
              : ": no win in " + std::to_string(result.tries) + " tries; the furthest came to ") +
         whereabouts(result));
  return EXIT_FAILURE;
}

}  // namespace
}  // namespace brinco

int main(int argc, char** argv) try {
  // The braces hold two pointers that serve as iterators, so the vector takes the arguments
  // without the program's name.
  return brinco::solve(brinco::parse({argv + 1, argv + argc}));
} catch (const std::exception& error) {
  brinco::report(error.what());
  return EXIT_FAILURE;
}
