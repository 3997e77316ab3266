/*
 * Turns a draw list into SDL calls. Quads are scaled from game coordinates to the letterboxed
 * picture, clipped to it, and gathered in batch_ for as long as their texture and blend mode stay
 * the same. A change of material, a label, a blit or the end of the list flushes the batch, so
 * that things reach the output in the order of the list. On SDL's software renderer, textured
 * quads are copied as rectangles if upright, and otherwise cut into small pieces.
 */
#include "runtime/sdl/renderer.h"

#include "runtime/input.h"

namespace brinco::sdl {
namespace {

constexpr int kTriangles[2][3] = {{0, 1, 2}, {0, 2, 3}};  // of a quad, by its corners
// px a side; the software renderer's whole numbers overflow on larger textured triangles.
constexpr double kLargestSoftwarePiece = 400;

bool is_software(SDL_Renderer* renderer) {
  // If SDL gives no answer, the zeroed flags stand and the renderer counts as accelerated.
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SDL_Color colour_of(const Quad& quad) {
  // Alpha must lie from 0 to 1 to fit a byte; 0.5 gives 127.5, which rounds to 128.
  const auto alpha = static_cast<Uint8>(std::lround(quad.alpha * SDL_ALPHA_OPAQUE));
  return {quad.colour.red, quad.colour.green, quad.colour.blue, alpha};
}

// Blending is the dearest part of a pixel where there is no graphics processor.
SDL_BlendMode blend_mode_of(const Quad& quad, bool opaque_picture) {
  if (quad.blending == Blending::additive) return SDL_BLENDMODE_ADD;
  // With no transparency in the picture or the quad, a plain copy looks the same as blending.
  return opaque_picture && quad.alpha == 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

SDL_FPoint point_of(Vec2 v) { return {static_cast<float>(v.x), static_cast<float>(v.y)}; }

}  // namespace

Renderer::Renderer(SDL_Renderer* output, const SpriteTable& sprites)
    : output_(output),
      software_(is_software(output)),
      sprites_(sprites),
      textures_(output, sprites),
      lettering_(output) {}

void Renderer::draw(const DrawList& list) {
  int width = 0;
  int height = 0;
  // Asked for every picture, so that a resized window is followed.
  SDL_GetRendererOutputSize(output_, &width, &height);
  const Rect picture = letterbox(vector_of(width, height));
  const SDL_Rect viewport = rounded(picture);
  size_ = picture.size();

  SDL_RenderSetViewport(output_, &viewport);
  SDL_SetRenderDrawColor(output_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  // This ignores the viewport, so the bars beside the picture turn black too.
  SDL_RenderClear(output_);
  for (const auto& item : list) std::visit([this](const auto& each) { draw(each); }, item);
  // Without this the last batch would wait for the next picture.
  flush();
  textures_.end_picture();
  SDL_RenderSetViewport(output_, nullptr);  // or SDL would measure fingers from the viewport
}

void Renderer::draw(const Quad& quad) {
  std::array corners = quad.corners;
  for (Vec2& corner : corners) corner = corner * size_ / kScreenSize;

  // A quad without a sprite counts as one texel with no texture.
  Patch whole = Patch::over(corners, {1, 1});
  Material material{nullptr, blend_mode_of(quad, true)};
  if (quad.sprite != kNoSprite) {
    const SpriteInfo& sprite = sprites_[quad.sprite];
    const Textures::Frame& frame = textures_.frame(quad.sprite, quad.frame);
    // The frame is blank, or its file failed to load.
    if (!frame.texture) return;
    whole = Patch::over(corners, vector_of(sprite.frame_width, sprite.frame_height))
                .cut_to(frame.cutout.part());
    material = {frame.texture.get(), blend_mode_of(quad, frame.cutout.opaque())};
  }
  const std::optional<Patch> shown = whole.clipped_to(Rect::at({}, size_));
  if (!shown) return;

  // flush draws with material_, so the old batch must go out before the new material is set.
  if (material != material_) flush();
  material_ = material;
  if (!software_ || material.texture == nullptr) {
    // The size is that of the whole patch, not of the clipped one, because texture coordinates are
    // fractions of the whole texture.
    add_triangles(*shown, whole.texels.size(), colour_of(quad));
  } else if (shown->upright()) {
    blit(*shown, colour_of(quad));
  } else {
    for (const Patch& piece : shown->split(kLargestSoftwarePiece)) {
      add_triangles(piece, whole.texels.size(), colour_of(quad));
    }
  }
}

void Renderer::draw(const Label& label) {
  // Quads listed before the label must lie under it.
  flush();
  const Vec2 scale = size_ / kScreenSize;
  const Lettering::Line& line = lettering_.line(label.text, label.line_height * scale.y);
  if (!line.texture) return;

  const Vec2 indent{label.align == Align::centre ? -line.size.x / 2 : 0, line.drop};
  const SDL_Rect place = rounded(Rect::at(label.position * scale + indent, line.size));
  // The texture is white, so multiplying by the colour gives that colour, and one kept line serves
  // for all of them.
  SDL_SetTextureColorMod(line.texture.get(), label.colour.red, label.colour.green,
                         label.colour.blue);
  SDL_RenderCopy(output_, line.texture.get(), nullptr, &place);
}

void Renderer::add_triangles(const Patch& patch, Vec2 texture_size, SDL_Color colour) {
  const std::array corners = patch.texels.corners();
  for (const auto& triangle : kTriangles) {
    for (const int i : triangle) {
      // Texel 32 of a texture 64 wide becomes the coordinate 0.5.
      batch_.push_back(
          {point_of(patch.to_output(corners[i])), colour, point_of(corners[i] / texture_size)});
    }
    // Given both at once, the software renderer takes a quarter-turned quad for an upright one.
    if (software_ && !patch.upright()) flush();
  }
}

// The software renderer filters only what it is given as a rectangle, in whole pixels and texels.
void Renderer::blit(const Patch& patch, SDL_Color colour) {
  flush();
  const auto& [left, top, right, bottom] = patch.texels;
  // Rounds outwards, so that texels shown in part are included: 10.2 to 19.5 becomes 10 to 20.
  const SDL_Rect from =
      rounded({std::floor(left), std::floor(top), std::ceil(right), std::ceil(bottom)});
  std::array corners = patch.texels.corners();
  for (Vec2& corner : corners) corner = patch.to_output(corner);
  const SDL_Rect to = rounded(Rect::bounding(corners));
  // The bounding rectangle forgets which way the axes ran, so a mirrored quad needs its flip given
  // apart.
  const int flip = (patch.to_output.x_axis.x < 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE) |
                   (patch.to_output.y_axis.y < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
  if (SDL_RectEmpty(&to) == SDL_TRUE) return;

  SDL_SetTextureBlendMode(material_.texture, material_.blend_mode);
  SDL_SetTextureColorMod(material_.texture, colour.r, colour.g, colour.b);
  SDL_SetTextureAlphaMod(material_.texture, colour.a);
  SDL_RenderCopyEx(output_, material_.texture, &from, &to, 0, nullptr,
                   static_cast<SDL_RendererFlip>(flip));
}

void Renderer::flush() {
  if (batch_.empty()) return;
  if (material_.texture != nullptr) {
    SDL_SetTextureBlendMode(material_.texture, material_.blend_mode);
  } else {
    // Without a texture, SDL takes the blend mode from the renderer instead.
    SDL_SetRenderDrawBlendMode(output_, material_.blend_mode);
  }
  SDL_RenderGeometry(output_, material_.texture, batch_.data(), static_cast<int>(batch_.size()),
                     nullptr, 0);
  // material_ stays as it is, so a quad that flushes between its triangles can go on adding.
  batch_.clear();
}

}  // namespace brinco::sdl
