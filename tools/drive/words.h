#pragma once

#include <sstream>
#include <stdexcept>
#include <string>

#include "core/names.h"
#include "runtime/input.h"

namespace brinco {

// The words of one command, taken from left to right. Whatever is missing, unknown or out of range
// throws std::invalid_argument.
class Words {
 public:
  explicit Words(const std::string& line) : rest_(line.substr(0, line.find('#'))) {}

  bool more();
  void end();  // insists that none is left

  std::string word(const std::string& what);
  double number(const std::string& what);
  int whole(const std::string& what, int least, int most);
  Vec2 pair(const std::string& what);
  Kind kind();
  Room room();
  Key key();

 private:
  std::istringstream rest_;
};

}  // namespace brinco
