#include "runtime/snapshot_slot.h"

#include <array>

#include "runtime/files.h"
#include "runtime/hash.h"
#include "runtime/report.h"

namespace brinco {
namespace {

// Raise this with any change to what a `serialize` writes.
constexpr std::uint64_t kVersion = 1;

// Far above the snapshot of the fullest level, which is about a megabyte.
constexpr std::uintmax_t kLargestSnapshot = std::uintmax_t{64} << 20U;  // bytes

using Header = std::array<char, 3 * sizeof(std::uint64_t)>;

Header header_for(std::string_view snapshot, std::uint64_t fingerprint) {
  return std::bit_cast<Header>(std::array{kVersion, fingerprint, Hash().add(snapshot).value()});
}

}  // namespace

void SnapshotSlot::save(std::string_view snapshot, std::uint64_t fingerprint) {
  const Header header = header_for(snapshot, fingerprint);
  std::string bytes(header.begin(), header.end());
  bytes += snapshot;
  if (const std::optional<std::string> fault = write(bytes)) {
    report_once(": not saved: " + *fault);
    unsaved_ = std::move(bytes);
  } else {
    unsaved_.reset();
    failing_ = false;
  }
}

std::optional<std::string> SnapshotSlot::load(std::uint64_t fingerprint) const {
  std::error_code error;
  std::optional<std::string> bytes =
      unsaved_ ? unsaved_ : read_file(file_, kLargestSnapshot, error);
  if (error == std::errc::file_too_large) report_once(": cannot be read: " + error.message());
  if (!bytes || bytes->size() < sizeof(Header)) return std::nullopt;

  const Header expected = header_for(std::string_view(*bytes).substr(sizeof(Header)), fingerprint);
  if (!std::equal(expected.begin(), expected.end(), bytes->begin())) return std::nullopt;
  bytes->erase(0, sizeof(Header));
  return bytes;
}

std::optional<std::string> SnapshotSlot::write(std::string_view bytes) const {
  if (!spared_.empty() && same_final_file(file_, spared_)) {
    return "it leads to the same file as " + spared_.string();
  }
  // A file that big is no snapshot of ours, so it is left alone. Checkpoints are saved in mid-run,
  // where waiting for the disk would drop frames.
  std::error_code missing;
  const bool foreign = std::filesystem::file_size(file_, missing) > kLargestSnapshot && !missing;
  const std::error_code error = foreign ? std::make_error_code(std::errc::file_too_large)
                                        : replace_file(file_, bytes, Durability::cached).error;
  if (!error) return std::nullopt;
  return error.message();
}

void SnapshotSlot::report_once(const std::string& fault) const {
  if (!failing_) report(file_.string() + fault);
  failing_ = true;
}

}  // namespace brinco
