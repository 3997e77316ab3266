#include "runtime/sounds.h"

#include <ogg/ogg.h>

#include <algorithm>

#include "runtime/files.h"
#include "runtime/report.h"

namespace brinco {
namespace {

// Every page starts so. The first holds only the first packet, which names the codec and the rate.
constexpr std::string_view kCapture = "OggS";
constexpr std::string_view kVorbisTag = "\1vorbis";
constexpr long kSampleRateAt = 12;  // bytes into the first packet
constexpr long kSampleRateSize = 4;
constexpr std::size_t kFeedSize = 64 << 10;  // bytes handed to the Ogg library at a time
constexpr const char* kNotVorbis = "is not an Ogg Vorbis sound";
constexpr const char* kAfterEnd = "goes on after its last page";

struct Measure {
  double sample_rate = 0;  // per second
  double samples = 0;
};

// The pages of an Ogg file, found by the Ogg library, which also checks each page's CRC.
class Pages {
 public:
  explicit Pages(std::string_view bytes) : rest_(bytes) { ogg_sync_init(&sync_); }
  Pages(const Pages&) = delete;
  Pages& operator=(const Pages&) = delete;
  ~Pages() { ogg_sync_clear(&sync_); }

  // 1 for a sound page, 0 at the end of the bytes, and -1 for bytes that are no sound page.
  int next(ogg_page& page) {
    for (;;) {
      const int found = ogg_sync_pageout(&sync_, &page);
      if (found != 0 || rest_.empty()) return found;
      feed();
    }
  }
  // Whether bytes that make no whole page are left at the end.
  bool end_in_part() const { return sync_.fill > sync_.returned; }

 private:
  void feed() {
    const std::size_t size = std::min(rest_.size(), kFeedSize);
    char* buffer = ogg_sync_buffer(&sync_, static_cast<long>(size));
    if (buffer == nullptr) throw std::bad_alloc();
    std::ranges::copy(rest_.substr(0, size), buffer);
    ogg_sync_wrote(&sync_, static_cast<long>(size));
    rest_.remove_prefix(size);
  }

  ogg_sync_state sync_{};
  std::string_view rest_;
};

double sample_rate_of(const ogg_page& page) {
  const std::string_view body(reinterpret_cast<const char*>(page.body), page.body_len);
  if (ogg_page_bos(&page) == 0 || !body.starts_with(kVorbisTag) ||
      page.body_len < kSampleRateAt + kSampleRateSize) {
    return 0;
  }
  double rate = 0;
  for (long byte = kSampleRateAt + kSampleRateSize - 1; byte >= kSampleRateAt; --byte) {
    rate = rate * 256 + page.body[byte];  // little-endian
  }
  return rate;
}

// `index` counts the pages found before, which the message counts from 1.
AssetError damaged_at(const std::filesystem::path& file, int index, const std::string& why = "") {
  return AssetError(file, "is damaged at page " + std::to_string(index + 1) + why);
}

// Damage anywhere fails some page's CRC, a page that is missing breaks the run of their numbers,
// and a stream that is cut short lacks its last page. A sound is one stream, whose pages all bear
// its serial number.
Measure check(const std::filesystem::path& file, std::string_view bytes) {
  if (!bytes.starts_with(kCapture)) throw AssetError(file, kNotVorbis);
  Pages pages(bytes);
  Measure measure;
  ogg_page page{};
  bool ended = false;
  int serial = 0;
  for (int count = 0, found = 0; (found = pages.next(page)) != 0; ++count) {
    if (ended) throw AssetError(file, kAfterEnd);
    if (found < 0) throw damaged_at(file, count);
    if (count == 0) {
      measure.sample_rate = sample_rate_of(page);
      if (measure.sample_rate == 0) throw AssetError(file, kNotVorbis);
      serial = ogg_page_serialno(&page);
    }
    if (ogg_page_serialno(&page) != serial) throw damaged_at(file, count, ", of another stream");
    if (ogg_page_pageno(&page) != count) throw damaged_at(file, count, ", after a gap");
    ended = ogg_page_eos(&page) != 0;
    measure.samples = static_cast<double>(ogg_page_granulepos(&page));
  }
  if (!ended) throw AssetError(file, "is cut short");
  if (pages.end_in_part()) throw AssetError(file, kAfterEnd);
  return measure;
}

}  // namespace

SoundInfo inspect_sound(const std::filesystem::path& folder, const SoundName& sound) {
  const std::string name(sound.name);
  const std::filesystem::path file = folder / (name + ".ogg");
  const Measure measure = check(file, read_asset(file));
  return {name, file, sound.song, measure.samples / measure.sample_rate};
}

std::string read_sound(const SoundInfo& sound) {
  std::string bytes = read_asset(sound.file);
  check(sound.file, bytes);
  return bytes;
}

}  // namespace brinco
