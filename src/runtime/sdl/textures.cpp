/*
 * Holds a room's frames as cutouts and makes textures of them when they are drawn. keep_only loads
 * ahead, frame loads what is still missing and stamps it with the current picture's number, and
 * end_picture goes by those stamps to free textures over the budget. textured_ points into
 * frames_, so it must be emptied before entries are erased.
 */
#include "runtime/sdl/textures.h"

#include <malloc.h>

#include <utility>

#include "runtime/report.h"

namespace brinco::sdl {
namespace {

constexpr std::size_t kTextureBudget = 16U << 20U;  // bytes; a single picture may need more

}  // namespace

void Textures::keep_only(std::span<const SpriteUse> uses) {
  // Frames that stay lose their textures too; frame makes them again from the cutouts.
  for (Frame* frame : std::exchange(textured_, {})) frame->texture.reset();
  std::erase_if(frames_, [&](const auto& entry) {
    return std::ranges::none_of(uses, [key = entry.first](const SpriteUse& use) {
      // A use without only_frame matches all frames of its sprite, as the key is then compared
      // with itself.
      return use.sprite == key.first && use.only_frame.value_or(key.second) == key.second;
    });
  });
  malloc_trim(0);  // the holes that they leave are too small for the next room's backdrop

  for (const auto& [sprite, only_frame] : uses) {
    open_sheets_.clear();
    if (only_frame) {
      load(sprite, *only_frame);
    } else {
      load_all(sprite);
    }
  }
  open_sheets_.clear();
  malloc_trim(0);
}

const Textures::Frame& Textures::frame(Sprite sprite, int number) {
  Frame& frame = find_or_load(sprite, number);
  frame.last_drawn = picture_;
  if (!frame.texture && !frame.cutout.blank()) {
    frame.texture = frame.cutout.make_texture(renderer_);
    textured_.push_back(&frame);
  }
  return frame;
}

void Textures::end_picture() {
  std::size_t bytes = 0;
  for (const Frame* frame : textured_) bytes += frame->cutout.texture_bytes();
  // Latest first, so that the longest undrawn are taken from the back.
  if (bytes > kTextureBudget) std::ranges::sort(textured_, std::greater(), &Frame::last_drawn);
  // What this picture drew is kept even over the budget. An emptied list leaves 0 bytes, which
  // ends the loop before back() is called.
  while (bytes > kTextureBudget && textured_.back()->last_drawn < picture_) {
    bytes -= textured_.back()->cutout.texture_bytes();
    textured_.back()->texture.reset();
    textured_.pop_back();
  }
  ++picture_;
}

Textures::Frame& Textures::find_or_load(Sprite sprite, int number) {
  if (const auto held = frames_.find({sprite, number}); held != frames_.end()) return held->second;

  // Frames that come out of order would each read the sheet from its top.
  const auto sheet = open_sheets_.find(sprite);
  if (sheet != open_sheets_.end() && sheet->second.has_passed(number)) {
    // A sheet reads only forwards, so a passed frame means starting again.
    load_all(sprite);
  } else {
    load(sprite, number);
  }
  return frames_.at({sprite, number});
}

void Textures::load(Sprite sprite, int number) {
  if (!frames_.contains({sprite, number})) {
    frames_.emplace(std::pair(sprite, number), Frame{cut_out(sprite, number)});
  }
}

// The file may have changed since it was checked. Then the game goes on without the picture.
Cutout Textures::cut_out(Sprite sprite, int number) {
  // The empty cutout is stored like any other, so find_or_load still finds an entry.
  if (left_out_.contains(sprite)) return {};
  try {
    Sheet& sheet = open_sheets_.try_emplace(sprite, sprites_[sprite]).first->second;
    // The surface lies in the sheet's own strip, so the sheet may be erased only after this.
    Cutout cutout(*sheet.read(number));
    if (sprites_[sprite].frames == 1) open_sheets_.erase(sprite);
    return cutout;
  } catch (const AssetError& error) {
    report(error.what());
    left_out_.insert(sprite);
    open_sheets_.erase(sprite);
    return {};
  }
}

void Textures::load_all(Sprite sprite) {
  // An open sheet may have passed frames that are missing, so reading starts afresh; load skips
  // those already held.
  open_sheets_.erase(sprite);
  for (int number = 0; number < sprites_[sprite].frames; ++number) load(sprite, number);
  open_sheets_.erase(sprite);
}

}  // namespace brinco::sdl
