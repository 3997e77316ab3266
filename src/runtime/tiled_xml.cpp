/*
 * Parses one XML document from memory and reads numbers, points and colours out of its nodes. The
 * constructor settles the syntax, the root's name and the depth, so the other methods start from a
 * tree of known shape. Numbers pass through parse_number and its one range check, whether they
 * come from attributes, point lists or properties. What is wrong ends in fail(), which throws with
 * the path kept in file_.
 */
#include "runtime/tiled_xml.h"

#include <charconv>
#include <sstream>

#include "runtime/numbers.h"
#include "runtime/report.h"

namespace brinco {
namespace {

constexpr double kLargestNumber = 1e7;  // far beyond any room, and safe as an int
// Far deeper than Tiled goes: a map, a layer, an object, its properties and one of them.
constexpr int kDeepestElement = 16;  // below the root

// Stops at the first node that lies deeper.
class DepthCheck : public pugi::xml_tree_walker {
 public:
  // The walker counts the root's children as depth 0, so depths 0 to 15 pass, which makes 16
  // levels, and a node at 16 ends the walk with false.
  bool for_each(pugi::xml_node&) override { return depth() < kDeepestElement; }
};

}  // namespace

TiledXml::TiledXml(std::filesystem::path file, std::string_view text, const char* root_name)
    : file_(std::move(file)) {
  // load_buffer parses a copy of its own, so `text` need not outlive the constructor.
  const pugi::xml_parse_result result = document_.load_buffer(text.data(), text.size());
  if (!result) fail(result.description() + (" at byte " + std::to_string(result.offset)));
  if (std::string_view(root().name()) != root_name) fail(std::string("is no Tiled ") + root_name);
  DepthCheck depth_check;
  if (!root().traverse(depth_check)) {
    fail("nests elements deeper than " + std::to_string(kDeepestElement) + " levels");
  }
}

void TiledXml::fail(const std::string& fault) const { throw AssetError(file_, fault); }

double TiledXml::number(pugi::xml_node node, const char* name,
                        std::optional<double> fallback) const {
  const pugi::xml_attribute attribute = node.attribute(name);
  // The fallback covers only an absent attribute. One that is there but malformed still goes to
  // parse_number and throws.
  return !attribute && fallback ? *fallback : parse_number(attribute.value(), name);
}

Vec2 TiledXml::pair(pugi::xml_node node, const char* x, const char* y) const {
  return {number(node, x), number(node, y)};
}

std::vector<Vec2> TiledXml::points(pugi::xml_node polygon) const {
  std::vector<Vec2> points;
  std::istringstream list(polygon.attribute("points").value());
  // "0,0 32,-16" gives "0" and "0", then "32" and "-16": x runs up to the comma, y up to the next
  // space. An absent attribute yields no points.
  for (std::string x, y; std::getline(list >> std::ws, x, ',') && list >> y;) {
    points.push_back({parse_number(x, "a point's x"), parse_number(y, "a point's y")});
  }
  return points;
}

Colour TiledXml::tint(pugi::xml_node layer) const {
  const std::string_view text = layer.attribute("tintcolor").as_string("#ffffff");
  const char* end = text.data() + text.size();
  std::uint32_t rgb = 0;
  const bool shaped =
      text.starts_with('#') && (text.size() == 7 || text.size() == 9);  // [aa]rrggbb
  // from_chars stops at the first character that is no hex digit, so its end has to be the text's
  // end. Eight digits just fit 32 bits, and the casts below drop the alpha: "#80ff4000" becomes
  // 255, 64, 0.
  if (!shaped || std::from_chars(&text[1], end, rgb, 16).ptr != end) {
    fail("a layer's tint is no colour");
  }
  return {static_cast<std::uint8_t>(rgb >> 16U), static_cast<std::uint8_t>(rgb >> 8U),
          static_cast<std::uint8_t>(rgb)};
}

pugi::xml_node TiledXml::property(pugi::xml_node owner, const char* name) {
  // An owner without properties gives an empty node here, and searching that gives an empty node
  // again.
  return owner.child("properties").find_child_by_attribute("property", "name", name);
}

double TiledXml::number_property(pugi::xml_node owner, const char* name, double fallback) const {
  const pugi::xml_node found = property(owner, name);
  return found.empty() ? fallback : parse_number(found.attribute("value").value(), name);
}

double TiledXml::parse_number(std::string_view text, const std::string& what) const {
  const std::optional value = number_in<double>(text);
  if (!value || std::abs(*value) > kLargestNumber) {
    fail(what + " is \"" + std::string(text) + "\", which is no usable number");
  }
  return *value;
}

}  // namespace brinco
