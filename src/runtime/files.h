#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace brinco {

// The whole of a regular file, or nothing if it is missing or cannot be read.
std::optional<std::string> read_file(const std::filesystem::path& file);

enum class Durability {
  cached,  // quick; after a power cut the file may be damaged
  synced,  // on the disk before it takes the old one's place
};

// Writes beside `file` and renames, so that a reader finds all of the old bytes or all of the new.
[[nodiscard]] std::error_code replace_file(const std::filesystem::path& file,
                                           std::string_view bytes, Durability durability);

}  // namespace brinco
