// Feeds arbitrary bytes to the property-list reader, which reads the settings file. Besides not
// crashing, whatever reads must write and read back the same. The bytes are also stored as a key
// and a text, as the settings keep names that come from a server, and must come back unchanged
// but for the character 0. Last, the bytes are the settings file as a damaged save may leave it:
// the store reads a dictionary, and sets anything else aside whole and starts empty; either way
// it keeps a change.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzChecks.h"
#include "base/Files.h"
#include "base/Plist.h"
#include "base/SettingsStore.h"

namespace {

using grumbleton::fuzz::require;

void checkSettingsFile(std::string_view bytes, const std::optional<grumbleton::Plist>& value) {
    namespace fs = std::filesystem;
    static const grumbleton::TemporaryFolder folder;
    const fs::path file = folder.path() / "settings.plist";
    const fs::path aside = folder.path() / "settings.plist.damaged";
    fs::remove(aside);
    require(grumbleton::writeFile(file, bytes));

    grumbleton::SettingsStore store;
    store.open(file);
    const bool isReadable = value && value->isDictionary();
    if (isReadable) {
        require(!fs::exists(aside));
        for (std::size_t index = 0; index < value->keys().size(); ++index) {
            require(store.getStringForKey(value->keys()[index]) == value->items()[index].text());
        }
    } else {
        require(grumbleton::readFile(aside) == std::string(bytes));
    }

    constexpr std::string_view kKey = "fuzz-kept";
    store.setStringForKey(kKey, "kept");
    grumbleton::SettingsStore again;
    again.open(file);
    require(!fs::exists(folder.path() / "settings.plist.damaged2"));
    require(again.getStringForKey(kKey) == "kept");
    if (isReadable) {
        for (const std::string& key : value->keys()) {
            require(key == kKey || again.getStringForKey(key) == store.getStringForKey(key));
        }
    }
}

} // namespace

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
    if (value) {
        const auto again = grumbleton::parsePlist(grumbleton::writePlist(*value));
        require(again.has_value());
        require(*again == *value);
    }
    checkSettingsFile(bytes, value);
    return 0;
}
