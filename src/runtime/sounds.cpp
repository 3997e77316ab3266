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
constexpr long kBlockSizesAt = 28;  // a byte: the log2 of the short block's size, then the long's
constexpr int kFewestBlockBits = 6;
constexpr int kMostBlockBits = 13;
constexpr int kHeaderPackets = 3;  // before the first packet of sound
// The mixer converts each sound to its own rate, and the bound on an effect's packets counts
// seconds at the file's: a rate far from any that sounds have would let a song swell, or an effect
// make far more sound than its seconds say.
constexpr int kLowestRate = 8'000;  // samples per second
constexpr int kHighestRate = 192'000;
constexpr std::size_t kFeedSize = 64 << 10;  // bytes handed to the Ogg library at a time
constexpr const char* kNotVorbis = "is not an Ogg Vorbis sound";
constexpr const char* kAfterEnd = "goes on after its last page";

// Each file is read whole, to be checked and then played from memory. Far above the largest shipped
// (a 0.75 s effect of 18 KB, and a song of 85 s in 1.6 MB); an effect is also decoded whole.
constexpr std::uintmax_t kLargestEffect = std::uintmax_t{4} << 20U;  // bytes
constexpr std::uintmax_t kLargestSong = std::uintmax_t{32} << 20U;   // bytes
constexpr int kLongestEffect = 30;                                   // seconds
// The most sound that an effect's packets may make, each as if of a long block: no real effect of
// 30 s comes near it, even of short blocks only, which are an eighth of the long ones.
constexpr int kMostEffectSound = 8 * kLongestEffect;  // seconds

// The samples of each channel, as the pages tell them and as their packets can make at most: a
// packet of sound makes no more than half of the long block.
struct Measure {
  double sample_rate = 0;         // per second
  std::int64_t samples = 0;       // at the end of the last packet so far
  std::int64_t packets = 0;       // headers and sound, so far
  std::int64_t longest_half = 0;  // samples that a packet of sound may make
  double seconds() const { return static_cast<double>(samples) / sample_rate; }
  double most_seconds() const {
    const std::int64_t sound = std::max<std::int64_t>(packets - kHeaderPackets, 0);
    return static_cast<double>(sound) * static_cast<double>(longest_half) / sample_rate;
  }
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

// What the first packet tells of the sound, or false if the page does not hold it.
bool read_identification(const ogg_page& page, Measure& measure) {
  const std::string_view body(reinterpret_cast<const char*>(page.body), page.body_len);
  if (ogg_page_bos(&page) == 0 || !body.starts_with(kVorbisTag) || page.body_len <= kBlockSizesAt) {
    return false;
  }
  double rate = 0;
  for (long byte = kSampleRateAt + kSampleRateSize - 1; byte >= kSampleRateAt; --byte) {
    rate = rate * 256 + page.body[byte];  // little-endian
  }
  const int long_bits = page.body[kBlockSizesAt] >> 4U;
  measure.sample_rate = rate;
  measure.longest_half = (std::int64_t{1} << long_bits) / 2;
  return long_bits >= kFewestBlockBits && long_bits <= kMostBlockBits;
}

void check_rate(const std::filesystem::path& file, double rate) {
  if (rate >= kLowestRate && rate <= kHighestRate) return;
  throw AssetError(file, "has a rate of " + std::to_string(static_cast<std::int64_t>(rate)) +
                             " Hz, outside the " + std::to_string(kLowestRate) + " to " +
                             std::to_string(kHighestRate) + " Hz that a sound may have");
}

// `index` counts the pages found before, which the message counts from 1.
AssetError damaged_at(const std::filesystem::path& file, int index, const std::string& why = "") {
  return AssetError(file, "is damaged at page " + std::to_string(index + 1) + why);
}

// Damage anywhere fails some page's CRC, a page that is missing breaks the run of their numbers,
// and a stream that is cut short lacks its last page. A sound is one stream, whose pages all bear
// its serial number. Positions count samples from zero, and never go back.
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
      if (!read_identification(page, measure)) throw AssetError(file, kNotVorbis);
      check_rate(file, measure.sample_rate);
      serial = ogg_page_serialno(&page);
    }
    if (ogg_page_serialno(&page) != serial) throw damaged_at(file, count, ", of another stream");
    if (ogg_page_pageno(&page) != count) throw damaged_at(file, count, ", after a gap");
    ended = ogg_page_eos(&page) != 0;
    measure.packets += ogg_page_packets(&page);
    if (ogg_page_packets(&page) > 0) {  // else the page has no position
      const std::int64_t position = ogg_page_granulepos(&page);
      if (position < measure.samples) throw damaged_at(file, count, ", whose position goes back");
      measure.samples = position;
    }
  }
  if (!ended) throw AssetError(file, "is cut short");
  if (pages.end_in_part()) throw AssetError(file, kAfterEnd);
  return measure;
}

struct Checked {
  std::string bytes;
  double seconds = 0;
};

// An effect's length is known from its pages, before anything decodes it. Their positions may
// lie, but not the number of their packets: the decoder makes sound of each.
Checked read_checked(const std::filesystem::path& file, bool song) {
  return loading(file, [&] {
    std::string bytes = read_asset(file, song ? kLargestSong : kLargestEffect);
    const Measure measure = check(file, bytes);
    if (!song && measure.seconds() > kLongestEffect) {
      throw AssetError(file, "lasts longer than the " + std::to_string(kLongestEffect) +
                                 " s that an effect may");
    }
    if (!song && measure.most_seconds() > kMostEffectSound) {
      throw AssetError(
          file, "holds packets for more than " + std::to_string(kMostEffectSound) + " s of sound");
    }
    return Checked{std::move(bytes), measure.seconds()};
  });
}

}  // namespace

SoundInfo inspect_sound(const std::filesystem::path& folder, const SoundName& sound) {
  const std::string name(sound.name);
  const std::filesystem::path file = folder / (name + ".ogg");
  return {name, file, sound.song, read_checked(file, sound.song).seconds};
}

std::string read_sound(const SoundInfo& sound) {
  return read_checked(sound.file, sound.song).bytes;
}

}  // namespace brinco
