# What a distributor may want to change: cmake --preset release -DNAME=value

set(BRINCO_AD_UNIT "" CACHE STRING "Identifier of the interstitial advertising unit")
set(BRINCO_AD_APPLICATION "" CACHE STRING "Identifier of this application at the advertising service")
find_file(BRINCO_FONT LeagueSpartan-Bold.otf REQUIRED
  PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES opentype/league-spartan
  DOC "The font that the game writes in (Debian: fonts-league-spartan)")

# The pages that the menu's links open. Only http and https addresses reach the browser.
set(BRINCO_VIDEO_CHANNEL_A "https://example.org/videos" CACHE STRING
  "Address of the first video channel")
set(BRINCO_VIDEO_CHANNEL_B "https://example.org/more-videos" CACHE STRING
  "Address of the second video channel")
set(BRINCO_SOCIAL_PROFILE_A "https://example.org/profile-a" CACHE STRING
  "Address of the first social profile")
set(BRINCO_SOCIAL_PROFILE_B "https://example.org/profile-b" CACHE STRING
  "Address of the second social profile")
set(BRINCO_MAKER_STORE_PAGE "https://example.org/more-games" CACHE STRING
  "Address of the maker's page in the app store")
set(BRINCO_APP_STORE_PAGE "https://example.org/rate" CACHE STRING
  "Address of this game's page in the app store")
set(BRINCO_CHAT_INVITATION "https://example.org/chat" CACHE STRING
  "Address of the invitation to the chat server")

configure_file(src/core/settings.h.in generated/core/settings.h @ONLY)
