#pragma once

#include "runtime/random.h"

namespace brinco {

// An angle for a picture that should not look the same twice: some multiple of ten degrees.
inline double random_tilt(Random& random) {
  const int degrees = 10 * random.integer(1, 36);
  return degrees * random.integer(2, 9);
}

}  // namespace brinco
