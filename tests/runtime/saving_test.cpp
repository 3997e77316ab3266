// The INI store and the snapshot slot, also on disks that fail them.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

#include "runtime/files.h"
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
  testing::internal::CaptureStderr();
  action();
  return std::ranges::count(testing::internal::GetCapturedStderr(), '\n');
}

// Files stop growing in mid-write, as on a full disk.
void while_full(const fs::path&, const std::function<void()>& action) {
  constexpr rlim_t kRoom = 500;  // bytes: enough for the captured reports
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  const rlimit tight{kRoom, before.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
  action();
  setrlimit(RLIMIT_FSIZE, &before);
}

// Permissions do not bind root, who therefore acts as nobody meanwhile.
void while_read_only(const fs::path& folder, const std::function<void()>& action) {
  constexpr uid_t kNobody = 65534;
  const uid_t self = geteuid();
  permissions(folder, fs::perms{0555});
  ASSERT_EQ(seteuid(self == 0 ? kNobody : self), 0);
  action();
  ASSERT_EQ(seteuid(self), 0);
  permissions(folder, fs::perms::owner_all);
}

// A child process does `work` over and over. It is killed after its first go, when `share` of the
// time which that took has passed again.
void kill_while_repeating(const std::function<void()>& work, double share) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    work();
    raise(SIGSTOP);
    while (true) work();
  }
  int status = 0;
  waitpid(child, &status, WUNTRACED);
  ASSERT_TRUE(WIFSTOPPED(status));
  kill(child, SIGCONT);
  std::this_thread::sleep_for((std::chrono::steady_clock::now() - start) * share);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
}

enum class Tint { red, green, blue };
constexpr CodeRange<Tint> code_range(Tint) { return {Tint::red, Tint::blue}; }

// Numbers of each sort that a snapshot bounds.
struct Bounds {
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

class Saving : public testing::Test {
 protected:
  void put(const std::string& bytes) const { std::ofstream(file, std::ios::binary) << bytes; }

  const TemporaryFolder folder;
  const fs::path file = folder.path() / "saved";
  IniStore store{file, "mine"};
  SnapshotSlot slot{file};
};

TEST_F(Saving, TheStoreReadsOnlyFiniteNumbers) {
  const std::pair<std::string, double> cases[] = {
      {"3", 3},          {" +0.25\r", 0.25},  {"\"2.000000\"", 2}, {"'-7'", -7},
      {"", kDefault},    {"\"", kDefault},    {"3x", kDefault},    {"nan", kDefault},
      {"inf", kDefault}, {"1e999", kDefault}, {"4 ; why", 4},      {"\"5.00", 5},
  };
  for (const auto& [text, value] : cases) {
    put("\xef\xbb\xbf[mine]\n[01]=damage\nkey=" + text + "\n[other]\nkey=9\n");
    EXPECT_EQ(read(store, "key"), value) << text;
  }
}

TEST_F(Saving, TheStoreReplacesItsFileOnlyForAChangeAndKeepsWhatItDoesNotKnow) {
  put("[other]\nkey=words\n[mine]\nkey=\"1.000\"\nstranger=5\n");
  const fs::path first = folder.path() / "first";
  create_hard_link(file, first);
  write(store, "key", 1);
  EXPECT_TRUE(equivalent(file, first));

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
  write(store, "b", 3);
  EXPECT_EQ(read(IniStore(file, "mine"), "a"), 1);
  EXPECT_EQ(read(store, "b"), 3);
}

TEST_F(Saving, TheStoreLeavesAFileInAnotherEncodingAlone) {
  const std::string utf16("\xff\xfe[\0m\0]\0", 8);
  put(utf16);
  EXPECT_EQ(1, lines_reported_by([&] { write(store, "a", 1); }));
  EXPECT_EQ(read_file(file), utf16);
}

TEST_F(Saving, TheStoreReadsTheKeysUnderAHeadingThatLooksDamaged) {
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
  const std::string snapshot("a\0snapshot, and zeros\0\0", 23);
  EXPECT_EQ(slot.load(7), std::nullopt);
  slot.save(snapshot, 7);
  EXPECT_EQ(SnapshotSlot(file).load(7), snapshot);
  EXPECT_EQ(slot.load(8), std::nullopt);

  const std::string whole = *read_file(file);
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
  constexpr std::size_t kRunningBits = 20;  // bytes before them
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
    EXPECT_EQ(read(store, "key"), 1);
    EXPECT_EQ(SnapshotSlot(slot_file).load(7), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 2);
  }
}

TEST_F(Saving, AProcessKilledAtAnyMomentLeavesTheOldFilesOrTheNew) {
  constexpr int kKills = 200;
  constexpr std::size_t kSnapshotSize = 50'000;
  std::vector<IniStore::Entry> entries(30);
  for (std::size_t i = 0; i < entries.size(); ++i) entries[i].key = "key" + std::to_string(i);
  SnapshotSlot checkpoint(folder.path() / "slot");
  const auto save_next = [&] {
    for (IniStore::Entry& entry : entries) ++entry.value;
    store.write(entries);
    checkpoint.save(std::string(kSnapshotSize, 'x'), 7);
  };

  Random random(1);
  for (int round = 0; round < kKills; ++round) {
    const double before = entries[0].value;
    ASSERT_NO_FATAL_FAILURE(kill_while_repeating(save_next, random.between(0, 1)));

    for (IniStore::Entry& entry : entries) entry.value = kDefault;
    ASSERT_TRUE(store.read(entries));
    ASSERT_GT(entries[0].value, before);
    for (const IniStore::Entry& entry : entries) ASSERT_EQ(entry.value, entries[0].value);
    ASSERT_TRUE(checkpoint.load(7));
  }
}

// Two copies of the game on one save folder: whatever either reads is one whole version.
TEST_F(Saving, TwoProcessesSavingTogetherLeaveWholeFiles) {
  constexpr int kSaves = 300;
  constexpr std::size_t kKeys = 30;
  constexpr std::size_t kSnapshotSize = 50'000;
  const fs::path slot_file = folder.path() / "slot";
  const auto entries_of = [](const std::string& copy, double value) {
    std::vector<IniStore::Entry> entries;
    for (std::size_t i = 0; i < kKeys; ++i) entries.push_back({copy + std::to_string(i), value});
    return entries;
  };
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
    const bool complete = std::ranges::none_of(found, [](auto& entry) { return entry.value < 0; });
    (read && complete && SnapshotSlot(slot_file).load(7) ? whole : torn) += 1;
    for (pid_t& copy : copies) {
      int status = 0;
      if (copy != 0 && waitpid(copy, &status, WNOHANG) == copy) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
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
