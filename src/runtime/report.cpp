#include "runtime/report.h"

#include <cstdio>

namespace brinco {

void report(const std::string& message) { std::fprintf(stderr, "brinco: %s\n", message.c_str()); }

}  // namespace brinco
