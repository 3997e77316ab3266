/*
 * Turns a headless game into ordered JSON for the driver's questions. The state and the instance
 * list go through the describe overloads, while tiles and kinds are built straight from a scene
 * and a registry. Coordinates, sizes and angles pass through number, so that whole values come out
 * as integers. Clearing the recorded calls once they have been told is left to the caller.
 */
#include "tools/drive/answers.h"

namespace brinco {
namespace {

// Whole numbers print without a fraction.
Json number(double value) {
  constexpr double kLargestExactWhole = 0x1p53;
  // Infinity equals its own floor, so it is the limit that keeps it, like other values too large,
  // from the cast. NaN equals nothing and stays a double as well; nlohmann writes both as null.
  // For example 3.0 becomes 3, while 0.5 stays 0.5.
  const bool whole = value == std::floor(value) && std::abs(value) <= kLargestExactWhole;
  return whole ? Json(static_cast<std::int64_t>(value)) : Json(value);
}

// "name[0]" and those after it become one array.
Json describe(const std::vector<Field>& fields) {
  Json object = Json::object();
  for (const Field& field : fields) {
    const std::size_t bracket = field.name.find('[');
    // Without a bracket, find gives npos and substr takes the whole name. A new key starts as
    // null, which indexing below turns into an array.
    Json& entry = object[field.name.substr(0, bracket)];
    if (bracket == std::string::npos) {
      entry = number(field.value);
    } else {
      // stoul stops at the closing bracket. Indexing past the end grows the array and fills the
      // gap with null, so "a[2]" coming first gives two nulls and then its value.
      entry[std::stoul(field.name.substr(bracket + 1))] = number(field.value);
    }
  }
  return object;
}

Json describe(const View& view) {
  return {{"x", number(view.corner.x)},
          {"y", number(view.corner.y)},
          {"width", number(view.size.x)},
          {"height", number(view.size.y)},
          {"angle", number(view.angle)}};
}

Json describe(const Headless& headless, Instance& instance) {
  const World& world = headless.game.world;
  const Rect box = world.shape_of(instance).bounds();
  // nlohmann makes an object of a list whose members are all pairs that start with a string, and
  // an array of other lists, such as the four numbers of the box.
  return {{"id", instance.id()},
          {"kind", world.registry()[instance.kind()].info->name},
          {"active", instance.active()},
          {"visible", instance.visible},
          {"x", number(instance.position.x)},
          {"y", number(instance.position.y)},
          {"hspeed", number(instance.velocity.x)},
          {"vspeed", number(instance.velocity.y)},
          {"xscale", number(instance.scale.x)},
          {"yscale", number(instance.scale.y)},
          {"angle", number(instance.angle)},
          {"sprite", headless.assets.sprites()[instance.sprite].name},
          {"frame", number(instance.frame())},
          {"alpha", number(instance.alpha)},
          {"blend", instance.blend.bgr()},
          {"box", {number(box.left), number(box.top), number(box.right), number(box.bottom)}},
          {"fields", describe(headless.fields(instance))}};
}

}  // namespace

Json describe_state(Headless& headless) {
  Json sounds = Json::array();
  for (const RecordedAudio::Voice& voice : headless.audio.voices()) {
    sounds.push_back({{"name", headless.assets.sounds()[index_of(voice.sound)].name},
                      {"looped", voice.looped},
                      {"paused", voice.paused}});
  }
  const World& world = headless.game.world;
  return {{"frame", headless.frame()},      {"room", catalogue().rooms[index_of(world.room())]},
          {"ended", world.ended()},         {"globals", describe(fields_of(headless.game.state))},
          {"view", describe(world.view())}, {"sounds", sounds},
          {"calls", headless.calls}};
}

Json describe_instances(const Headless& headless, Kind kind) {
  Json instances = Json::array();
  for (Instance* each : headless.list(kind)) instances.push_back(describe(headless, *each));
  return {{"instances", instances}};
}

Json describe_tiles(const Scene& scene, int depth) {
  const auto layer = std::ranges::find(scene.layers, depth,
                                       [](const TileLayerState& each) { return each.data->depth; });
  // A depth without a layer is no error: the answer has the same keys as that for a white,
  // unshifted layer without tiles.
  if (layer == scene.layers.end()) return {{"count", 0}, {"blend", kWhite.bgr()}, {"shift", 0}};
  return {{"count", layer->data->tiles.size()},
          {"blend", layer->blend.bgr()},
          {"shift", number(layer->shift.x)}};
}

Json describe_kinds(const Registry& registry) {
  Json kinds = Json::array();
  for (const Kind kind : registry.kinds()) {
    const KindInfo& info = *registry[kind].info;
    kinds.push_back({{"name", info.name},
                     {"number", index_of(kind)},
                     {"parent", info.parent ? Json(registry[*info.parent].info->name) : Json()}});
  }
  return {{"kinds", kinds}};
}

}  // namespace brinco
