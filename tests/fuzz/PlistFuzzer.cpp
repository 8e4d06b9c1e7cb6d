// Feeds arbitrary bytes to the property-list reader, which reads the settings file. Besides not
// crashing, whatever reads must write and read back the same. The bytes are also stored as a key
// and a text, as the settings keep names that come from a server, and must come back unchanged
// but for the character 0.

#include <string>
#include <string_view>

#include "FuzzChecks.h"
#include "base/Plist.h"

using grumbleton::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = grumbleton::fuzz::asText(data, size);
    grumbleton::Plist stored = grumbleton::Plist::dictionary();
    stored.set(bytes, std::string(bytes));
    // The character 0 is left out.
    std::string kept(bytes);
    std::erase(kept, '\0');
    grumbleton::Plist expected = grumbleton::Plist::dictionary();
    expected.set(kept, kept);
    require(grumbleton::parsePlist(grumbleton::writePlist(stored)) == expected);

    const auto value = grumbleton::parsePlist(bytes);
    if (!value) {
        return 0;
    }
    const auto again = grumbleton::parsePlist(grumbleton::writePlist(*value));
    require(again.has_value());
    require(*again == *value);
    return 0;
}
