#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace brinco {

// Tells data apart from damaged or edited copies of it. No defence against forgery.
class Hash {
 public:
  Hash& add(std::uint64_t word) {
    constexpr std::uint64_t kOddMultiplier = 0x9e3779b97f4a7c15;
    value_ = std::rotl((value_ ^ word) * kOddMultiplier, 29);
    return *this;
  }
  Hash& add(double real) { return add(std::bit_cast<std::uint64_t>(real)); }
  Hash& add(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size(); at += sizeof value_) {
      std::uint64_t word = 0;
      std::memcpy(&word, &bytes[at], std::min(sizeof word, bytes.size() - at));
      add(word);
    }
    return add(bytes.size());
  }

  std::uint64_t value() const { return value_; }

 private:
  std::uint64_t value_ = 1;
};

}  // namespace brinco
