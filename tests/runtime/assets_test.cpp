#include <functional>
#include <set>

#include "runtime/files.h"
#include "runtime/report.h"
#include "tests/runtime/sandbox.h"

namespace brinco::tiny {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

std::string fault_of(const AssetFolder& folder) try {
  const Assets assets(catalogue(), folder.path());
  return "no fault";
} catch (const AssetError& error) {
  return error.what();
}

auto one_line_about(const std::filesystem::path& file, const std::string& fault) {
  return AllOf(StartsWith(file.string() + ": "), HasSubstr(fault), Not(HasSubstr("\n")));
}

std::string map_of_objects(const std::string& objects) {
  return map_with("<objectgroup>" + objects + "</objectgroup>");
}

TEST(Assets, NameTheFileThatIsMissingOrCutShort) {
  for (const char* name : {"rooms/yard.tmx", "rooms/kinds.tsx", "sprites/sprites.json",
                           "sprites/all/box.png", "sounds/thud.ogg"}) {
    const AssetFolder folder;
    const std::filesystem::path file = folder.path() / name;
    for (const std::uintmax_t size : {file_size(file) / 2, std::uintmax_t{0}}) {
      resize_file(file, size);
      EXPECT_THAT(fault_of(folder), one_line_about(file, "")) << "cut to " << size << " bytes";
    }
    remove(file);
    EXPECT_THAT(fault_of(folder), one_line_about(file, "cannot be"));
  }
}

TEST(Assets, SayWhatIsWrongWithAFile) {
  const std::string map = "rooms/hall.tmx";
  const std::string table = "sprites/sprites.json";
  const std::string tiles =
      R"(<objectgroup><properties><property name="depth" value="5"/></properties></objectgroup>)";
  const struct {
    std::string file, bytes, fault;
  } cases[] = {
      {map, "<tileset/>", "is no Tiled map"},
      {map, R"(<map width="0" height="1" tilewidth="1" tileheight="1"/>)", "no usable size"},
      {map, map_of_objects(R"(<object type="yeti" x="0" y="0"/>)"), "unknown kind \"yeti\""},
      {map, map_of_objects(R"(<object type="a&#10;b" x="0" y="0"/>)"), "unknown kind"},
      {map, map_of_objects(R"(<object type="late" x="nan" y="0"/>)"), "x is \"nan\""},
      {map, map_of_objects(R"(<object type="late" x="0"/>)"), "y is \"\""},
      {map, map_of_objects(R"(<object gid="9" x="0" y="0"/>)"), "the tile 9"},
      {map, map_of_objects(R"(<object x="0" y="0"><polygon points=""/></object>)"), "no length"},
      {map, map_with("<layer/>"), "only object and image layers"},
      {map, map_with(R"(<objectgroup offsetx="50"/>)"), "offset"},
      {map, map_with(R"(<objectgroup tintcolor="#"/>)"), "no colour"},
      {map, map_with(tiles + tiles), "two layers have the depth 5"},
      {map, map_with(R"(<imagelayer><image source="sky.png"/></imagelayer>)"), "\"sky.png\""},
      {table, "{}", "has no sprite none"},
      {table, R"({"all": {"box": {"origin": [0, 0]}}})", "size"},
      {table, R"({"all": {"box": {"size": [9, 9], "origin": [0, 0], "density": 0}}})", "no frame"},
      {"sprites/all/box.png", png_of_size(60, 20), "too small"},
      {"sounds/thud.ogg", std::string(100, 'x'), "not an Ogg Vorbis"},
  };
  for (const auto& [file, bytes, fault] : cases) {
    const AssetFolder folder;
    folder.write(file, bytes);
    EXPECT_THAT(fault_of(folder), one_line_about(folder.path() / file, fault));
  }
}

TEST(Assets, FindDamageAnywhereInAPictureOrASound) {
  const std::string picture = "sprites/all/box.png";
  const std::string sound = "sounds/thud.ogg";
  using Spoil = std::function<void(std::string&)>;
  const auto flip_at = [](double fraction) -> Spoil {
    return [=](std::string& bytes) { bytes.at(std::size_t(fraction * (bytes.size() - 1))) ^= 1; };
  };
  const Spoil append = [](std::string& bytes) { bytes += 'x'; };
  const struct {
    std::string file;
    Spoil spoil;
    std::string fault;
  } cases[] = {
      {picture, flip_at(0.5), "is damaged in the chunk at byte"},
      {picture, flip_at(1), "is damaged in the chunk at byte"},
      {picture, append, "goes on after its end"},
      {sound, flip_at(0.002), "is damaged at page 1"},
      {sound, flip_at(0.75), "is damaged at page"},
      {sound, flip_at(1), "is damaged at page"},
      {sound, append, "goes on after its last page"},
      {sound, [](std::string& bytes) { bytes.resize(bytes.rfind("OggS")); }, "is cut short"},
  };
  for (const auto& [file, spoil, fault] : cases) {
    const AssetFolder folder;
    std::string bytes = read_file(folder.path() / file).value();
    spoil(bytes);
    folder.write(file, bytes);
    EXPECT_THAT(fault_of(folder), one_line_about(folder.path() / file, fault));
  }
}

TEST(Assets, PlaceAnInstanceWhereTiledShowsItsPicture) {
  constexpr std::uint32_t kFlippedWall = 0x80000001;
  const struct {
    std::uint32_t gid;
    int rotation;
    Vec2 position, scale;
    Rect shown;
  } cases[] = {
      {2, 0, {350, 225}, {5, 2.5}, {300, 200, 400, 250}},
      {2, 90, {275, 250}, {5, 2.5}, {250, 200, 300, 300}},
      {kFlippedWall, 0, {400, 200}, {-2, 1}, {300, 200, 400, 250}},
  };
  for (const auto& [gid, rotation, position, scale, shown] : cases) {
    SCOPED_TRACE(testing::Message() << "gid " << gid << ", turned by " << rotation);
    const Sandbox box(R"(<objectgroup><object x="300" y="200" width="100" height="50" gid=")" +
                      std::to_string(gid) + R"(" rotation=")" + std::to_string(rotation) +
                      R"("/></objectgroup>)");
    const Instance& placed = *box.world.first(gid == kFlippedWall ? kWall : kEarly);
    EXPECT_EQ(placed.position, position);
    EXPECT_EQ(placed.scale, scale);
    EXPECT_TRUE(shown.contains(box.world.shape_of(placed).bounds()));
  }
}

TEST(Assets, GiveEveryEditOfARoomAnotherFingerprint) {
  const auto fingerprint = [](const std::string& objects) {
    return Sandbox("<objectgroup>" + objects + "</objectgroup>").assets.fingerprint(kHall);
  };
  const std::string edits[] = {
      "",
      R"(<object type="late" x="1" y="1"/>)",
      R"(<object type="late" x="1" y="2"/>)",
      R"(<object type="wall" x="1" y="2"/>)",
      R"(<object x="0" y="0"><polyline points="0,0 1,1"/></object>)",
      R"(<object x="0" y="0"><polyline points="0,0 1,2"/></object>)",
  };
  std::set<std::uint64_t> seen;
  for (const std::string& edit : edits) {
    EXPECT_TRUE(seen.insert(fingerprint(edit)).second) << edit;
    EXPECT_TRUE(seen.contains(fingerprint(edit))) << edit;
  }
}

}  // namespace
}  // namespace brinco::tiny
