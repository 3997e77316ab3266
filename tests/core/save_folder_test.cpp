// One copy of the game at a time on a save folder.

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "core/context.h"
#include "runtime/files.h"
#include "runtime/sdl/browser.h"
#include "tests/support/rig.h"

namespace brinco {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::UnorderedElementsAreArray;

constexpr const char* kDraft = "data.ini.0123456789abcdef.new";

std::vector<std::string> names_in(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

// A copy that holds the folder, until it is killed.
pid_t start_copy(const fs::path& folder) {
  std::array<int, 2> ready{};
  if (pipe(ready.data()) != 0) return -1;
  const pid_t copy = fork();
  if (copy == 0) {
    const FolderLock lock = claim_save_folder(folder);
    if (write(ready[1], "!", 1) != 1) _exit(1);
    while (true) pause();
  }
  char signal = 0;
  close(ready[1]);
  if (read(ready[0], &signal, 1) != 1) return -1;
  close(ready[0]);
  return copy;
}

std::string refusal_of(const fs::path& folder) {
  try {
    claim_save_folder(folder);
  } catch (const FolderInUse& refusal) {
    return refusal.what();
  }
  return "";
}

TEST(SaveFolder, ASecondCopyIsRefusedAndChangesNothingTillTheFirstIsKilled) {
  const TemporaryFolder saves;
  const pid_t first = start_copy(saves.path());
  ASSERT_GT(first, 0);
  std::ofstream(saves.path() / kDraft) << "a save in progress";

  EXPECT_THAT(refusal_of(saves.path()),
              HasSubstr(saves.path().string() + ": another copy of the game is using this folder"));
  EXPECT_THAT(names_in(saves.path()), testing::ElementsAre(kDraft));

  kill(first, SIGKILL);
  waitpid(first, nullptr, 0);
  EXPECT_TRUE(claim_save_folder(saves.path()).held());
  EXPECT_THAT(names_in(saves.path()), testing::IsEmpty());
}

// The browser that a link in the menu opens may outlive the game.
TEST(SaveFolder, AProgramThatTheGameStartsDoesNotHoldTheFolder) {
  const TemporaryFolder saves;
  const TemporaryFolder programs;
  const fs::path opener = programs.path() / "opener";
  const fs::path opened = programs.path() / "opened";
  std::ofstream(opener) << "#!/bin/sh\necho $$ > " << opened << ".new\nmv " << opened << ".new "
                        << opened << "\nexec sleep 60\n";
  permissions(opener, fs::perms::owner_all);
  {
    const FolderLock lock = claim_save_folder(saves.path());
    sdl::Browser(opener).open("https://example.org");
  }
  while (!exists(opened)) std::this_thread::sleep_for(std::chrono::milliseconds(1));

  EXPECT_TRUE(claim_save_folder(saves.path()).held());
  const pid_t sleeper = std::stoi(*read_file(opened));
  kill(sleeper, SIGKILL);
  waitpid(sleeper, nullptr, 0);
}

TEST(SaveFolder, TheCopyThatTakesItRemovesOnlyTheDraftsOfItsSaves) {
  const TemporaryFolder saves;
  const fs::path elsewhere = saves.path() / "synced";
  create_directory(elsewhere);
  const std::vector<std::string> kept = {"practica",
                                         "notes.txt",
                                         "data.ini.new",
                                         "practica.0123.new",
                                         "practica.0123456789ABCDEF.new",
                                         "data.ini.0123456789abcdef.old",
                                         "synced",
                                         "data.ini",
                                         "practica.ffffffffffffffff.new.txt"};
  const std::vector<std::string> drafts = {kDraft, "practica.ffffffffffffffff.new"};
  for (const auto& name : kept) std::ofstream(saves.path() / name) << name;
  for (const auto& name : drafts) std::ofstream(saves.path() / name) << name;
  remove(saves.path() / "data.ini");
  create_symlink("synced/profile", saves.path() / "data.ini");
  for (const std::string name : {"profile", "profile.00000000ffffffff.new", kDraft}) {
    std::ofstream(elsewhere / name) << name;
  }
  create_symlink("/dev/null", saves.path() / "data.ini.1111111111111111.new");  // none of ours

  const FolderLock lock = claim_save_folder(saves.path());
  std::vector<std::string> left = kept;
  left.emplace_back("data.ini.1111111111111111.new");
  EXPECT_THAT(names_in(saves.path()), UnorderedElementsAreArray(left));
  EXPECT_THAT(names_in(elsewhere), UnorderedElementsAreArray({"profile", kDraft}));
}

}  // namespace
}  // namespace brinco
