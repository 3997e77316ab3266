#pragma once

namespace brinco {

// The codes that an enum's values run through, from `first` to `last`. An enum that a snapshot
// holds declares them beside itself, in a `code_range` overload that takes any of its values.
template <class Enum>
struct CodeRange {
  Enum first;
  Enum last;
};

}  // namespace brinco
