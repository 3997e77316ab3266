# What a distributor may want to change: cmake --preset release -DNAME=value

set(BRINCO_AD_UNIT "" CACHE STRING "Identifier of the interstitial advertising unit")
set(BRINCO_AD_APPLICATION "" CACHE STRING "Identifier of this application at the advertising service")
find_file(BRINCO_FONT LeagueSpartan-Bold.otf REQUIRED
  PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES opentype/league-spartan
  DOC "The font that the game writes in (Debian: fonts-league-spartan)")

configure_file(src/core/settings.h.in generated/core/settings.h @ONLY)
