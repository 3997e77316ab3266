#include "runtime/ini_store.h"

#include <SimpleIni.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <sstream>

#include "runtime/files.h"
#include "runtime/numbers.h"
#include "runtime/report.h"

namespace brinco {
namespace {

std::optional<double> parse_real(const char* stored) {
  if (stored == nullptr) return std::nullopt;
  constexpr std::string_view kWrapping = "\"' \t+";
  std::string_view text = stored;
  text = text.substr(0, text.find_first_of(";#"));
  text = text.substr(0, text.find_last_not_of(kWrapping) + 1);
  text.remove_prefix(std::min(text.find_first_not_of(kWrapping), text.size()));
  return number_in<double>(text);
}

// The shortest text that reads back as the same real.
std::string format_real(double value) {
  std::array<char, 32> text{};
  return {text.data(), std::to_chars(text.data(), text.data() + text.size(), value).ptr};
}

// Damage must not hide the keys after it: the parser would stop at a zero byte, and take the rest
// of a line such as "name[01]=3" for a new section.
std::string defused(std::string text) {
  std::ranges::replace(text, '\0', '\n');
  std::istringstream lines(text);
  std::string safe;
  for (std::string line; std::getline(lines, line);) {
    const bool heading = line.find(']') != std::string::npos && line.find('=') == std::string::npos;
    safe += (line.starts_with('[') && !heading ? ";" : "") + line + '\n';
  }
  return safe;
}

// False if there is a file that cannot be read. A missing one is empty.
bool load(CSimpleIniA& ini, const std::filesystem::path& file) {
  ini.SetUnicode();  // skips a byte order mark
  ini.SetSpaces(false);
  std::optional<std::string> text = read_file(file);
  if (!text) {
    std::error_code error;
    return std::filesystem::status(file, error).type() == std::filesystem::file_type::not_found;
  }
  const bool utf16 = text->starts_with("\xff\xfe") || text->starts_with("\xfe\xff");
  return !utf16 && ini.LoadData(defused(std::move(*text))) >= 0;
}

}  // namespace

IniStore::IniStore(std::filesystem::path file, std::string section)
    : file_(std::move(file)), section_(std::move(section)) {}

bool IniStore::read(std::span<Entry> entries) const {
  CSimpleIniA ini;
  const bool readable = load(ini, file_);
  for (Entry& entry : entries) {
    const auto unsaved = std::ranges::find(unsaved_, entry.key, &Entry::key);
    const auto stored = parse_real(ini.GetValue(section_.c_str(), entry.key.c_str()));
    entry.value = unsaved != unsaved_.end() ? unsaved->value : stored.value_or(entry.value);
  }
  return readable;
}

void IniStore::write(std::span<const Entry> entries) {
  for (const Entry& entry : entries) {
    std::erase_if(unsaved_, [&](const Entry& older) { return older.key == entry.key; });
    unsaved_.push_back(entry);
  }
  const std::string fault = save_unsaved();
  if (fault.empty()) {
    unsaved_.clear();
  } else if (!failing_) {
    report(file_.string() + ": not saved: " + fault);
  }
  failing_ = !fault.empty();
}

// Returns what went wrong, if anything did.
std::string IniStore::save_unsaved() const {
  CSimpleIniA ini;
  if (!load(ini, file_)) return "it cannot be read, so it is left alone";

  bool changed = false;
  for (const auto& [key, value] : unsaved_) {
    if (parse_real(ini.GetValue(section_.c_str(), key.c_str())) == value) continue;
    ini.SetValue(section_.c_str(), key.c_str(), format_real(value).c_str());
    changed = true;
  }
  if (!changed) return {};

  std::string text;
  ini.Save(text);
  const std::error_code error = replace_file(file_, text, Durability::synced);
  return error ? error.message() : std::string();
}

}  // namespace brinco
