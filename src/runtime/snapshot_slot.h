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
  // `spared` is another save's file, which the slot never writes over, even where links lead its
  // own file there.
  explicit SnapshotSlot(std::filesystem::path file, std::filesystem::path spared = {})
      : file_(std::move(file)), spared_(std::move(spared)) {}

  // If the file cannot be written, is too large to be a snapshot or is the spared file, it says so
  // once and keeps the snapshot for this run.
  void save(std::string_view snapshot, std::uint64_t fingerprint);

  // Nothing if the slot is empty, damaged or too large, or was saved under another fingerprint.
  std::optional<std::string> load(std::uint64_t fingerprint) const;

 private:
  void report_once(const std::string& fault) const;

  // Saves the bytes to the file, or says why not.
  std::optional<std::string> write(std::string_view bytes) const;

  std::filesystem::path file_;
  std::filesystem::path spared_;
  std::optional<std::string> unsaved_;
  mutable bool failing_ = false;  // the fault has been reported
};

}  // namespace brinco
