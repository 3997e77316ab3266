// The INI store and the snapshot slot, also on disks that fail them.

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

#include "runtime/files.h"
#include "tests/support/folders.h"
#include "tests/support/reports.h"
#include "tests/support/rig.h"

namespace brinco {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

constexpr double kDefault = -1;

double read(const IniStore& store, const std::string& key) {
  IniStore::Entry entry{key, kDefault};
  store.read({&entry, 1});
  return entry.value;
}

void write(IniStore& store, const std::string& key, double value) {
  store.write(std::array{IniStore::Entry{key, value}});
}

std::ptrdiff_t lines_reported_by(const std::function<void()>& action) {
  return std::ranges::count(reported_by(action), '\n');
}

// Files stop growing in mid-write, as on a full disk.
void while_full(const fs::path&, const std::function<void()>& action) {
  // It is also less than the 1000 bytes of padding in the files that the tests save under this
  // limit, so none of those saves can be completed.
  constexpr rlim_t kRoom = 500;  // bytes: enough for the captured reports
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  // Only the soft limit drops. The hard one stays, as a process without privileges could not raise
  // it again and the restoring call below would fail.
  const rlimit tight{kRoom, before.rlim_max};
  // Writing past the limit raises SIGXFSZ, which by default ends the process. With the signal
  // ignored the write fails with EFBIG instead, and that is the failure under test.
  std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
  action();
  setrlimit(RLIMIT_FSIZE, &before);
}

void while_read_only(const fs::path& folder, const std::function<void()>& action) {
  // Mode 0555 still lets files be read but lets no entry be made, renamed or removed. The object
  // needs its name: an unnamed one would be gone before the action runs.
  const FolderModes read_only(folder, fs::perms{0555});
  action();
}

// A child process does `work` over and over. It is killed after its first go, when `share` of the
// time which that took has passed again.
void kill_while_repeating(const std::function<void()>& work, double share) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    work();
    // Stopping itself is the child's sign that one go is complete. The parent's wait returns on it
    // because of WUNTRACED, so the kill cannot come before whole files exist.
    raise(SIGSTOP);
    while (true) work();
  }
  int status = 0;
  waitpid(child, &status, WUNTRACED);
  ASSERT_TRUE(WIFSTOPPED(status));
  kill(child, SIGCONT);
  // The time since the start is still about that of the first go. If that took 4 ms and the share
  // is 0.5, the child gets some 2 ms more, enough for half of its second go.
  std::this_thread::sleep_for((std::chrono::steady_clock::now() - start) * share);
  kill(child, SIGKILL);
  // Waits for the child's end, so that it can touch no file any more when the caller looks.
  waitpid(child, nullptr, 0);
}

enum class Tint { red, green, blue };
constexpr CodeRange<Tint> code_range(Tint) { return {Tint::red, Tint::blue}; }

// Numbers of each sort that a snapshot bounds.
struct Bounds {
  // The defaults lie within their bounds, so an unedited value reads back and a forged case fails
  // for the field that it edits.
  Tint tint = Tint::green;
  std::array<int, 2> codes{1, 2};
  double factor = 1;

  template <class Archive>
  void serialize(Archive& archive) {
    archive(CEREAL_NVP(tint), bounded(CEREAL_NVP(codes), 1, 3),
            bounded(CEREAL_NVP(factor), 0.5, 2.0));
  }
};

struct Forged {
  Bounds bounds;
  Alarms alarms;

  template <class Archive>
  void serialize(Archive& archive) {
    archive(bounds, alarms);
  }
};

// The fixture's store and slot share one path, so a test uses one or the other on it. Both live as
// long as the test and keep what they could not save; tests therefore build another IniStore or
// SnapshotSlot on the same path to learn what is on the disk.
class Saving : public testing::Test {
 protected:
  void put(const std::string& bytes) const { std::ofstream(file, std::ios::binary) << bytes; }

  const TemporaryFolder folder;
  const fs::path file = folder.path() / "saved";
  IniStore store{file, "mine"};
  SnapshotSlot slot{file};
};

TEST_F(Saving, TheStoreReadsOnlyFiniteNumbers) {
  // Blanks, a plus sign, a carriage return and quotes around a number are accepted, even a quote
  // that is not closed, and so is a comment after it. 1e999 overflows to infinity, so it is turned
  // down like inf, and 3x because of what follows the digit.
  const std::pair<std::string, double> cases[] = {
      {"3", 3},          {" +0.25\r", 0.25},  {"\"2.000000\"", 2}, {"'-7'", -7},
      {"", kDefault},    {"\"", kDefault},    {"3x", kDefault},    {"nan", kDefault},
      {"inf", kDefault}, {"1e999", kDefault}, {"4 ; why", 4},      {"\"5.00", 5},
  };
  for (const auto& [text, value] : cases) {
    // The byte order mark must not hide the first heading, nor may the 9 under the other heading
    // replace the value. One store reads every row, so it has to look at the file afresh each
    // time.
    put("\xef\xbb\xbf[mine]\n[01]=damage\nkey=" + text + "\n[other]\nkey=9\n");
    EXPECT_EQ(read(store, "key"), value) << text;
  }
}

TEST_F(Saving, TheStoreReplacesItsFileOnlyForAChangeAndKeepsWhatItDoesNotKnow) {
  put("[other]\nkey=words\n[mine]\nkey=\"1.000\"\nstranger=5\n");
  const fs::path first = folder.path() / "first";
  // A second name for the same file. A save that puts a new file in place breaks the tie, which
  // equivalent() then shows; here 1 equals the stored 1.000, so nothing is replaced.
  create_hard_link(file, first);
  write(store, "key", 1);
  EXPECT_TRUE(equivalent(file, first));

  // The sum is 0.30000000000000004, which takes 17 significant digits to survive as text. Written
  // with six it would come back as 0.3 and differ.
  write(store, "key", 0.1 + 0.2);
  EXPECT_FALSE(equivalent(file, first));
  EXPECT_EQ(read(IniStore(file, "mine"), "key"), 0.1 + 0.2);
  EXPECT_THAT(*read_file(file), AllOf(HasSubstr("key=words"), HasSubstr("stranger=5")));
}

TEST_F(Saving, TheStoreLeavesAnUnreadableFileAloneAndCatchesUpLater) {
  create_symlink(file, file);  // not even root can read this, though a rename could replace it
  EXPECT_EQ(1, lines_reported_by([&] {
              EXPECT_FALSE(store.read({}));
              write(store, "a", 1);
              write(store, "b", 2);
            }));
  EXPECT_TRUE(is_symlink(file));
  EXPECT_EQ(read(store, "a"), 1);

  remove(file);
  // With the link gone the file is merely missing, which is no failure. The write takes along what
  // was held back, so a = 1 is saved too, and b = 3 replaces the held 2.
  write(store, "b", 3);
  EXPECT_EQ(read(IniStore(file, "mine"), "a"), 1);
  EXPECT_EQ(read(store, "b"), 3);
}

// Text in code units of `width` bytes, as editors save it without a byte order mark.
std::string widened(std::string_view text, std::size_t width, std::endian order) {
  std::string wide;
  for (const char unit : text) {
    std::string padded(width, '\0');
    // With a width of 2, k becomes 6b 00 in little order and 00 6b in big.
    padded[order == std::endian::little ? 0 : width - 1] = unit;
    wide += padded;
  }
  return wide;
}

TEST_F(Saving, TheStoreLeavesAFileInAnotherEncodingAloneAndSaysSo) {
  const std::string text = "[mine]\nkey=3\n";
  const std::pair<const char*, std::string> cases[] = {
      {"UTF-16 with a mark", "\xff\xfe" + widened(text, 2, std::endian::little)},
      {"UTF-16LE", widened(text, 2, std::endian::little)},
      {"UTF-16BE", widened(text, 2, std::endian::big)},
      {"UTF-32LE", widened(text, 4, std::endian::little)},
      {"UTF-32BE", widened(text, 4, std::endian::big)},
      {"spaced by zero bytes", widened(text, 7, std::endian::big)},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    put(bytes);
    IniStore profile(file, "mine");
    const std::string said = reported_by([&] {
      EXPECT_EQ(read(profile, "key"), kDefault);
      write(profile, "key", 4);
      write(profile, "other", 5);
    });
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    EXPECT_THAT(said, HasSubstr("nothing is saved"));
    EXPECT_EQ(read_file(file), bytes);
  }
}

TEST_F(Saving, AFileOfOnlyZeroBytesHoldsNothingAndIsReplacedWithOneLine) {
  // Unlike text spaced by zeros, this holds nothing to keep. So the read succeeds with no keys,
  // and the write makes a new file with its own key alone. The one line is for both calls
  // together.
  put(std::string(4096, '\0'));
  EXPECT_EQ(1, lines_reported_by([&] {
              EXPECT_TRUE(store.read({}));
              write(store, "key", 2);
            }));
  EXPECT_EQ(read_file(file), "[mine]\nkey=2\n");
}

// The user may keep the profile elsewhere, such as in a synced folder, or private.
TEST_F(Saving, ASaveGoesThroughALinkAndKeepsTheFileMode) {
  constexpr fs::perms kPrivate{0640};  // which no common umask gives a new file
  const fs::path elsewhere = folder.path() / "elsewhere";
  create_directory(elsewhere);
  const auto save_through = [&](const fs::path& link) {
    IniStore(link, "mine").write(std::array{IniStore::Entry{"key", 2}});
    SnapshotSlot(link.string() + ".slot").save("new", 7);
  };
  const std::pair<const char*, fs::path> links[] = {
      {"relative", "elsewhere/target"},
      {"absolute", elsewhere / "target"},
      {"to a link", "elsewhere/hop"},
  };
  create_symlink("target", elsewhere / "hop");
  create_symlink("target.slot", elsewhere / "hop.slot");
  for (const auto& [name, target] : links) {
    SCOPED_TRACE(name);
    for (const std::string ending : {"", ".slot"}) {
      fs::path link = folder.path() / ("link" + ending);
      remove(link);
      create_symlink(target.string() + ending, link);
      std::ofstream(elsewhere / ("target" + ending)) << "[mine]\nkey=1\n";
      permissions(elsewhere / ("target" + ending), kPrivate);
    }
    save_through(folder.path() / "link");

    for (const std::string ending : {"", ".slot"}) {
      const fs::path link = folder.path() / ("link" + ending);
      // A save that renamed its draft onto the link would leave a plain file here and the old text
      // in the target.
      EXPECT_TRUE(is_symlink(link));
      EXPECT_EQ(read_symlink(link), target.string() + ending);
      EXPECT_EQ(status(elsewhere / ("target" + ending)).permissions(), kPrivate);
    }
    EXPECT_EQ(read(IniStore(folder.path() / "link", "mine"), "key"), 2);
    EXPECT_EQ(SnapshotSlot(folder.path() / "link.slot").load(7), "new");
    // The four are target and hop, each with its .slot twin.
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), {}), 4) << "no draft is left";
  }
}

// A link may lead to a device, a pipe or a folder, say to switch saving off. No save replaces that,
// nor puts a draft beside it.
TEST_F(Saving, ASaveThroughALinkToWhatIsNoFileChangesNothingAndSaysSoOnce) {
  const fs::path pipe = folder.path() / "pipe";
  const fs::path inner = folder.path() / "inner";
  const fs::path link = folder.path() / "link";
  // Opening a pipe waits for its other end, so a save or load that tried it in the plain way would
  // hang this test.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  create_directory(inner);
  create_symlink("pipe", folder.path() / "hop");
  const std::pair<const char*, fs::path> targets[] = {
      {"a pipe", "pipe"},
      {"a link to a pipe", "hop"},
      {"a folder", "inner"},
      {"a folder by its slash", "inner/"},
  };
  for (const auto& [name, target] : targets) {
    SCOPED_TRACE(name);
    remove(link);
    create_symlink(target, link);
    IniStore profile(link, "mine");
    SnapshotSlot checkpoint(link);
    // One line from the store and one from the slot, although each fails twice.
    EXPECT_EQ(2, lines_reported_by([&] {
                for (const int value : {2, 3}) {
                  write(profile, "key", value);
                  checkpoint.save(std::to_string(value), 7);
                }
              }));
    EXPECT_EQ(read(profile, "key"), 3);
    EXPECT_EQ(checkpoint.load(7), "3");
    EXPECT_EQ(symlink_status(pipe).type(), fs::file_type::fifo);
    EXPECT_TRUE(is_empty(inner));
    EXPECT_THAT(names_in(folder.path()),
                testing::UnorderedElementsAre("pipe", "inner", "hop", "link"));
  }
}

// However links lead, the checkpoint is never written over the profile, before there is one or
// after: it is kept for the run alone, and said so once.
TEST_F(Saving, ACheckpointThatLeadsToTheProfilesFileIsNotSaved) {
  const fs::path profile_file = folder.path() / "data.ini";
  const fs::path slot_file = folder.path() / "practica";
  // Each row makes two paths end at one file that does not exist yet. The third differs in the
  // spelling of the folder, which comparing the paths as text would miss, and in the last the
  // profile is the link, so both paths have to be followed.
  const std::pair<const char*, std::function<void()>> links[] = {
      {"to the profile", [&] { create_symlink("data.ini", slot_file); }},
      {"to a link to it",
       [&] {
         create_symlink("hop", slot_file);
         create_symlink("data.ini", folder.path() / "hop");
       }},
      {"through another name of the folder",
       [&] {
         create_directory_symlink(".", folder.path() / "here");
         create_symlink("here/data.ini", slot_file);
       }},
      {"from the profile", [&] { create_symlink("practica", profile_file); }},
  };
  for (const auto& [name, make_links] : links) {
    SCOPED_TRACE(name);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.path())) {
      // Does not follow links: the one named "here", which leads to this very folder, goes as a
      // link and nothing is emptied through it.
      remove_all(entry.path());
    }
    make_links();
    SnapshotSlot checkpoint(slot_file, profile_file);
    IniStore profile(profile_file, "perfil");
    std::optional<std::string> before;
    const std::string said = reported_by([&] {
      checkpoint.save("first", 7);
      EXPECT_FALSE(exists(profile_file)) << "the checkpoint made the profile";
      write(profile, "won", 1);
      before = read_file(profile_file);
      checkpoint.save("second", 7);
    });
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    EXPECT_THAT(said, HasSubstr("practica: not saved: it leads to the same file as "));
    EXPECT_EQ(read_file(profile_file), before);
    EXPECT_EQ(read(IniStore(profile_file, "perfil"), "won"), 1);
    EXPECT_EQ(checkpoint.load(7), "second");
  }
}

// Once the new file is in place the save is done, even where its folder cannot be synced, as one
// that its owner may write and enter but not list. That is the folder of the file that a link leads
// to, not the link's.
TEST_F(Saving, ASaveThatLandedWhereTheFolderCannotBeSyncedIsDoneAndSaidOnce) {
  const TemporaryFolder elsewhere;
  const fs::path link = folder.path() / "link";
  create_symlink(elsewhere.path() / "saved", link);
  // A rename into such a folder works, but opening the folder to sync it needs the right to read
  // it and fails.
  constexpr fs::perms kUnlisted{0333};
  constexpr fs::perms kOpen{0755};
  // In the second row the link's own folder stays open, so the failure can come only from the
  // folder that the link leads to.
  const struct {
    const char* name;
    fs::path saved;
    std::vector<FolderModes::Mode> modes;
  } rows[] = {
      {"in its own folder", file, {{folder.path(), kUnlisted}}},
      {"through a link", link, {{folder.path(), kOpen}, {elsewhere.path(), kUnlisted}}},
  };
  for (const auto& [name, saved, modes] : rows) {
    SCOPED_TRACE(name);
    const FolderModes hindered(modes);
    IniStore profile(saved, "mine");
    const std::string said = reported_by([&] {
      write(profile, "key", 2);
      write(profile, "key", 3);
    });
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    EXPECT_THAT(said, HasSubstr("saved, but its folder cannot be synced: Permission denied"));
    std::ofstream(saved) << "[mine]\nkey=5\n";  // as another program may, now that it is saved
    // A store that took the save for failed would hold on to its 3 and return that. The 5 shows
    // that it went back to the file.
    EXPECT_EQ(read(profile, "key"), 5);
  }
}

TEST_F(Saving, TheStoreReadsTheKeysUnderAHeadingThatLooksDamaged) {
  // The damage is a comment behind the heading, a missing bracket, stray blanks, and carriage
  // returns as line ends, alone or mixed with others. Each file has another section whose 9 must
  // stay apart from the 3.
  const std::string files[] = {
      "[mine] ; volume=low\nkey=3\n[other]\nkey=9\n",
      "[mine\nkey=3\n[other]\nkey=9\n",
      "[ mine ;\nkey=3\n[other\nkey=9\n",
      "[mine]\rkey=3\r[other]\rkey=9\r",
      "[mine]\r\nkey=3\r\n\r[other]\rkey=9",
  };
  for (const std::string& text : files) {
    put(text);
    EXPECT_EQ(read(store, "key"), 3) << text;
    write(store, "new", 1);
    EXPECT_THAT(*read_file(file), HasSubstr("[mine]\n")) << text;
    EXPECT_EQ(read(IniStore(file, "mine"), "key"), 3) << text;
    EXPECT_EQ(read(IniStore(file, "other"), "key"), 9) << text;
  }
}

TEST_F(Saving, AFileTooLargeToBeOursIsReportedOnceAndLeftAlone) {
  // That is 42,949,672,960 bytes. The files have no data blocks, so they cost almost no disk, but
  // reading one whole would need that much memory.
  constexpr std::uintmax_t kHuge = std::uintmax_t{40} << 30U;  // bytes, sparse
  const fs::path slot_file = folder.path() / "slot";
  for (const fs::path& huge : {file, slot_file}) {
    std::ofstream(huge).close();
    resize_file(huge, kHuge);
  }
  SnapshotSlot checkpoint(slot_file);
  EXPECT_EQ(1, lines_reported_by([&] {
              EXPECT_FALSE(store.read({}));
              write(store, "key", 2);
            }));
  EXPECT_EQ(read(store, "key"), 2);
  EXPECT_EQ(1, lines_reported_by([&] {
              EXPECT_EQ(checkpoint.load(7), std::nullopt);
              checkpoint.save("new", 7);
            }));
  EXPECT_EQ(checkpoint.load(7), "new");
  for (const fs::path& huge : {file, slot_file}) EXPECT_EQ(file_size(huge), kHuge);
}

TEST_F(Saving, TheSlotRefusesWhatIsCutShortDamagedOrFromAnotherRoom) {
  // The length is given because the literal holds zeros: without it the string would end after the
  // a, and the two zeros at the end would go untested.
  const std::string snapshot("a\0snapshot, and zeros\0\0", 23);
  EXPECT_EQ(slot.load(7), std::nullopt);
  slot.save(snapshot, 7);
  EXPECT_EQ(SnapshotSlot(file).load(7), snapshot);
  EXPECT_EQ(slot.load(8), std::nullopt);

  const std::string whole = *read_file(file);
  // For every position: one flipped bit, the file cut to that many bytes, and the whole with a
  // zero byte added. Position 0 gives the empty file.
  for (std::size_t at = 0; at < whole.size(); ++at) {
    std::string damaged = whole;
    damaged[at] ^= 0x40;
    for (const std::string& bytes : {damaged, whole.substr(0, at), whole + '\0'}) {
      put(bytes);
      EXPECT_EQ(slot.load(7), std::nullopt) << at;
    }
  }
}

TEST_F(Saving, AForgedSnapshotPassesTheSlotButNotTheReader) {
  const auto written = [](const std::function<void(Forged&)>& edit) {
    Forged forged;
    edit(forged);
    SnapshotWriter out;
    out(forged);
    return std::move(out).take();
  };
  // Saving through the slot gives the bytes a valid checksum, so the reader's bounds are the last
  // barrier. Only SnapshotError counts as a refusal; any other exception fails the test.
  const auto readable = [&](const std::string& bytes) {
    slot.save(bytes, 7);
    const std::optional<std::string> loaded = SnapshotSlot(file).load(7);
    EXPECT_EQ(loaded, bytes) << "the checksum holds";
    SnapshotReader in(*loaded);
    Forged read;
    try {
      in(read);
      return true;
    } catch (const SnapshotError&) {
      return false;
    }
  };

  // The ends belong to a range: codes 3 and 1 and a factor of 2 pass, while 4, 0 and 2.01 do not.
  // NaN needs its own row, since it compares false with both bounds and a check for too low or too
  // high would let it through.
  const struct {
    const char* forged;
    bool usable;
    std::function<void(Forged&)> edit;
  } cases[] = {
      {"nothing", true, [](Forged&) {}},
      {"each bound at an end", true,
       [](Forged& f) {
         f.bounds = {.tint = Tint::blue, .codes = {3, 1}, .factor = 2};
       }},
      {"the last alarm, run out", true, [](Forged& f) { f.alarms.set(Alarms::kCount - 1, 0); }},
      {"a code above its range", false, [](Forged& f) { f.bounds.codes[1] = 4; }},
      {"a code below its range", false, [](Forged& f) { f.bounds.codes[0] = 0; }},
      {"a factor above its range", false, [](Forged& f) { f.bounds.factor = 2.01; }},
      {"a factor below its range", false, [](Forged& f) { f.bounds.factor = 0; }},
      {"a factor that is no number", false, [](Forged& f) { f.bounds.factor = std::nan(""); }},
      {"a tint past the last", false, [](Forged& f) { f.bounds.tint = static_cast<Tint>(3); }},
      {"a negative tint", false, [](Forged& f) { f.bounds.tint = static_cast<Tint>(-1); }},
      {"an alarm of fewer than no frames", false, [](Forged& f) { f.alarms.set(0, -1); }},
  };
  for (const auto& [forged, usable, edit] : cases) {
    SCOPED_TRACE(forged);
    EXPECT_EQ(readable(written(edit)), usable);
  }

  std::string no_such_alarm = written([](Forged& f) { f.alarms.set(0, 1); });
  // A Tint, two ints and a double come first: 4 + 8 + 8 = 20.
  constexpr std::size_t kRunningBits = 20;  // bytes before them
  // Sets bit 4 of the second byte, that is bit 8 + 4 = 12 with the low byte first, which stands
  // for no alarm.
  no_such_alarm[kRunningBits + 1] = 0x10;
  EXPECT_FALSE(readable(no_such_alarm));

  Bounds listed;
  EXPECT_THAT(fields_of(listed), testing::ElementsAre(testing::Field(&Field::name, "tint"),
                                                      testing::Field(&Field::name, "codes[0]"),
                                                      testing::Field(&Field::name, "codes[1]"),
                                                      testing::Field(&Field::name, "factor")));
}

TEST_F(Saving, AFullOrReadOnlyFolderKeepsItsFilesAndTheRunKeepsItsValues) {
  const std::string padding(1000, 'x');
  const fs::path slot_file = folder.path() / "slot";
  SnapshotSlot(slot_file).save("old", 7);
  put("[mine]\nkey=1\npadding=" + padding);

  for (const auto& [folder_is, hindered] :
       {std::pair{"full", &while_full}, {"read-only", &while_read_only}}) {
    SCOPED_TRACE(folder_is);
    IniStore profile(file, "mine");
    SnapshotSlot checkpoint(slot_file);
    const auto save_twice = [&] {
      for (const int value : {2, 3}) {
        write(profile, "key", value);
        checkpoint.save(padding + std::to_string(value), 7);
      }
    };
    EXPECT_EQ(lines_reported_by([&, hinder = hindered] { hinder(folder.path(), save_twice); }), 2);
    EXPECT_EQ(read(profile, "key"), 3);
    EXPECT_EQ(checkpoint.load(7), padding + "3");
    // This store and the new slot below have no unsaved values, so they show the disk: still the
    // old versions.
    EXPECT_EQ(read(store, "key"), 1);
    EXPECT_EQ(SnapshotSlot(slot_file).load(7), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 2);
  }
}

// Filling in the keys that a file lacks keeps nothing back to write later over what has changed.
TEST_F(Saving, KeysThatCouldNotBeFilledInDoNotComeBackOverNewerValues) {
  const std::string padding = "padding=" + std::string(1000, 'x') + "\n";
  put("[mine]\nwon=0\n" + padding);
  // The read sets won to 0 and leaves missing at 7, the value to fill in.
  std::array entries{IniStore::Entry{"won", kDefault}, IniStore::Entry{"missing", 7}};
  ASSERT_TRUE(store.read(entries));
  EXPECT_EQ(
      1, lines_reported_by([&] { while_full(folder.path(), [&] { store.complete(entries); }); }));

  put("[mine]\nwon=1\n" + padding);
  // Had the failed complete left its entries waiting, this save would put won back to 0 and add
  // missing = 7.
  write(store, "option", 5);
  EXPECT_EQ(read(IniStore(file, "mine"), "won"), 1);
  EXPECT_EQ(read(IniStore(file, "mine"), "option"), 5);
  EXPECT_EQ(read(IniStore(file, "mine"), "missing"), kDefault);
}

// The next start of a killed copy removes the drafts that its saves left.
TEST_F(Saving, AProcessKilledAtAnyMomentLeavesTheOldFilesOrTheNewAndDraftsToRemove) {
  constexpr int kKills = 200;
  constexpr std::size_t kSnapshotSize = 50'000;
  std::vector<IniStore::Entry> entries(30);
  for (std::size_t i = 0; i < entries.size(); ++i) entries[i].key = "key" + std::to_string(i);
  const fs::path slot_file = folder.path() / "slot";
  SnapshotSlot checkpoint(slot_file);
  // Runs in the child, on its copy of the entries. All thirty hold the same number in any one
  // save, so a file with two different numbers would be a mix of two saves.
  const auto save_next = [&] {
    for (IniStore::Entry& entry : entries) ++entry.value;
    store.write(entries);
    checkpoint.save(std::string(kSnapshotSize, 'x'), 7);
  };
  const auto files_left = [&] { return std::distance(fs::directory_iterator(folder.path()), {}); };

  Random random(1);
  int drafts_left = 0;
  for (int round = 0; round < kKills; ++round) {
    const double before = entries[0].value;
    // An ASSERT in the helper only returns from the helper, so this macro is what ends the test.
    ASSERT_NO_FATAL_FAILURE(kill_while_repeating(save_next, random.between(0, 1)));

    // Resets the entries, so a key missing from the file shows as -1 instead of keeping its last
    // value.
    for (IniStore::Entry& entry : entries) entry.value = kDefault;
    ASSERT_TRUE(store.read(entries));
    // The child finished one go at least. With 10 before, the file holds 11 or a later number, and
    // the next child goes on from it.
    ASSERT_GT(entries[0].value, before);
    for (const IniStore::Entry& entry : entries) ASSERT_EQ(entry.value, entries[0].value);
    ASSERT_TRUE(checkpoint.load(7));

    drafts_left += static_cast<int>(files_left()) - 2;
    remove_drafts(file);
    remove_drafts(slot_file);
    ASSERT_EQ(files_left(), 2);
  }
  EXPECT_GT(drafts_left, 0) << "no kill came in the middle of a save";
}

// Two copies of the game on one save folder: whatever either reads is one whole version.
TEST_F(Saving, TwoProcessesSavingTogetherLeaveWholeFiles) {
  constexpr int kSaves = 300;
  constexpr std::size_t kKeys = 30;
  constexpr std::size_t kSnapshotSize = 50'000;
  const fs::path slot_file = folder.path() / "slot";
  // The prefix keeps the copies apart: one writes a0 to a29, the other b0 to b29, so each save has
  // to keep thirty keys that it does not set.
  const auto entries_of = [](const std::string& copy, double value) {
    std::vector<IniStore::Entry> entries;
    for (std::size_t i = 0; i < kKeys; ++i) entries.push_back({copy + std::to_string(i), value});
    return entries;
  };
  // Both sets are on the disk before the fork, so the reader may demand all sixty keys from its
  // first look.
  IniStore(file, "mine").write(entries_of("a", 0));
  IniStore(file, "mine").write(entries_of("b", 0));
  SnapshotSlot(slot_file).save(std::string(kSnapshotSize, 'x'), 7);

  std::vector<pid_t> copies;
  for (const std::string copy : {"a", "b"}) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      IniStore profile(file, "mine");
      SnapshotSlot checkpoint(slot_file);
      for (int save = 1; save <= kSaves; ++save) {
        profile.write(entries_of(copy, save));
        checkpoint.save(std::string(kSnapshotSize, copy[0]), 7);
      }
      // Falling out of the block would let the child go on as a second parent. _exit also skips
      // the flushing of output buffers inherited at the fork, which would print their text twice.
      _exit(0);
    }
    copies.push_back(child);
  }

  int whole = 0;
  int torn = 0;
  for (int running = 2; running > 0;) {
    std::vector<IniStore::Entry> found = entries_of("a", kDefault);
    std::ranges::copy(entries_of("b", kDefault), std::back_inserter(found));
    const bool read = IniStore(file, "mine").read(found);
    // Saved values are 0 or more, so a negative one is a key that the file lacked.
    const bool complete = std::ranges::none_of(found, [](auto& entry) { return entry.value < 0; });
    (read && complete && SnapshotSlot(slot_file).load(7) ? whole : torn) += 1;
    for (pid_t& copy : copies) {
      int status = 0;
      if (copy != 0 && waitpid(copy, &status, WNOHANG) == copy) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        // Marks the copy as done. It must not be waited for again, as pid 0 means any child of the
        // process group.
        copy = 0;
        --running;
      }
    }
  }
  EXPECT_EQ(torn, 0) << "of " << whole + torn << " reads";
  EXPECT_GT(whole, 0);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 2);
}

}  // namespace
}  // namespace brinco
