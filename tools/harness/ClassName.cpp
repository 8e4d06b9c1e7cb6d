/*
 * Demangles the node's runtime type and keeps what follows the last colon, so engine::Sprite gives
 * Sprite; a failed demangling gives Node.
 */
#include "harness/ClassName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/scene/Node.h"

namespace grumbleton {

std::string classNameOf(const engine::Node& node) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string qualified = name ? name.get() : "Node";
    // Without a colon, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    return qualified.substr(qualified.rfind(':') + 1);
}

} // namespace grumbleton
