#include "runtime/snapshot_slot.h"

#include <array>

#include "runtime/files.h"
#include "runtime/hash.h"
#include "runtime/report.h"

namespace brinco {
namespace {

// Raise this with any change to what a `serialize` writes.
constexpr std::uint64_t kVersion = 1;

using Header = std::array<char, 3 * sizeof(std::uint64_t)>;

Header header_for(std::string_view snapshot, std::uint64_t fingerprint) {
  return std::bit_cast<Header>(std::array{kVersion, fingerprint, Hash().add(snapshot).value()});
}

}  // namespace

void SnapshotSlot::save(std::string_view snapshot, std::uint64_t fingerprint) {
  const Header header = header_for(snapshot, fingerprint);
  std::string bytes(header.begin(), header.end());
  bytes += snapshot;

  // Checkpoints are saved in mid-run, where waiting for the disk would drop frames.
  if (const std::error_code error = replace_file(file_, bytes, Durability::cached)) {
    if (!unsaved_) report(file_.string() + ": not saved: " + error.message());
    unsaved_ = std::move(bytes);
  } else {
    unsaved_.reset();
  }
}

std::optional<std::string> SnapshotSlot::load(std::uint64_t fingerprint) const {
  std::optional<std::string> bytes = unsaved_ ? unsaved_ : read_file(file_);
  if (!bytes || bytes->size() < sizeof(Header)) return std::nullopt;

  const Header expected = header_for(std::string_view(*bytes).substr(sizeof(Header)), fingerprint);
  if (!std::equal(expected.begin(), expected.end(), bytes->begin())) return std::nullopt;
  bytes->erase(0, sizeof(Header));
  return bytes;
}

}  // namespace brinco
