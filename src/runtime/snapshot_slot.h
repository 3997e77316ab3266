#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace brinco {

// Keeps one snapshot in a file, under a version, a checksum and the fingerprint of its room.
class SnapshotSlot {
 public:
  explicit SnapshotSlot(std::filesystem::path file) : file_(std::move(file)) {}

  // If the file cannot be written, or is too large to be a snapshot, it says so once and keeps the
  // snapshot for this run.
  void save(std::string_view snapshot, std::uint64_t fingerprint);

  // Nothing if the slot is empty, damaged or too large, or was saved under another fingerprint.
  std::optional<std::string> load(std::uint64_t fingerprint) const;

 private:
  void report_once(const std::string& fault) const;

  std::filesystem::path file_;
  std::optional<std::string> unsaved_;
  mutable bool failing_ = false;  // the fault has been reported
};

}  // namespace brinco
