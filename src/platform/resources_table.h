#pragma once
// The table the build generates from assets/; read only by resources.cpp.
#include <string_view>
#include <utility>
#include <vector>

namespace eng::Resources::detail {
const std::vector<std::pair<std::string_view, std::string_view>>& Embedded();
}
