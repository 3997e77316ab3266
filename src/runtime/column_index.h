#pragma once

#include <vector>

#include "runtime/geometry.h"

namespace brinco {

// Finds things that stand still by where they are. Rooms are long and low, so columns suffice. A
// thing that spans many columns is kept apart from them instead, so that none costs the room's
// width.
template <class T>
class ColumnIndex {
 public:
  struct Entry {
    Rect bounds;
    T value;
  };

  explicit ColumnIndex(double room_width = 0)
      : columns_(static_cast<std::size_t>(std::max(room_width, 0.0) / kColumnWidth) + 1) {}

  void insert(const Rect& bounds, T value) {
    if (is_wide(bounds)) return wide_.push_back({bounds, value});
    for (std::size_t c = column_at(bounds.left); c <= column_at(bounds.right); ++c) {
      columns_[c].push_back({bounds, value});
    }
  }

  void erase(const Rect& bounds, T value) {
    const auto same = [&](const Entry& entry) { return entry.value == value; };
    if (is_wide(bounds)) {
      std::erase_if(wide_, same);
      return;
    }
    for (std::size_t c = column_at(bounds.left); c <= column_at(bounds.right); ++c) {
      std::erase_if(columns_[c], same);
    }
  }

  // Visits each entry that overlaps `area` once, in no particular order.
  template <class Visit>
  void each_in(const Rect& area, Visit visit) const {
    const std::size_t first = column_at(area.left);
    const std::size_t last = column_at(area.right);
    for (std::size_t c = first; c <= last; ++c) {
      const double column_left = static_cast<double>(c) * kColumnWidth;
      for (const Entry& entry : columns_[c]) {
        const bool met_before = c > first && entry.bounds.left < column_left;
        if (!met_before && entry.bounds.overlaps(area)) visit(entry);
      }
    }
    for (const Entry& entry : wide_) {
      if (entry.bounds.overlaps(area)) visit(entry);
    }
  }

 private:
  static constexpr double kColumnWidth = 256;      // px
  static constexpr std::size_t kMostSpanned = 16;  // columns; a shipped tile spans at most 9

  bool is_wide(const Rect& bounds) const {
    return column_at(bounds.right) >= column_at(bounds.left) + kMostSpanned;
  }

  // The outermost columns also hold whatever lies beyond the room.
  std::size_t column_at(double x) const {
    const auto last = static_cast<double>(columns_.size() - 1);
    return x > 0 ? static_cast<std::size_t>(std::min(x / kColumnWidth, last)) : 0;
  }

  std::vector<std::vector<Entry>> columns_;
  std::vector<Entry> wide_;  // few: met by every visit
};

}  // namespace brinco
