#pragma once

#include <array>

#include "runtime/archive.h"
#include "runtime/services.h"
#include "runtime/view.h"

namespace brinco {

enum class Direction { right, left };
enum class Flight { normal, rising, straight };  // the last two while a hold orb carries the player
enum class RoomType { level = 1, menu = 2 };

constexpr CodeRange<Direction> code_range(Direction) { return {Direction::right, Direction::left}; }
constexpr CodeRange<Flight> code_range(Flight) { return {Flight::normal, Flight::straight}; }
constexpr CodeRange<RoomType> code_range(RoomType) { return {RoomType::level, RoomType::menu}; }

// What outlives one instance. A room change keeps all of it.
struct State {
  // How many there are of what the numbers below count from 1.
  static constexpr int kCards = 7;
  static constexpr int kModeCodes = 9;  // a teleport brings back player 1 to 8, or 9 the cube
  static constexpr int kZoomSteps = 4;
  static constexpr int kThemes = 12;
  static constexpr int kIconTabs = 5;
  static constexpr int kCubePages = 6;
  static constexpr int kPictures = 9;  // in the gallery

  static constexpr double kTopSpeedLevel = 5;
  static constexpr int kFirstAdDeath = 9;  // deaths before the first advertisement

  // The run of a level.
  double velocidad = 0;  // speed level: 0, 0.25, 0.5, or 1 to 5
  Direction dimension = Direction::right;
  int gravedad = 1;  // 1: the floor is below; -1: above
  struct {
    Flight flight = Flight::normal;
    bool landed = false;  // false while the spider drops
  } modo;
  double xang = 0;             // the angle of the player's icon
  double teni = 0;             // the size of the player's icon
  bool flip = false;           // the picture is to be mirrored
  double xxx = 1;              // the picture's width factor on its way there, 1 to -1
  std::array<int, 2> telep{};  // the mode codes that teleports A and B bring back
  int zoom = 0;                // the zoom step to ease toward, 1 to 4; 0 keeps the zoom
  double angle = 0;            // of the view
  int rotacion = 0;            // the view turns: 1, -1, or 0 for not at all
  bool libreview = true;       // the camera follows sideways
  bool librevuelo = false;     // the camera follows every mode up and down, not only cubes
  bool vuela = false;          // the robot is rising

  // The visit to a level.
  RoomType juego = RoomType::menu;
  bool ya = false;  // the level has started since the last menu
  bool pause = false;
  bool practixd = false;  // practice mode
  int muspace = 0;        // the level being played
  int pasado = 1;         // the level whose card the level selection centres
  int admob = 0;          // deaths counted toward an advertisement
  int frapsxd = 60;       // frames a second, always
  int cuadros = 60;       // the same

  // The menus.
  bool mensajes = false;             // the opening transition is playing
  std::array<bool, 5> posiciones{};  // 0: a panel is sliding; 1 to 3: that panel is out
  int selection = 1;                 // the icon selection's tab
  int sprites = 1;                   // its page
  int ganadores = 1;                 // the gallery's picture

  // What the mini-game's aura was last fed with. Only tools read it.
  struct {
    double x = 0, y = 0;
    int first_colour = 0, last_colour = 0;  // blue-green-red
    double scale = 0;
    int life = 0, depth = 0;
    bool additive = false;
  } aura;

  // The profile, with its defaults. Values are kept as the file gives them, known or not.
  double sonido = 0;                        // 1: sound off
  double pobre = 0;                         // 1: low detail
  double particulitas = 1;                  // 1: particles on
  double fantasy = 1;                       // 1: hide the fantasy decorations
  double zarn = 0;                          // 1: hide the family-style decorations
  double rtx = 1;                           // 1: hide the lasers and glows
  std::array<double, kCards + 1> winner{};  // 1: that level has been completed
  double cubosnew = 1;                      // the chosen cube; 1000 to 5000 are the special ones
  double navesnew = 1;                      // ship
  double ufosnew = 1;
  double ballsnew = 1;
  double wavesnew = 1;
  std::array<double, 3> color{0, 4, 22};  // 0: the run's theme colour; 1, 2: the effect colours
  // These ten only pass through the profile.
  double robotico = 1, spidersxd = 0, swingsxd = 0, ufitocx = 0, wavexd = 0;
  double cuadrado = 4, navesp = 0, voider = 0, bolitag = 0, deathxd = 1;

  // 1 running rightward, -1 leftward.
  int forward() const { return dimension == Direction::right ? 1 : -1; }

  bool low_detail() const { return pobre == 1; }
  bool full_detail() const { return pobre == 0 || pobre == 2; }
  bool particles_on() const { return particulitas == 1; }
  bool particles_off() const { return particulitas == 0; }
  bool sound_on() const { return sonido == 0; }
  bool sound_off() const { return sonido == 1; }

  // The profile's values are not bounded: a load keeps those of the running game. Nor is the aura,
  // which nothing but tools reads.
  template <class Archive>
  void serialize(Archive& archive) {
    archive(bounded(CEREAL_NVP(velocidad), 0.0, kTopSpeedLevel), CEREAL_NVP(dimension),
            CEREAL_NVP(gravedad), cereal::make_nvp("modo[0]", modo.flight),
            cereal::make_nvp("modo[1]", modo.landed), CEREAL_NVP(xang), CEREAL_NVP(teni),
            CEREAL_NVP(flip), bounded(CEREAL_NVP(xxx), -View::kMostMirror, View::kMostMirror),
            bounded(CEREAL_NVP(telep), 0, kModeCodes), bounded(CEREAL_NVP(zoom), 0, kZoomSteps),
            CEREAL_NVP(angle), bounded(CEREAL_NVP(rotacion), -1, 1), CEREAL_NVP(libreview),
            CEREAL_NVP(librevuelo), CEREAL_NVP(vuela));
    archive(CEREAL_NVP(juego), CEREAL_NVP(ya), CEREAL_NVP(pause), CEREAL_NVP(practixd),
            bounded(CEREAL_NVP(muspace), 0, kCards), bounded(CEREAL_NVP(pasado), 1, kCards),
            bounded(CEREAL_NVP(admob), 0, kFirstAdDeath - 1),
            bounded(CEREAL_NVP(frapsxd), kFramesPerSecond, kFramesPerSecond),
            bounded(CEREAL_NVP(cuadros), kFramesPerSecond, kFramesPerSecond));
    archive(
        CEREAL_NVP(mensajes), CEREAL_NVP(posiciones), bounded(CEREAL_NVP(selection), 1, kIconTabs),
        bounded(CEREAL_NVP(sprites), 1, kCubePages), bounded(CEREAL_NVP(ganadores), 1, kPictures));
    archive(cereal::make_nvp("pFX_XXp_Magical01", aura.x),
            cereal::make_nvp("pFX_YYp_Magical01", aura.y),
            cereal::make_nvp("pFX_Color1_Magical01", aura.first_colour),
            cereal::make_nvp("pFX_Color2_Magical01", aura.last_colour),
            cereal::make_nvp("pFX_Scale_Magical01", aura.scale),
            cereal::make_nvp("pFX_Life_Magical01", aura.life),
            cereal::make_nvp("pFX_Depth_Magical01", aura.depth),
            cereal::make_nvp("pFX_Blend_Magical01", aura.additive));
    archive(CEREAL_NVP(sonido), CEREAL_NVP(pobre), CEREAL_NVP(particulitas), CEREAL_NVP(fantasy),
            CEREAL_NVP(zarn), CEREAL_NVP(rtx), CEREAL_NVP(winner), CEREAL_NVP(cubosnew),
            CEREAL_NVP(navesnew), CEREAL_NVP(ufosnew), CEREAL_NVP(ballsnew), CEREAL_NVP(wavesnew),
            bounded(cereal::make_nvp("color[0]", color[0]), 0.0, double{kThemes}),
            cereal::make_nvp("color[1]", color[1]), cereal::make_nvp("color[2]", color[2]),
            CEREAL_NVP(robotico), CEREAL_NVP(spidersxd), CEREAL_NVP(swingsxd), CEREAL_NVP(ufitocx),
            CEREAL_NVP(wavexd), CEREAL_NVP(cuadrado), CEREAL_NVP(navesp), CEREAL_NVP(voider),
            CEREAL_NVP(bolitag), CEREAL_NVP(deathxd));
  }
};

// Whether a real is one of the whole numbers from `first` to `last`.
inline bool is_one_of(double value, int first, int last) {
  return value >= first && value <= last && value == std::floor(value);
}

}  // namespace brinco
