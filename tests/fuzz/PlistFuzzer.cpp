// Feeds arbitrary bytes to the property-list reader, which reads the settings file. Besides not
// crashing, whatever reads must write and read back the same.

#include <cstdlib>
#include <string_view>

#include "base/Plist.h"

namespace {

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    const auto value = grumbleton::parsePlist(xml);
    if (!value) {
        return 0;
    }
    const auto again = grumbleton::parsePlist(grumbleton::writePlist(*value));
    require(again.has_value());
    require(*again == *value);
    return 0;
}
