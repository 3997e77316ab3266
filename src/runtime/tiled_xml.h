#pragma once

#include <filesystem>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/colour.h"
#include "runtime/geometry.h"

namespace brinco {

// One of Tiled's XML files. Whatever is wrong with it becomes an AssetError that names it.
class TiledXml {
 public:
  TiledXml(std::filesystem::path file, std::string_view text, const char* root_name);

  pugi::xml_node root() const { return document_.document_element(); }
  [[noreturn]] void fail(const std::string& fault) const;

  // An attribute's value; without a fallback it has to be there.
  double number(pugi::xml_node node, const char* name, std::optional<double> fallback = {}) const;
  Vec2 pair(pugi::xml_node node, const char* x, const char* y) const;
  std::vector<Vec2> points(pugi::xml_node polygon) const;
  Colour tint(pugi::xml_node layer) const;

  // A custom property; the node is empty if there is none.
  static pugi::xml_node property(pugi::xml_node owner, const char* name);
  double number_property(pugi::xml_node owner, const char* name, double fallback) const;

 private:
  double parse_number(std::string_view text, const std::string& what) const;

  std::filesystem::path file_;
  pugi::xml_document document_;
};

}  // namespace brinco
