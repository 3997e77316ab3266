// One copy of the game at a time on each folder that it saves into.

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "core/context.h"
#include "runtime/files.h"
#include "runtime/sdl/browser.h"
#include "tests/support/folders.h"
#include "tests/support/rig.h"

namespace brinco {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::UnorderedElementsAreArray;

constexpr const char* kDraft = "data.ini.0123456789abcdef.new";
constexpr int kPatience = 10'000;  // milliseconds for a child to answer

// Another copy of the game, in a child process that claims a save folder and holds what it
// claimed until it is killed, at the latest when this object goes.
class OtherCopy {
 public:
  explicit OtherCopy(const fs::path& saves) {
    std::array<int, 2> ready{};
    if (pipe(ready.data()) != 0) return;
    child_ = fork();
    if (child_ == 0) {
      close(ready[0]);
      try {
        const SaveClaim claim = claim_save_folder(saves);
        if (write(ready[1], "!", 1) == 1) {
          while (true) pause();
        }
      } catch (...) {  // a child never goes on with the parent's tests
      }
      _exit(1);
    }
    close(ready[1]);
    pollfd answer{.fd = ready[0], .events = POLLIN};
    char signal = 0;
    holding_ = poll(&answer, 1, kPatience) == 1 && read(ready[0], &signal, 1) == 1;
    close(ready[0]);
  }
  OtherCopy(const OtherCopy&) = delete;
  OtherCopy& operator=(const OtherCopy&) = delete;
  ~OtherCopy() { kill_it(); }

  bool holding() const { return holding_; }

  void kill_it() {
    if (child_ <= 0) return;
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
    child_ = -1;
  }

 private:
  pid_t child_ = -1;
  bool holding_ = false;
};

std::string refusal_of(const fs::path& saves) {
  try {
    claim_save_folder(saves);
  } catch (const FolderInUse& refusal) {
    return refusal.what();
  }
  return "";
}

TEST(SaveFolder, ASecondCopyIsRefusedAndChangesNothingTillTheFirstIsKilled) {
  const TemporaryFolder saves;
  OtherCopy first(saves.path());
  ASSERT_TRUE(first.holding());
  std::ofstream(saves.path() / kDraft) << "a save in progress";

  EXPECT_THAT(refusal_of(saves.path()),
              HasSubstr(saves.path().string() + ": another copy of the game is using this folder"));
  EXPECT_THAT(names_in(saves.path()), UnorderedElementsAreArray({".lock", kDraft}));

  first.kill_it();
  EXPECT_NO_THROW(claim_save_folder(saves.path()));
  EXPECT_THAT(names_in(saves.path()), testing::ElementsAre(".lock"));
}

// Where two save folders' links lead to one file, whoever holds the one holds the other: the
// second copy neither writes that file nor removes the first one's drafts beside it.
TEST(SaveFolder, FoldersWhoseSavesLeadToOneFileTakeOneCopy) {
  const TemporaryFolder root;
  const fs::path synced = root.path() / "synced";
  for (const char* folder : {"first", "second", "synced"}) create_directory(root.path() / folder);
  for (const char* folder : {"first", "second"}) {
    create_symlink("../synced/profile", root.path() / folder / "data.ini");
  }
  OtherCopy first(root.path() / "first");
  ASSERT_TRUE(first.holding());
  std::ofstream(synced / "profile.0123456789abcdef.new") << "the first copy's save in progress";
  std::ofstream(root.path() / "second" / kDraft) << "left by a kill";

  EXPECT_THAT(refusal_of(root.path() / "second"),
              HasSubstr(synced.string() + ": another copy of the game is using this folder"));
  EXPECT_THAT(names_in(synced),
              UnorderedElementsAreArray({".lock", "profile.0123456789abcdef.new"}));
  EXPECT_THAT(names_in(root.path() / "second"),
              UnorderedElementsAreArray({".lock", "data.ini", kDraft}));
}

// A folder that its owner may write and enter but not list, as with mode 333, is held all the same.
TEST(SaveFolder, AFolderThatCannotBeReadIsHeldAllTheSame) {
  const TemporaryFolder saves;
  with_folder_mode(saves.path(), fs::perms{0333}, [&] {
    OtherCopy first(saves.path());
    ASSERT_TRUE(first.holding());
    EXPECT_THAT(refusal_of(saves.path()), HasSubstr("another copy of the game is using"));
  });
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
    const SaveClaim claim = claim_save_folder(saves.path());
    sdl::Browser(opener).open("https://example.org");
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPatience);
  while (!exists(opened) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  const std::optional<std::string> sleeper = read_file(opened);
  ASSERT_TRUE(sleeper) << "the browser did not start";
  const struct Reaper {
    pid_t pid;
    ~Reaper() {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
  } reaper{std::stoi(*sleeper)};

  EXPECT_NO_THROW(claim_save_folder(saves.path()));
}

TEST(SaveFolder, TheCopyThatTakesItRemovesOnlyTheDraftsOfItsSaves) {
  const TemporaryFolder saves;
  const fs::path elsewhere = saves.path() / "synced";
  const fs::path linked_folder = saves.path() / "hidden";
  create_directory(elsewhere);
  create_directory(linked_folder);
  const std::vector<std::string> kept = {"notes.txt",
                                         "data.ini.new",
                                         "practica.0123.new",
                                         "practica.0123456789ABCDEF.new",
                                         "data.ini.0123456789abcdef.old",
                                         "synced",
                                         "hidden",
                                         "data.ini",
                                         "practica",
                                         "practica.ffffffffffffffff.new.txt"};
  const std::vector<std::string> drafts = {kDraft, "practica.ffffffffffffffff.new"};
  for (const auto& name : kept) std::ofstream(saves.path() / name) << name;
  for (const auto& name : drafts) std::ofstream(saves.path() / name) << name;
  remove(saves.path() / "data.ini");
  create_symlink("synced/profile", saves.path() / "data.ini");
  remove(saves.path() / "practica");
  create_symlink("hidden/", saves.path() / "practica");  // a folder is never saved beside
  for (const std::string name : {"profile", "profile.00000000ffffffff.new", kDraft}) {
    std::ofstream(elsewhere / name) << name;
  }
  std::ofstream(linked_folder / ".0123456789abcdef.new") << "another program's";
  create_symlink("notes.txt", saves.path() / "data.ini.1111111111111111.new");  // none of ours

  const SaveClaim claim = claim_save_folder(saves.path());
  std::vector<std::string> left = kept;
  left.emplace_back("data.ini.1111111111111111.new");
  left.emplace_back(".lock");
  EXPECT_THAT(names_in(saves.path()), UnorderedElementsAreArray(left));
  EXPECT_THAT(names_in(elsewhere), UnorderedElementsAreArray({".lock", "profile", kDraft}));
  EXPECT_THAT(names_in(linked_folder), testing::ElementsAre(".0123456789abcdef.new"));
}

}  // namespace
}  // namespace brinco
