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

  // Fills in each entry that is stored as a finite number; the others keep their values.
  // False, saying so once, if there is a file but it cannot be read.
  bool read(std::span<Entry> entries) const;

  // Replaces the file, unless that would change nothing. If it cannot, it says so once, and the
  // values are kept for later reads and for the next write.
  void write(std::span<const Entry> entries);

 private:
  std::string save_unsaved() const;

  std::filesystem::path file_;
  std::string section_;
  std::vector<Entry> unsaved_;
  mutable bool failing_ = false;  // the fault has been reported
};

}  // namespace brinco
