/*
 * Ties the lasting members of the state to keys in the profile file through one table of names and
 * pointers. Loading, saving and copying all walk that table, so a member added there joins in all
 * three. Loading and copying pair entries by position, which works because each table is built in
 * the same order.
 */
#include "core/profile.h"

namespace brinco {
namespace {

struct Slot {
  std::string_view name;
  double* value;
  int index = 0;

  IniStore::Entry entry() const {
    // The zero is literal: index 3 of winner gives global.winner[03], and a plain member gives
    // global.sonido[00].
    return {"global." + std::string(name) + "[0" + std::to_string(index) + "]", *value};
  }
};

// In the order of the file.
std::array<Slot, 30> slots_of(State& s) {
  // The pointers lead into the given state, so the table must not outlive it.
  return {{
      {"sonido", &s.sonido},
      {"winner", &s.winner[1], 1},
      {"winner", &s.winner[2], 2},
      {"winner", &s.winner[3], 3},
      {"winner", &s.winner[4], 4},
      {"winner", &s.winner[5], 5},
      {"winner", &s.winner[6], 6},
      {"winner", &s.winner[7], 7},
      {"pobre", &s.pobre},
      {"particulitas", &s.particulitas},
      {"fantasy", &s.fantasy},
      {"zarn", &s.zarn},
      {"rtx", &s.rtx},
      {"ballsnew", &s.ballsnew},
      {"ufosnew", &s.ufosnew},
      {"navesnew", &s.navesnew},
      {"cubosnew", &s.cubosnew},
      {"wavesnew", &s.wavesnew},
      {"robotico", &s.robotico},
      {"spidersxd", &s.spidersxd},
      {"swingsxd", &s.swingsxd},
      {"ufitocx", &s.ufitocx},
      {"wavexd", &s.wavexd},
      {"cuadrado", &s.cuadrado},
      {"navesp", &s.navesp},
      {"voider", &s.voider},
      {"bolitag", &s.bolitag},
      {"deathxd", &s.deathxd},
      {"color", &s.color[2], 2},
      {"color", &s.color[1], 1},
  }};
}

}  // namespace

void load_profile(Game& game) {
  State defaults;
  std::vector<IniStore::Entry> entries;
  // A fresh state supplies the defaults, whatever the running game holds.
  for (const Slot& slot : slots_of(defaults)) entries.push_back(slot.entry());

  // Defaults that only stand in for an unreadable file must not replace it once it can be read.
  if (game.profile.read(entries)) game.profile.complete(entries);

  const auto slots = slots_of(game.state);
  for (std::size_t i = 0; i < slots.size(); ++i) *slots[i].value = entries[i].value;
}

void save_profile(Game& game, std::initializer_list<const double*> values) {
  std::vector<IniStore::Entry> entries;
  for (const Slot& slot : slots_of(game.state)) {
    // Addresses are compared, not values, so two members that both hold 1 stay apart. A pointer to
    // a member outside the table is passed over silently.
    if (std::ranges::count(values, slot.value) > 0) entries.push_back(slot.entry());
  }
  game.profile.write(entries);
}

void copy_profile(State from, State& to) {
  const auto sources = slots_of(from);
  const auto targets = slots_of(to);
  for (std::size_t i = 0; i < sources.size(); ++i) *targets[i].value = *sources[i].value;
}

}  // namespace brinco
