#include "runtime/files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>

namespace brinco {
namespace {

namespace fs = std::filesystem;

std::error_code write_file(const fs::path& path, std::string_view bytes, Durability durability) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return {errno, std::generic_category()};
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
                       std::fflush(file) == 0 &&
                       (durability == Durability::cached || fsync(fileno(file)) == 0);
  const int write_error = written ? 0 : errno;
  const int close_error = std::fclose(file) == 0 ? 0 : errno;
  return {written ? close_error : write_error, std::generic_category()};
}

}  // namespace

std::optional<std::string> read_file(const fs::path& file) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
    return std::nullopt;
  }
  return bytes;
}

std::error_code replace_file(const fs::path& file, std::string_view bytes, Durability durability) {
  const fs::path draft = fs::path(file) += ".new";
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  if (!error) error = write_file(draft, bytes, durability);
  if (!error) fs::rename(draft, file, error);
  if (error) {
    std::error_code nothing_to_remove;
    fs::remove(draft, nothing_to_remove);
  }
  return error;
}

}  // namespace brinco
