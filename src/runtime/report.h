#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace brinco {

// Something the game cannot run without is missing or malformed. The text is one line.
class AssetError : public std::runtime_error {
 public:
  AssetError(const std::filesystem::path& file, const std::string& fault);
};

// Writes one line to stderr.
void report(const std::string& message);

}  // namespace brinco
