#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "runtime/geometry.h"

namespace brinco::sdl {

// SDL has refused something. The text is one line, and ends with SDL's reason.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& what) : std::runtime_error(what + ": " + SDL_GetError()) {}
};

template <auto release>
struct Releaser {
  void operator()(auto* resource) const { release(resource); }
};
template <class Resource, auto release>
using Handle = std::unique_ptr<Resource, Releaser<release>>;

using SurfaceHandle = Handle<SDL_Surface, SDL_FreeSurface>;
using TextureHandle = Handle<SDL_Texture, SDL_DestroyTexture>;
using RendererHandle = Handle<SDL_Renderer, SDL_DestroyRenderer>;
using WindowHandle = Handle<SDL_Window, SDL_DestroyWindow>;

// Passes on what SDL has made, or throws `failure` if it has made nothing.
template <class Resource>
Resource* made(Resource* resource, const char* failure) {
  if (resource == nullptr) throw Error(failure);
  return resource;
}

// A stream over bytes in memory, which must outlive it. Asset files are far below 2 GiB.
inline SDL_RWops* from_memory(const std::string& bytes) {
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

constexpr Vec2 vector_of(int x, int y) { return {static_cast<double>(x), static_cast<double>(y)}; }

// Each edge goes to the nearest whole number, so that rectangles that abut still do.
inline SDL_Rect rounded(const Rect& rect) {
  const auto whole = [](double value) {
    return static_cast<int>(std::floor(value + 0.5 + kTolerance));
  };
  return {whole(rect.left), whole(rect.top), whole(rect.right) - whole(rect.left),
          whole(rect.bottom) - whole(rect.top)};
}

// Keeps one of SDL's subsystems running.
class Subsystem {
 public:
  Subsystem(Uint32 flag, const char* failure) : flag_(flag) {
    if (SDL_InitSubSystem(flag) != 0) throw Error(failure);
  }
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;
  ~Subsystem() { SDL_QuitSubSystem(flag_); }

 private:
  Uint32 flag_;
};

}  // namespace brinco::sdl
