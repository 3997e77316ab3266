#include "runtime/report.h"

#include <algorithm>
#include <cstdio>

namespace brinco {
namespace {

// A fault may quote any bytes of a damaged file.
std::string on_one_line(std::string text) {
  const auto is_control = [](unsigned char byte) { return byte < ' '; };
  std::ranges::replace_if(text, is_control, '?');
  return text;
}

}  // namespace

AssetError::AssetError(const std::filesystem::path& file, const std::string& fault)
    : std::runtime_error(on_one_line(file.string() + ": " + fault)) {}

void report(const std::string& message) { std::fprintf(stderr, "brinco: %s\n", message.c_str()); }

}  // namespace brinco
