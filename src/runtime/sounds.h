#pragma once

#include <filesystem>
#include <string>

#include "runtime/catalogue.h"

namespace brinco {

struct SoundInfo {
  std::string name;
  std::filesystem::path file;
  bool song = true;
  double seconds = 0;
};

// Checks and measures a sound's Ogg Vorbis file without decoding it. Throws AssetError.
SoundInfo inspect_sound(const std::filesystem::path& folder, const SoundName& sound);

}  // namespace brinco
