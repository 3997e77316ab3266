#pragma once

#include <array>
#include <cereal/cereal.hpp>
#include <functional>
#include <string>
#include <vector>

#include "runtime/archive.h"

namespace brinco {

// A variable reached by name, for tools and tests. An array's entries are named "name[0]" onward.
struct Field {
  std::string name;
  double value = 0;
  std::function<void(double)> set;
};

// Stands in for an archive, to list the numbers that a `serialize` names with CEREAL_NVP, bounded
// or not.
class FieldLister {
 public:
  template <class... T>
  void operator()(const T&... items) {
    (list(items), ...);
  }

  std::vector<Field> fields;

 private:
  template <class T>
  void list(const cereal::NameValuePair<T>& pair) {
    add(pair.name, pair.value);
  }

  template <class T, class Element>
  void list(const Bounded<T, Element>& number) {
    list(number.field);
  }

  template <class T>
  void add(std::string name, T& variable) {
    fields.push_back({std::move(name), static_cast<double>(variable),
                      [&variable](double value) { variable = static_cast<T>(value); }});
  }

  template <class T, std::size_t N>
  void add(const std::string& name, std::array<T, N>& entries) {
    for (std::size_t i = 0; i < N; ++i) add(name + "[" + std::to_string(i) + "]", entries[i]);
  }
};

template <class T>
std::vector<Field> fields_of(T& owner) {
  FieldLister lister;
  owner.serialize(lister);
  return std::move(lister.fields);
}

}  // namespace brinco
