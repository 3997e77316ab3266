// One copy of the game at a time on each folder that it saves into.

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "core/context.h"
#include "runtime/files.h"
#include "runtime/sdl/browser.h"
#include "tests/support/folders.h"
#include "tests/support/reports.h"
#include "tests/support/rig.h"

namespace brinco {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::UnorderedElementsAreArray;

constexpr const char* kDraft = "data.ini.0123456789abcdef.new";
constexpr const char* kLock = ".brinco.lock";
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

// What a copy that takes the folder and holds it says on the way.
std::string said_by_a_copy_that_holds(const fs::path& saves) {
  return reported_by([&] {
    const OtherCopy copy(saves);
    EXPECT_TRUE(copy.holding());
  });
}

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
  EXPECT_THAT(names_in(saves.path()), UnorderedElementsAreArray({kLock, kDraft}));

  first.kill_it();
  EXPECT_NO_THROW(claim_save_folder(saves.path()));
  EXPECT_THAT(names_in(saves.path()), testing::ElementsAre(kLock));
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
  EXPECT_THAT(names_in(synced), UnorderedElementsAreArray({kLock, "profile.0123456789abcdef.new"}));
  EXPECT_THAT(names_in(root.path() / "second"),
              UnorderedElementsAreArray({kLock, "data.ini", kDraft}));
}

// A folder that its owner may write and enter but not list, as with mode 333, is held all the same.
TEST(SaveFolder, AFolderThatCannotBeReadIsHeldAllTheSame) {
  const TemporaryFolder saves;
  const FolderModes unlisted(saves.path(), fs::perms{0333});
  OtherCopy first(saves.path());
  ASSERT_TRUE(first.holding());
  EXPECT_THAT(refusal_of(saves.path()), HasSubstr("another copy of the game is using"));
}

// In a folder that two users may write, the lock file is the first one's, whom the second cannot
// write; or the owner made it read-only. It excludes all the same.
TEST(SaveFolder, ALockFileThatThisUserCannotWriteStillExcludes) {
  const TemporaryFolder saves;
  std::ofstream(saves.path() / kLock).close();
  permissions(saves.path() / kLock, fs::perms{0444});
  std::optional<OtherCopy> first(saves.path());
  ASSERT_TRUE(first->holding());
  const FolderModes shared(saves.path(), fs::perms::all);
  EXPECT_THAT(refusal_of(saves.path()), HasSubstr("another copy of the game is using"));

  first.reset();
  std::ofstream(saves.path() / kDraft) << "left by a kill";
  EXPECT_EQ(said_by_a_copy_that_holds(saves.path()), "");
  EXPECT_THAT(names_in(saves.path()), testing::ElementsAre(kLock));
}

// Another program may lock a file of a common name in a folder that a link leads to.
TEST(SaveFolder, AnotherProgramsLockOfACommonNameIsNoneOfTheGames) {
  const TemporaryFolder saves;
  OtherCopy game(saves.path());
  ASSERT_TRUE(game.holding());
  const int other = open((saves.path() / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  EXPECT_EQ(flock(other, LOCK_EX | LOCK_NB), 0) << "the game holds another program's lock";
  close(other);
}

// A lock file that is no regular file, or a link even to one, is never locked: the folder is not
// held, so the drafts in it are kept, for all that the copy could hold elsewhere.
TEST(SaveFolder, AFolderWhoseLockFileIsNoFileIsNotHeldNorSwept) {
  const TemporaryFolder root;
  const fs::path saves = root.path() / "saves";
  const fs::path synced = root.path() / "synced";
  const std::pair<const char*, std::function<void(const fs::path&)>> kinds[] = {
      {"a link to a file",
       [&](const fs::path& lock) { create_symlink(root.path() / "a file", lock); }},
      {"a pipe", [](const fs::path& lock) { ASSERT_EQ(mkfifo(lock.c_str(), 0600), 0); }},
      {"a folder", [](const fs::path& lock) { create_directory(lock); }},
  };
  const std::pair<const char*, fs::path> places[] = {{"its own", saves}, {"its link's", synced}};
  std::ofstream(root.path() / "a file").close();
  for (const auto& [kind, make] : kinds) {
    for (const auto& [place, unheld] : places) {
      SCOPED_TRACE(std::string(kind) + " in " + place + " folder");
      for (const fs::path& folder : {saves, synced}) {
        remove_all(folder);
        create_directory(folder);
      }
      create_symlink("../synced/profile", saves / "data.ini");
      make(unheld / kLock);
      std::ofstream(saves / kDraft) << "left by a kill";
      std::ofstream(synced / "profile.0123456789abcdef.new") << "left by a kill";

      const std::string said = said_by_a_copy_that_holds(saves);
      EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
      EXPECT_THAT(said, HasSubstr(unheld.string() + ": cannot be locked: "));
      EXPECT_THAT(said, HasSubstr("another copy of the game may be using it too"));
      const bool own = unheld == saves;
      EXPECT_EQ(exists(saves / kDraft), own);
      EXPECT_EQ(exists(synced / "profile.0123456789abcdef.new"), !own);
    }
  }
}

// A folder reached through a link, and by its own name through a save's link, is one folder.
TEST(SaveFolder, TwoNamesOfOneFolderAreHeldOnce) {
  const TemporaryFolder root;
  create_directory(root.path() / "saves");
  create_directory_symlink("saves", root.path() / "named");
  create_symlink(root.path() / "saves" / "checkpoint", root.path() / "saves" / "practica");
  EXPECT_EQ(reported_by([&] { EXPECT_EQ(refusal_of(root.path() / "named"), ""); }), "");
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
  left.emplace_back(kLock);
  EXPECT_THAT(names_in(saves.path()), UnorderedElementsAreArray(left));
  EXPECT_THAT(names_in(elsewhere), UnorderedElementsAreArray({kLock, "profile", kDraft}));
  EXPECT_THAT(names_in(linked_folder), testing::ElementsAre(".0123456789abcdef.new"));
}

}  // namespace
}  // namespace brinco
