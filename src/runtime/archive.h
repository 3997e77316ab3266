#pragma once

#include <cereal/cereal.hpp>
#include <cereal/types/array.hpp>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

namespace brinco {

// The cereal archives of snapshots. Unlike its stream archives they inline to a copy per field,
// which keeps a checkpoint well within a frame, and the reader refuses values that no game holds.

class SnapshotError : public cereal::Exception {
 public:
  using cereal::Exception::Exception;
};

class SnapshotWriter
    : public cereal::OutputArchive<SnapshotWriter, cereal::AllowEmptyClassElision> {
 public:
  SnapshotWriter() : OutputArchive(this) {}

  template <class T>
  void put(T value) {
    if (size_ + sizeof value > bytes_.size()) bytes_.resize(2 * bytes_.size() + sizeof value);
    std::memcpy(&bytes_[size_], &value, sizeof value);
    size_ += sizeof value;
  }

  std::string take() && {
    bytes_.resize(size_);
    return std::move(bytes_);
  }

 private:
  std::string bytes_;
  std::size_t size_ = 0;
};

class SnapshotReader : public cereal::InputArchive<SnapshotReader, cereal::AllowEmptyClassElision> {
 public:
  explicit SnapshotReader(std::string_view bytes) : InputArchive(this), rest_(bytes) {}

  static void expect(bool sound) {
    if (!sound) throw SnapshotError("damaged snapshot");
  }

  template <class T>
  T get() {
    T value{};
    expect(rest_.size() >= sizeof value);
    if constexpr (std::is_same_v<T, bool>) expect(rest_[0] == 0 || rest_[0] == 1);
    std::memcpy(&value, rest_.data(), sizeof value);
    rest_.remove_prefix(sizeof value);
    if constexpr (std::is_floating_point_v<T>) expect(std::isfinite(value));
    return value;
  }

  bool at_end() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

template <class T>
std::enable_if_t<std::is_arithmetic_v<T>> save(SnapshotWriter& writer, const T& value) {
  writer.put(value);
}

template <class T>
std::enable_if_t<std::is_arithmetic_v<T>> load(SnapshotReader& reader, T& value) {
  value = reader.get<T>();
}

template <class Archive, class T>
CEREAL_ARCHIVE_RESTRICT(SnapshotReader, SnapshotWriter)
serialize(Archive& archive, cereal::NameValuePair<T>& field) {
  archive(field.value);
}

}  // namespace brinco

CEREAL_SETUP_ARCHIVE_TRAITS(brinco::SnapshotReader, brinco::SnapshotWriter)
