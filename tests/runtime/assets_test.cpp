/*
 * Spoils files of a valid asset folder and checks that each is refused with a single line that
 * starts with its path. The helpers turn a load into a string, the error's text or "no fault",
 * which the matchers then judge. Most tests run a table of cases, each on a fresh folder, so that
 * one case's damage cannot hide the next one's. Values just inside a limit are tried too, and the
 * last tests check where placed objects end up and that a room's fingerprint follows its content.
 */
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

// The try covers the whole function, so an AssetError from the constructor becomes the result. An
// exception of another type passes through and fails the test.
std::string fault_of(const AssetFolder& folder) try {
  const Assets assets(catalogue(), folder.path());
  return "no fault";
} catch (const AssetError& error) {
  return error.what();
}

// An empty `fault` is part of every text, so then only the path and the single line are checked.
auto one_line_about(const std::filesystem::path& file, const std::string& fault) {
  return AllOf(StartsWith(file.string() + ": "), HasSubstr(fault), Not(HasSubstr("\n")));
}

// The file is taken if there is no fault to expect.
testing::Matcher<std::string> taken_or(const std::filesystem::path& file,
                                       const std::string& fault) {
  if (fault.empty()) return "no fault";
  return one_line_about(file, fault);
}

// Goes straight to inspect_sound(), so that the same file can be tried both as an effect and as a
// song.
std::string fault_of_sound(const AssetFolder& folder, bool song) try {
  inspect_sound(folder.path() / "sounds", {"thud", song});
  return "no fault";
} catch (const AssetError& error) {
  return error.what();
}

std::string map_of_objects(const std::string& objects) {
  return map_with("<objectgroup>" + objects + "</objectgroup>");
}

// Far larger than any file of any kind may be: one that were read, even in pieces, would take
// minutes. It is sparse, so that it takes no time to make.
constexpr std::uintmax_t kOversize = std::uintmax_t{100} << 30U;  // bytes

TEST(Assets, NameTheFileThatIsMissingCutShortOrOversize) {
  for (const char* name : {"rooms/yard.tmx", "rooms/kinds.tsx", "sprites/sprites.json",
                           "sprites/all/box.png", "sounds/thud.ogg"}) {
    const AssetFolder folder;
    const std::filesystem::path file = folder.path() / name;
    // The list is built before the loop runs, so the first size is half of the intact file. The
    // same file is then emptied, blown up and removed in turn.
    for (const std::uintmax_t size : {file_size(file) / 2, std::uintmax_t{0}}) {
      resize_file(file, size);
      EXPECT_THAT(fault_of(folder), one_line_about(file, "")) << "cut to " << size << " bytes";
    }
    resize_file(file, kOversize);
    EXPECT_THAT(fault_of(folder), one_line_about(file, "too large"));
    remove(file);
    EXPECT_THAT(fault_of(folder), one_line_about(file, "cannot be"));
  }
}

std::string repeated(int times, const std::function<std::string(int)>& text) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text(i);
  return all;
}

std::string tile_layer(int depth) {
  return R"(<objectgroup><properties><property name="depth" value=")" + std::to_string(depth) +
         R"("/></properties></objectgroup>)";
}

TEST(Assets, SayWhatIsWrongWithAFile) {
  const std::string map = "rooms/hall.tmx";
  const std::string table = "sprites/sprites.json";
  const std::string tiles = tile_layer(5);
  const auto times = [](int count, const std::string& text) {
    return repeated(count, [&](int) { return text; });
  };
  // One row more than the 8192 allowed, named 0 to 8192 so that no two share a name.
  const std::string sprite_rows = repeated(8193, [](int i) {
    return (i == 0 ? "\"" : ", \"") + std::to_string(i) +
           R"(": {"size": [0, 0], "origin": [0, 0]})";
  });
  // Counts go just over a limit. tile_layer() gets the index, so the 65 layers have depths 0 to 64
  // and no two clash. The map has a tile set already, so 16 more make 17. The 16 nested elements
  // stand inside map and objectgroup, 18 deep. A sheet of 60 x 20 holds 3 of the box's 4 frames.
  // The kind with a line feed in its name tests that the message stays on one line.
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
      {map, map_with(repeated(65, tile_layer)), "has more than 64 scenery layers"},
      {map, map_with(times(16, R"(<tileset firstgid="9" source="kinds.tsx"/>)")), "16 tile sets"},
      {map, map_of_objects(times(100'001, "<object/>")), "has more than 100000 objects"},
      {map, map_of_objects(times(16, "<a>") + times(16, "</a>")), "nests elements deeper than 16"},
      {map, map_with(R"(<imagelayer><image source="sky.png"/></imagelayer>)"), "\"sky.png\""},
      {table, "{}", "has no sprite none"},
      {table, R"({"all": {"box": {"origin": [0, 0]}}})", "size"},
      {table, R"({"all": {"box": {"size": [9, 9], "origin": [0, 0], "density": 0}}})", "no frame"},
      {table, times(17, "[") + times(17, "]"), "nests deeper than 16 levels"},
      {table, R"({"all": {)" + sprite_rows + "}}", "has more than 8192 sprites"},
      {"sprites/all/box.png", png_of_size(60, 20), "too small"},
      {"sprites/all/box.png", png_claiming(1'000'000, 1'000'000), "larger than any sheet"},
      {"sprites/all/box.png", png_claiming(4000, 4000), "larger than its frames need"},
      {"sounds/thud.ogg", std::string(100, 'x'), "not an Ogg Vorbis"},
  };
  for (const auto& [file, bytes, fault] : cases) {
    SCOPED_TRACE(fault);
    const AssetFolder folder;
    // Replaces the good file of that name; the others stay valid, so the fault has to come from
    // this one.
    folder.write(file, bytes);
    EXPECT_THAT(fault_of(folder), one_line_about(folder.path() / file, fault));
  }
}

// Each row changes a number of the box's row in the table.
TEST(Assets, RefuseASpriteNumberThatNoSheetCouldHold) {
  const struct {
    std::string from, to;
  } cases[] = {
      {R"("frames": 4)", R"("frames": 2000000000)"},
      {R"("frames": 4)", R"("frames": 1e10)"},
      {R"("frames": 4)", R"("frames": -1)"},
      {R"("frames": 4)", R"("frames": 0.5)"},
      {R"("density": 1)", R"("density": 1e300)"},
      {R"("density": 1)", R"("density": -1)"},
      {R"("size": [20, 20])", R"("size": [1e300, 20])"},
      {R"("origin": [10, 10])", R"("origin": [10, -1e300])"},
  };
  const std::string table = "sprites/sprites.json";
  for (const auto& [from, to] : cases) {
    SCOPED_TRACE(to);
    const AssetFolder folder;
    std::string text = read_file(folder.path() / table).value();
    // The box's row is the first to hold each of these texts. If one were gone from the table,
    // replace() would throw at npos instead of letting an unchanged table be tested.
    text.replace(text.find(from), from.size(), to);
    folder.write(table, text);
    // Larger than any sheet may be, but every row is read before any sheet is checked.
    folder.write("sprites/all/box.png", png_claiming(40'000, 20'000'000));
    // The text between the first two quotes: "frames": 4 gives frames, and the message must then
    // speak of box's frames.
    const std::string key = from.substr(1, from.find('"', 1) - 1);
    EXPECT_THAT(fault_of(folder), one_line_about(folder.path() / table, "box's " + key));
  }
}

TEST(Assets, TakeASheetWithLessThanAFrameToSpareAtItsRightAndBottom) {
  const SpriteInfo box{.frames = 4, .frame_width = 20, .frame_height = 20};
  // A sheet must hold the 4 frames without a whole row or column to spare. 59 x 59 has 2 x 2
  // frames and 19 px over each way. 60 x 40 has 3 columns, which still need both rows, but 60 x 60
  // adds an empty third row and 100 x 20 a fifth column. 40 x 39 has a single row of 2.
  const struct {
    std::int64_t width, height;
    bool fits;
  } cases[] = {
      {40, 40, true},  {80, 20, true},   {20, 80, true},  {60, 40, true},
      {59, 59, true},  {19, 80, false},  {40, 39, false}, {40, 60, false},
      {60, 60, false}, {100, 20, false}, {0, 0, false},
  };
  for (const auto& [width, height, fits] : cases) {
    EXPECT_EQ(box.sheet_fault(width, height) == nullptr, fits) << width << " x " << height;
  }
}

// A picture of many pixels, saved so that it barely compresses, makes a large file.
TEST(Assets, TakeAPictureOfAnySizeThatASheetMayHave) {
  constexpr std::size_t kOnceTooLarge = std::size_t{16} << 20U;  // bytes
  const AssetFolder folder;
  const std::string table = "sprites/sprites.json";
  std::string text = read_file(folder.path() / table).value();
  const std::string density = R"("density": 1)";  // the box's, whose frames are then 800 x 800
  // Frames of 20 * 40 = 800 px, laid out 2 by 2, fill 1600 x 1600.
  text.replace(text.find(density), density.size(), R"("density": 40)");
  folder.write(table, text);
  const std::string picture = png_stored(1600, 1600);
  // The pixels alone take 1600 * 12801 = 20481600 bytes, above the limit of 16777216. With a
  // smaller file the test would prove nothing.
  ASSERT_GT(picture.size(), kOnceTooLarge);
  folder.write("sprites/all/box.png", picture);
  EXPECT_EQ(fault_of(folder), "no fault");
}

TEST(Assets, FindDamageAnywhereInAPictureOrASound) {
  const std::string picture = "sprites/all/box.png";
  const std::string sound = "sounds/thud.ogg";
  using Spoil = std::function<void(std::string&)>;
  const auto flip_at = [](double fraction) -> Spoil {
    // 0 picks the first byte and 1 the last. The fraction is captured by value, as the lambda runs
    // after flip_at() has returned.
    return [=](std::string& bytes) { bytes.at(std::size_t(fraction * (bytes.size() - 1))) ^= 1; };
  };
  const Spoil append = [](std::string& bytes) { bytes += 'x'; };
  const auto remove_page = [](int number) -> Spoil {
    return [=](std::string& bytes) {
      // `number` counts from 0 but the messages from 1: with page 2 gone, its successor comes
      // third and is reported as page 3.
      const std::size_t start = ogg_page_start(bytes, number);
      bytes.erase(start, ogg_page_size(std::string_view(bytes).substr(start)));
    };
  };
  // A page of a stream with another serial number, whose CRC holds.
  const auto move_page = [](int number) -> Spoil {
    return [=](std::string& bytes) {
      const std::size_t start = ogg_page_start(bytes, number);
      bytes[start + kOggSerialAt] ^= 1;
      // With the CRC valid again, the serial number is the only fault left to find.
      seal_ogg_page(bytes, start);
    };
  };
  // Cutting at the last "OggS" leaves whole pages with valid CRCs, so that only the missing end
  // can give the cut away.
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
      {sound, remove_page(2), "is damaged at page 3, after a gap"},
      {sound, move_page(2), "is damaged at page 3, of another stream"},
      {sound, [](std::string& bytes) { bytes.resize(bytes.rfind("OggS")); }, "is cut short"},
  };
  for (const auto& [file, spoil, fault] : cases) {
    SCOPED_TRACE(fault);
    const AssetFolder folder;
    std::string bytes = read_file(folder.path() / file).value();
    spoil(bytes);
    folder.write(file, bytes);
    EXPECT_THAT(fault_of(folder), one_line_about(folder.path() / file, fault));
  }
}

// An effect is decoded whole, and a song streamed; the mixer converts either to its own rate.
TEST(Assets, RefuseAnEffectTooLongOrASoundOfAnOddRateBeforeDecodingIt) {
  // sound_claiming() changes the last page, here the sixth, whose position then falls below that
  // of the fifth.
  const std::string goes_back = "is damaged at page 6, whose position goes back";
  const auto odd_rate = [](int rate) {
    return "has a rate of " + std::to_string(rate) + " Hz, outside the 8000 to 192000 Hz";
  };
  // The limits include their own values: 30 s, 8000 Hz and 192000 Hz are taken. The 5 MiB of zeros
  // make an effect too large, while a song is read as far as its last page. The pages of
  // sound_of_packets() claim no time, so the packets themselves must be counted: 11000 * 1024
  // samples at 44100 a second are about 255 s, over the 240.
  const struct {
    std::string bytes, effect_fault, song_fault;  // no fault: taken
  } cases[] = {
      {sound_claiming(30), "", ""},
      {sound_claiming(30.1), "lasts longer than the 30 s", ""},
      {sound_claiming(30 * 60), "lasts longer than the 30 s", ""},
      {sound_claiming(0.5), goes_back, goes_back},
      {sound_claiming(-1), goes_back, goes_back},
      {sound_claiming(1) + std::string(std::size_t{5} << 20U, '\0'), "too large", "goes on after"},
      {sound_of_packets(10'000), "", ""},  // each packet is of 1024 samples at most: 232 s
      {sound_of_packets(11'000), "holds packets for more than 240 s of sound", ""},
      {sound_at_rate(7'999), odd_rate(7'999), odd_rate(7'999)},
      {sound_at_rate(8'000), "", ""},
      {sound_at_rate(192'000), "", ""},
      {sound_at_rate(192'001), odd_rate(192'001), odd_rate(192'001)},
      {sound_at_rate(1), odd_rate(1), odd_rate(1)},
  };
  for (std::size_t row = 0; row < std::size(cases); ++row) {
    SCOPED_TRACE("row " + std::to_string(row));
    const auto& [bytes, effect_fault, song_fault] = cases[row];
    const AssetFolder folder;
    folder.write("sounds/thud.ogg", bytes);
    const std::filesystem::path file = folder.path() / "sounds/thud.ogg";
    EXPECT_THAT(fault_of_sound(folder, false), taken_or(file, effect_fault)) << "as an effect";
    EXPECT_THAT(fault_of_sound(folder, true), taken_or(file, song_fault)) << "as a song";
  }
}

TEST(Assets, PlaceAnInstanceWhereTiledShowsItsPicture) {
  // The top bit is Tiled's flag for a picture mirrored left to right; the rest is gid 1, the wall.
  constexpr std::uint32_t kFlippedWall = 0x80000001;
  // The box is 20 x 20 with its origin in the middle, so 100 x 50 scales it by 5 and 2.5 and puts
  // it at 300 + 50, 200 + 25. Tiled turns an object about its top left corner: at 90 degrees the
  // middle goes from 50 right and 25 down to 25 left and 50 down, at 275, 250. The wall's origin
  // is its left edge, which mirroring moves to the right one, at 400.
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
    // Contained, not equal: the shape may be a little smaller than the picture.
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
    // insert() reports false for a value already there, which would mean two edits with one
    // fingerprint.
    EXPECT_TRUE(seen.insert(fingerprint(edit)).second) << edit;
    // Loading the same text again must give the same number, or a random one would pass the check
    // above.
    EXPECT_TRUE(seen.contains(fingerprint(edit))) << edit;
  }
}

}  // namespace
}  // namespace brinco::tiny
