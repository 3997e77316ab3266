#pragma once

#include <nlohmann/json.hpp>

#include "tools/support/headless.h"

namespace brinco {

using Json = nlohmann::ordered_json;

// What the driver tells of a game.
Json describe_state(Headless& headless);
Json describe_instances(const Headless& headless, Kind kind);
Json describe_tiles(const Scene& scene, int depth);
Json describe_kinds(const Registry& registry);

}  // namespace brinco
