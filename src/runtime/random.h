#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <random>

namespace brinco {

// Seeded chance. The standard distributions differ between libraries, so none is used: a seed
// gives the same game everywhere.
class Random {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}

  // A real from `low` up to `high`.
  double between(double low, double high) {
    constexpr int kSpareBits = 11;  // a double holds 53 of the engine's 64
    return low + (high - low) * static_cast<double>(engine_() >> kSpareBits) * 0x1p-53;
  }

  // A whole number from `first` to `last`, both included.
  int integer(int first, int last) {
    return first + static_cast<int>(engine_() % static_cast<std::uint64_t>(last - first + 1));
  }

  template <class Choices>
  auto pick(const Choices& choices) {
    return std::data(choices)[engine_() % std::size(choices)];
  }
  template <class T>
  T pick(std::initializer_list<T> choices) {
    return pick<std::initializer_list<T>>(choices);
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace brinco
