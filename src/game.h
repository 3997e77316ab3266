#pragma once

#include <filesystem>

#include "core/context.h"

namespace brinco {

// Every kind's behaviour and every room's set-up.
Registry make_registry();

// The assets that belong to the running program, in a build folder or installed.
std::filesystem::path find_asset_folder();

}  // namespace brinco
