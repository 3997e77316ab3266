/*
 * Registers the classes of the menu screens through one call, passing the same registry to each
 * part.
 */
#include "menus/menus.h"

namespace brinco {

void register_menus(Registry& registry) {
  register_falling_shapes(registry);
  register_gallery(registry);
  register_icon_selection(registry);
  register_level_selection(registry);
  register_links(registry);
  register_main_menu(registry);
  register_options(registry);
}

}  // namespace brinco
