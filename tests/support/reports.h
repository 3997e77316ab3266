#pragma once

#include <functional>
#include <string>

namespace brinco {

// What `action` reports on stderr, this process and its children alike.
std::string reported_by(const std::function<void()>& action);

}  // namespace brinco
