// The buttons that open a page in the browser.

#include "core/settings.h"
#include "menus/button.h"
#include "menus/menus.h"

namespace brinco {
namespace {

// A `std::string_view` cannot be a template argument by value, so the address comes in as a
// reference to a constant. Each address thereby gets its own function, in the plain shape that a
// rule's `action` takes.
template <const std::string_view& Address>
void visit(Game& game, Instance& /*button*/) {
  game.desktop.open_page(Address);
}

template <const std::string_view& Address>
void visit_with_ad(Game& game, Instance& button) {
  visit<Address>(game, button);
  request_interstitial(game.ads);
}

// `kMembers` in panels.cpp names several of these kinds too, and moves them by kind alone. Of the
// rows that name an action, only O_RATE_APP opens its page without asking for an ad.
constexpr ButtonRule kButtons[] = {
    {.kind = Kind::O_TALVIR, .action = visit_with_ad<settings::kVideoChannelA>},
    {.kind = Kind::O_YOUTUBE, .action = visit_with_ad<settings::kVideoChannelB>},
    {.kind = Kind::O_INFO, .action = visit_with_ad<settings::kSocialProfileB>},
    {.kind = Kind::O_KAPU, .action = visit_with_ad<settings::kMakerStorePage>},
    {.kind = Kind::O_RATE_APP, .action = visit<settings::kAppStorePage>, .frame = 1},
    {.kind = Kind::O_LVLS_BASICS, .action = visit_with_ad<settings::kVideoChannelA>},
    {.kind = Kind::O_LVLS_EXPERTS, .action = visit_with_ad<settings::kSocialProfileA>},
    {.kind = Kind::O_LVLS_CLASSICS},
};

// Unlike a button, it acts at once and at any time.
class ChatInvitation : public Slider {
 public:
  // It passes itself only to fit the signature of `visit`. The Slider base is what stops it after
  // it has slid with the icons panel.
  void on_pointer_released(Game& game) override { visit<settings::kChatInvitation>(game, *this); }
};

}  // namespace

void register_links(Registry& registry) {
  add_buttons(registry, kButtons);
  registry.add<ChatInvitation>(Kind::O_DISCORD_ICON);
}

}  // namespace brinco
