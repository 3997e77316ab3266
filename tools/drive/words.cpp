/*
 * Reads the words of one command from a string stream, each call taking the next. number builds on
 * word, and whole and pair build on number, while kind, room and key look a word up by name.
 * Failures throw std::invalid_argument, whose text becomes the driver's error answer.
 */
#include "tools/drive/words.h"

#include "runtime/numbers.h"

namespace brinco {
namespace {

constexpr double kLargestNumber = 1e8;  // far beyond any room, and still an int when doubled

// Parallel to kKeys: the index found here picks the key there, so both have to keep the same
// order.
constexpr std::array<std::string_view, kKeys.size()> kKeyNames{"Escape", "Backspace", "Space", "Z",
                                                               "W",      "A",         "S",     "D"};

std::size_t place_of(const std::string& name, std::span<const std::string_view> names,
                     const std::string& what) {
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) throw std::invalid_argument("unknown " + what + " " + name);
  return static_cast<std::size_t>(found - names.begin());
}

}  // namespace

// Skipping blanks first makes trailing spaces count as nothing left. The end mark stays set, so
// asking again does no harm.
bool Words::more() { return !(rest_ >> std::ws).eof(); }

void Words::end() {
  if (more()) throw std::invalid_argument("unexpected " + word("word"));
}

std::string Words::word(const std::string& what) {
  std::string text;
  if (!(rest_ >> text)) throw std::invalid_argument("missing " + what);
  return text;
}

double Words::number(const std::string& what) {
  const std::string text = word(what);
  const std::optional value = number_in<double>(text);
  if (!value || std::abs(*value) > kLargestNumber) {
    throw std::invalid_argument("bad " + what + " " + text);
  }
  return *value;
}

int Words::whole(const std::string& what, int least, int most) {
  const double value = number(what);
  // Checked before the cast, which would silently cut 2.5 to 2.
  if (value < least || value > most || value != std::floor(value)) {
    throw std::invalid_argument("the " + what + " has to be a whole number from " +
                                std::to_string(least) + " to " + std::to_string(most));
  }
  return static_cast<int>(value);
}

// Braces guarantee that x is read before y; the arguments of an ordinary call could be evaluated
// in either order.
Vec2 Words::pair(const std::string& what) { return {number(what), number(what)}; }

Kind Words::kind() {
  const std::string name = word("kind");
  if (const KindInfo* info = catalogue().find_kind(name)) return info->kind;
  throw std::invalid_argument("unknown kind " + name);
}

Room Words::room() { return static_cast<Room>(place_of(word("room"), catalogue().rooms, "room")); }

Key Words::key() { return kKeys.at(place_of(word("key"), kKeyNames, "key")); }

}  // namespace brinco
