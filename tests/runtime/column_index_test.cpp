#include "runtime/column_index.h"

#include <gmock/gmock.h>
#include <malloc.h>

#ifdef __has_feature
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define BRINCO_SANITIZED_HEAP
#endif
#endif

namespace brinco {
namespace {

// The address sanitizer's allocator takes the place of malloc's, which then sees nothing.
std::size_t heap_in_use() {
#ifdef BRINCO_SANITIZED_HEAP
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
#endif
}

// However wide a thing is, it costs no more than a narrow one, and is met once by each visit.
TEST(ColumnIndex, HoldsThingsAsWideAsTheWidestRoomInLittleMemory) {
  constexpr double kWidth = 1e7;                          // px, as wide as a room may be
  constexpr std::size_t kLittle = std::size_t{8} << 20U;  // bytes
  constexpr int kWide = 100;
  const std::size_t before = heap_in_use();
  ColumnIndex<int> index(kWidth);
  for (int thing = 0; thing < kWide; ++thing) index.insert({0, 0, kWidth, 10}, thing);
  index.insert({100, 0, 200, 10}, kWide);
  const std::size_t used = heap_in_use() - before;
  ASSERT_GE(used, (kWide + 1) * sizeof(ColumnIndex<int>::Entry)) << "the heap is not measured";
  EXPECT_LT(used, kLittle);

  const auto count_in = [&](const Rect& area) {
    int met = 0;
    index.each_in(area, [&](const auto&) { ++met; });
    return met;
  };
  EXPECT_EQ(count_in({150, 0, 9e6, 10}), kWide + 1);
  EXPECT_EQ(count_in({150, 20, 9e6, 30}), 0);
  index.erase({0, 0, kWidth, 10}, 7);
  EXPECT_EQ(count_in({5e6, 0, 5e6 + 1, 10}), kWide - 1);
}

}  // namespace
}  // namespace brinco
