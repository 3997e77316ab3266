#pragma once

namespace brinco {

// How far ahead of the pacer the view is centred; px.
constexpr double kLookAhead = 150;

}  // namespace brinco
