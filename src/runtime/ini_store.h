#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace brinco {

// Reals in one section of an INI file. Whatever else the file holds is left as it is.
class IniStore {
 public:
  struct Entry {
    std::string key;
    double value = 0;
  };

  IniStore(std::filesystem::path file, std::string section);

  const std::filesystem::path& file() const { return file_; }

  // Fills in each entry that is stored as a finite number; the others keep their values.
  // False, saying so once, if there is a file but it cannot be read.
  bool read(std::span<Entry> entries) const;

  // Replaces the file, unless that would change nothing. If it cannot, it says so once, and the
  // values are kept for later reads and for the next write.
  void write(std::span<const Entry> entries);
  // Writes those entries that the file holds no number for, as `write` does, but keeps none of
  // them if it cannot: what the file holds by the next write counts.
  void complete(std::span<const Entry> entries);

 private:
  enum class Keys { all, missing };

  bool note(const std::string& fault);
  std::string save(std::span<const Entry> entries, Keys keys);

  std::filesystem::path file_;
  std::string section_;
  std::vector<Entry> unsaved_;
  mutable bool failing_ = false;  // the fault has been reported
  bool unsynced_said_ = false;    // as has a folder that cannot be synced
};

}  // namespace brinco
