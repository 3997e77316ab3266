/*
 * Feeds script lines to a Driver that works on a real Rig, and checks the JSON answers or the
 * rig's own input. In a script of several lines the earlier ones only prepare, as ask() keeps just
 * the last answer.
 */
#include "tools/drive/driver.h"

#include "tests/support/rig.h"

namespace brinco {
namespace {

class Driving : public testing::Test {
 protected:
  // The answer to the last line.
  Json ask(const std::string& script) {
    std::istringstream lines(script);
    std::optional<std::string> answer;
    // value() throws if the last line gave no answer, as a line with only a comment does.
    for (std::string line; std::getline(lines, line);) answer = driver.execute(line);
    return Json::parse(answer.value());
  }

  Rig rig;
  Driver driver{rig};
};

TEST_F(Driving, RunsAndTellsEachCallOnce) {
  EXPECT_EQ(driver.execute("  # nothing"), std::nullopt);
  const Json state = ask("run 200  # past the splash");
  EXPECT_EQ(state["frame"], 200);
  EXPECT_EQ(state["room"], "MENU_PRINCIPAL");
  EXPECT_EQ(state["sounds"].dump(), R"([{"name":"Menu_SC","looped":true,"paused":false}])");
  EXPECT_EQ(state["calls"].back(), "play Menu_SC");
  // The run's answer has already told the calls, so none are left.
  EXPECT_EQ(ask("state")["calls"], Json::array());
  EXPECT_FALSE(driver.failed());
}

TEST_F(Driving, GlobalsAreNumbersOrArrays) {
  const Json globals =
      ask("set ya[0] 1\nset color[1] 6\nset modo[1] 1\nset xxx -0.5\nstate")["globals"];
  EXPECT_EQ(globals["ya"].dump(), "1");
  // Only the middle element was set; the others keep what the array held before. A global with a
  // single element, such as ya, is told as a bare number.
  EXPECT_EQ(globals["color"].dump(), "[0,6,22]");
  EXPECT_EQ(globals["modo"].dump(), "[0,1]");
  EXPECT_EQ(globals["xxx"], -0.5);
}

TEST_F(Driving, BuildsARoomAndListsIt) {
  const Json blocks =
      ask("clear NIVEL_01 3000 1000\n"
          "place NIVEL_01 O_BLOQUE_SOLIDO 100 200 4 0.5\n"
          "goto NIVEL_01\nrun 1\n"
          "create O_BLOQUE_SOLIDO 7 8\n"
          "list O_BLOQUE_SOLIDO")["instances"];
  ASSERT_EQ(blocks.size(), 2);
  // The block is 50 square, so the scale of 4 by 0.5 gives 100 + 200 = 300 and 200 + 25 = 225.
  EXPECT_EQ(blocks[0]["box"].dump(), "[100,200,300,225]");
  EXPECT_EQ(blocks[0]["sprite"], "block_solid");
  EXPECT_EQ(blocks[1]["x"], 7);
}

TEST_F(Driving, InputReachesTheNextFrame) {
  // Pointer 9 goes down with button 2, the secondary one, and is then moved. The bare "up"
  // releases pointer 0 alone, so pointer 9 is still held in the second frame.
  ask("down 10 20\ndown 30 40 9 2\nmove 50 60 9\nkeydown Backspace\nrun 1\nup\nrun 1");
  const Input& input = rig.game.input;
  EXPECT_TRUE(input.pointers[0].primary.released() && input.pointers[9].secondary.held());
  EXPECT_EQ(input.pointers[9].position, (Vec2{50, 60}));
  EXPECT_TRUE(input.key(Key::backspace).held());
}

TEST_F(Driving, ABadCommandIsRefusedAndChangesNothing) {
  const Json before = ask("state");
  // Covers unknown words, bytes that are not UTF-8, missing and surplus arguments, and numbers
  // that are fractional, not finite or out of range.
  for (const char* line : {"jump",
                           "\xff\xfe",
                           "run",
                           "run -1",
                           "run 1.5",
                           "run 1e30",
                           "run 2x",
                           "run 1 2",
                           "list NOBODY",
                           "goto NOWHERE",
                           "set ya",
                           "set ya 1 1",
                           "set ya[1] 1",
                           "set color[3] 1",
                           "set xxx nan",
                           "set xxx inf",
                           "create O_PISO_01 1e300 0",
                           "clear NIVEL_01 0 10",
                           "place NIVEL_01 O_PISO_01 0 0 2",
                           "down 0 0 10",
                           "down 0 0 0 3",
                           "up -1",
                           "keydown Q",
                           "shot"}) {
    EXPECT_TRUE(ask(line).contains("error")) << line;
  }
  EXPECT_TRUE(driver.failed());
  // The state includes the frame count, so a refused "run" that still ran a frame would show.
  EXPECT_EQ(ask("state"), before);
}

}  // namespace
}  // namespace brinco
