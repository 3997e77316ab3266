#pragma once

#include <algorithm>
#include <cereal/cereal.hpp>
#include <cereal/types/array.hpp>
#include <cmath>
#include <concepts>
#include <cstring>
#include <string>
#include <string_view>

#include "runtime/code_range.h"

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

// A number that a snapshot may hold only from `low` to `high`: an index, a count, a code or a
// factor of the view. `Field` is a name-value pair or the variable itself; an array's entries are
// bounded one by one. The reader refuses any other value, and FieldLister lists it by its name.
template <class Field, class Element>
struct Bounded {
  Field field;
  Element low;
  Element high;
};

template <class T>
T& variable_of(T& variable) {
  return variable;
}
template <class T>
auto& variable_of(cereal::NameValuePair<T>& pair) {
  return pair.value;
}

template <class T>
struct element_of {
  using type = T;
};
template <class T, std::size_t N>
struct element_of<std::array<T, N>> {
  using type = T;
};
template <class T>
struct element_of<cereal::NameValuePair<T>> : element_of<std::remove_cvref_t<T>> {};

template <class Field>
using Element = typename element_of<std::remove_cvref_t<Field>>::type;

template <class Field>
Bounded<Field, Element<Field>> bounded(Field&& field, Element<Field> low, Element<Field> high) {
  return {std::forward<Field>(field), low, high};
}

template <class T>
concept WithCodeRange = requires(T code) {
  { code_range(code) } -> std::same_as<CodeRange<T>>;
};

// The one test of every bounded number, and of every enum, by its code.
template <class T>
bool within(T value, T low, T high) {
  if constexpr (std::is_enum_v<T>) {
    using Code = std::underlying_type_t<T>;
    return within(static_cast<Code>(value), static_cast<Code>(low), static_cast<Code>(high));
  } else {
    return low <= value && value <= high;
  }
}

template <class T>
void read_within(SnapshotReader& reader, T& variable, T low, T high) {
  variable = reader.get<T>();
  SnapshotReader::expect(within(variable, low, high));
}

template <class T, std::size_t N>
void read_within(SnapshotReader& reader, std::array<T, N>& entries, T low, T high) {
  for (T& entry : entries) read_within(reader, entry, low, high);
}

template <class Field, class T>
void save(SnapshotWriter& writer, const Bounded<Field, T>& number) {
  writer(number.field);
}

template <class Field, class T>
void load(SnapshotReader& reader, Bounded<Field, T>& number) {
  read_within(reader, variable_of(number.field), number.low, number.high);
}

// An enum read by itself keeps to the code range declared beside it. One that has none cannot be
// read, unless its field is bounded.
template <class T>
requires std::is_enum_v<T>
void load_minimal(const SnapshotReader&, T& code, const std::underlying_type_t<T>& value) {
  static_assert(WithCodeRange<T>, "declare a code_range for this enum, or bound its field");
  constexpr CodeRange<T> range = code_range(T{});
  code = static_cast<T>(value);
  SnapshotReader::expect(within(code, range.first, range.last));
}

}  // namespace brinco

CEREAL_SETUP_ARCHIVE_TRAITS(brinco::SnapshotReader, brinco::SnapshotWriter)
