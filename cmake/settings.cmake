# What a distributor may want to change: cmake --preset release -DNAME=value

set(BRINCO_AD_UNIT "" CACHE STRING "Identifier of the interstitial advertising unit")
set(BRINCO_AD_APPLICATION "" CACHE STRING "Identifier of this application at the advertising service")

configure_file(src/core/settings.h.in generated/core/settings.h @ONLY)
