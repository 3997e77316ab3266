#include "runtime/save_claim.h"

#include <sys/stat.h>

#include <algorithm>

#include "runtime/files.h"

namespace brinco {
namespace {

namespace fs = std::filesystem;

// Where a save of `file` would write, in a folder that is there, named as the system knows it.
std::optional<fs::path> final_file(const fs::path& file) {
  std::error_code error;
  const fs::path target = final_target(file, error);
  if (error || !may_replace(target)) return std::nullopt;
  fs::path folder = fs::canonical(target.parent_path(), error);
  if (error) return std::nullopt;
  return folder / target.filename();
}

}  // namespace

// A folder that is no folder, such as the one named where there is none for saves, is left to
// the saves, which say for themselves that they fail.
SaveClaim::SaveClaim(const fs::path& folder, std::span<const std::string_view> files) {
  std::error_code error;
  fs::create_directories(folder, error);
  hold(folder);
  std::vector<fs::path> targets;  // of links
  for (const std::string_view name : files) {
    if (!fs::is_symlink(fs::symlink_status(folder / name, error))) continue;
    if (const std::optional<fs::path> target = final_file(folder / name)) {
      targets.push_back(*target);
      hold(target->parent_path());
    }
  }

  if (holds(folder)) {
    for (const std::string_view name : files) remove_drafts(folder / name);
  }
  for (const fs::path& target : targets) {
    if (holds(target.parent_path())) remove_drafts(target);
  }
}

std::optional<SaveClaim::FolderId> SaveClaim::id_of(const fs::path& folder) {
  struct stat status {};
  if (stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return std::nullopt;
  return FolderId{status.st_dev, status.st_ino};
}

void SaveClaim::hold(const fs::path& folder) {
  const std::optional<FolderId> id = id_of(folder);
  if (id && std::ranges::none_of(folders_, [&](const Held& held) { return held.id == *id; })) {
    folders_.push_back({*id, FolderLock(folder)});
  }
}

bool SaveClaim::holds(const fs::path& folder) const {
  const std::optional<FolderId> id = id_of(folder);
  return id && std::ranges::any_of(
                   folders_, [&](const Held& held) { return held.id == *id && held.lock.held(); });
}

}  // namespace brinco
