#pragma once

#include <filesystem>
#include <new>
#include <stdexcept>
#include <string>

namespace brinco {

// Something the game cannot run without is missing or malformed. The text is one line.
class AssetError : public std::runtime_error {
 public:
  AssetError(const std::filesystem::path& file, const std::string& fault);
};

// Runs `load`, which reads `file`, so that any failure in it, even for want of memory, is an
// AssetError that names the file.
template <class Load>
auto loading(const std::filesystem::path& file, Load load) {
  try {
    return load();
  } catch (const AssetError&) {
    throw;
  } catch (const std::bad_alloc&) {
    throw AssetError(file, "needs more memory than there is");
  } catch (const std::exception& error) {
    throw AssetError(file, error.what());
  }
}

// Writes one line to stderr.
void report(const std::string& message);

}  // namespace brinco
