/*
 * Wraps one call in GoogleTest's capture of stderr, which cannot be nested.
 */
#include "tests/support/reports.h"

#include <gtest/gtest.h>

namespace brinco {

std::string reported_by(const std::function<void()>& action) {
  testing::internal::CaptureStderr();
  action();
  return testing::internal::GetCapturedStderr();
}

}  // namespace brinco
