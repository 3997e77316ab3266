#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace brinco {

// The finite number that the whole of `text` spells, if it does. The locale has no say.
template <class Number>
std::optional<Number> number_in(std::string_view text) {
  const char* const last = text.data() + text.size();
  Number value{};
  const auto [stop, error] = std::from_chars(text.data(), last, value);
  const bool whole = error == std::errc{} && stop == last;
  return whole && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

}  // namespace brinco
