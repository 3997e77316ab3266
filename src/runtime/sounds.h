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

// Checks every page of a sound's Ogg Vorbis file, and measures it, without decoding it. Its rate
// has to be one that sounds have, and an effect, which is decoded whole, may last no longer than
// any that the game plays. Throws AssetError.
SoundInfo inspect_sound(const std::filesystem::path& folder, const SoundName& sound);

// The bytes of a sound's file, once every page of it has been checked again: the file may have
// changed since the game started. Throws AssetError.
std::string read_sound(const SoundInfo& sound);

}  // namespace brinco
