#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace brinco {

// Where a program keeps its user's files, by the base directory rules of freedesktop.org: under
// `data_home` ($XDG_DATA_HOME), or else under `home`/.local/share. A value that is missing, empty
// or relative counts as unset.
std::optional<std::filesystem::path> data_folder_for(std::string_view program,
                                                     const char* data_home, const char* home);

// The user's folder for this program's files, made private if it is new. If there is none, that is
// reported, and the answer is a place where nothing can be read or written.
std::filesystem::path find_save_folder(std::string_view program);

}  // namespace brinco
