#pragma once

#include "runtime/services.h"

namespace brinco {

// The advertising service of a build without a network: it shows nothing.
class NoAds : public Ads {
 public:
  void initialise(std::string_view, std::string_view) override {}
  void load_interstitial() override {}
  void show_interstitial() override {}
};

}  // namespace brinco
