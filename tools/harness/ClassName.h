#pragma once

#include <string>

namespace grumbleton {

namespace engine {
class Node;
}

/// Without its namespaces.
std::string classNameOf(const engine::Node& node);

} // namespace grumbleton
