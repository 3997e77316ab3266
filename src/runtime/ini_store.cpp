#include "runtime/ini_store.h"

#include <SimpleIni.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <string_view>
#include <vector>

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

// Far above the few hundred bytes that the store writes.
constexpr std::uintmax_t kLargestProfile = std::uintmax_t{1} << 20U;  // bytes

// Each line, whether it ends in "\n", "\r\n" or a lone "\r".
std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
    lines.push_back(text.substr(0, end));
    const bool crlf = text.substr(end).starts_with("\r\n");
    text.remove_prefix(std::min(end + (crlf ? 2 : 1), text.size()));
  }
  return lines;
}

// The section heading that a line starting with "[" stands for, mended if need be, or nothing for
// damage. A heading keeps no trailing comment, which could hold a "=". A lost "]" is put back where
// the name starts with a letter: a stray "[01" is what remains of a key's index.
std::optional<std::string> heading_in(std::string_view line) {
  const std::string_view head = line.substr(0, line.find_first_of(";#"));
  if (head.find('=') != std::string_view::npos) return std::nullopt;
  std::string heading(head);
  if (head.find(']') != std::string_view::npos) return heading;
  const std::size_t name = head.find_first_not_of(" \t", 1);
  if (name == std::string_view::npos || std::isalpha(static_cast<unsigned char>(head[name])) == 0)
    return std::nullopt;
  return heading += ']';
}

// Damage must not hide the keys after it: the parser would stop at a zero byte, and take the rest
// of a line such as "name[01]=3" for a new section.
std::string defused(std::string text) {
  std::ranges::replace(text, '\0', '\n');
  std::string safe;
  for (const std::string_view line : lines_of(text)) {
    if (!line.starts_with('[')) {
      safe += line;
    } else if (const std::optional<std::string> heading = heading_in(line)) {
      safe += *heading;
    } else {
      safe += ';';
      safe += line;
    }
    safe += '\n';
  }
  return safe;
}

bool holds_a_key(const CSimpleIniA& ini) {
  CSimpleIniA::TNamesDepend sections;
  ini.GetAllSections(sections);
  return std::ranges::any_of(sections,
                             [&](const auto& name) { return ini.GetSectionSize(name.pItem) > 0; });
}

struct Loaded {
  std::optional<std::string> fault;  // why the file cannot be read
  bool zeros = false;                // it held only zero bytes, which is nothing to keep
};

// A missing file is empty, and so is one of zero bytes, as a crash may leave it. Zero bytes among
// text in which no key can be read are a sign of some other encoding, such as UTF-16 without a
// byte order mark: then the file holds what a write would lose.
Loaded load(CSimpleIniA& ini, const std::filesystem::path& file) {
  ini.SetUnicode();  // skips a byte order mark
  ini.SetSpaces(false);
  std::error_code error;
  std::optional<std::string> text = read_file(file, kLargestProfile, error);
  if (!text) {
    if (error == std::errc::no_such_file_or_directory) return {};
    return {.fault = error.message()};
  }
  if (text->empty()) return {};
  if (text->find_first_not_of('\0') == std::string::npos) return {.zeros = true};
  const bool utf16 = text->starts_with("\xff\xfe") || text->starts_with("\xfe\xff");
  const bool wide = text->find('\0') != std::string::npos;
  if (utf16 || ini.LoadData(defused(std::move(*text))) < 0 || (wide && !holds_a_key(ini))) {
    return {.fault = "not in the expected encoding"};
  }
  return {};
}

}  // namespace

IniStore::IniStore(std::filesystem::path file, std::string section)
    : file_(std::move(file)), section_(std::move(section)) {}

bool IniStore::read(std::span<Entry> entries) const {
  CSimpleIniA ini;
  const auto [fault, zeros] = load(ini, file_);
  if (fault && !failing_) {
    report(file_.string() + ": cannot be read: " + *fault +
           "; the defaults stand in, and nothing is saved to it while it cannot be read");
  }
  if (zeros)
    report(file_.string() + ": holds only zero bytes; the defaults stand in and replace it");
  failing_ = failing_ || fault;
  for (Entry& entry : entries) {
    const auto unsaved = std::ranges::find(unsaved_, entry.key, &Entry::key);
    const auto stored = parse_real(ini.GetValue(section_.c_str(), entry.key.c_str()));
    entry.value = unsaved != unsaved_.end() ? unsaved->value : stored.value_or(entry.value);
  }
  return !fault;
}

void IniStore::write(std::span<const Entry> entries) {
  for (const Entry& entry : entries) {
    std::erase_if(unsaved_, [&](const Entry& older) { return older.key == entry.key; });
    unsaved_.push_back(entry);
  }
  if (note(save(unsaved_, Keys::all))) unsaved_.clear();
}

void IniStore::complete(std::span<const Entry> entries) { note(save(entries, Keys::missing)); }

// Says once what went wrong, if anything did, and whether all went well.
bool IniStore::note(const std::string& fault) {
  if (!fault.empty() && !failing_) report(file_.string() + ": not saved: " + fault);
  failing_ = !fault.empty();
  return fault.empty();
}

// Returns what went wrong, if anything did.
std::string IniStore::save(std::span<const Entry> entries, Keys keys) {
  CSimpleIniA ini;
  if (const auto fault = load(ini, file_).fault) return *fault + ", so it is left alone";

  bool changed = false;
  for (const auto& [key, value] : entries) {
    const std::optional<double> stored = parse_real(ini.GetValue(section_.c_str(), key.c_str()));
    if (stored == value || (stored && keys == Keys::missing)) continue;
    ini.SetValue(section_.c_str(), key.c_str(), format_real(value).c_str());
    changed = true;
  }
  if (!changed) return {};

  std::string text;
  ini.Save(text);
  const Replacement replaced = replace_file(file_, text, Durability::synced);
  if (replaced.folder_error && !unsynced_said_) {
    report(file_.string() + ": saved, but its folder cannot be synced: " +
           replaced.folder_error.message() + "; a power cut could undo the save");
    unsynced_said_ = true;
  }
  return replaced.error ? replaced.error.message() : std::string();
}

}  // namespace brinco
