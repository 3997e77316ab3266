#pragma once

#include "runtime/registry.h"

namespace brinco {

void register_menus(Registry& registry);

// Its parts, each in the file of that name.
void register_falling_shapes(Registry& registry);
void register_gallery(Registry& registry);
void register_icon_selection(Registry& registry);
void register_level_selection(Registry& registry);
void register_links(Registry& registry);
void register_main_menu(Registry& registry);
void register_options(Registry& registry);

}  // namespace brinco
