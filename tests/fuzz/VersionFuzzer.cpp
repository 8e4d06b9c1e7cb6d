// Feeds arbitrary bytes, as the version text that the update server offers, to the comparison that
// decides on an update. Besides not crashing, a version is never newer than itself, and of two
// versions at most one is newer than the other.

#include <string_view>

#include "FuzzChecks.h"
#include "app/update/Version.h"

using grumbleton::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using grumbleton::UpdateCheck;
    // The bytes up to the first line break are the own version, the rest the offered one.
    const std::string_view bytes = grumbleton::fuzz::asText(data, size);
    const std::size_t lineBreak = bytes.find('\n');
    const std::string_view own = bytes.substr(0, lineBreak);
    const std::string_view offered =
        lineBreak == std::string_view::npos ? own : bytes.substr(lineBreak + 1);
    require(grumbleton::compareVersions(offered, offered) == UpdateCheck::NoNewVersion);
    const UpdateCheck forth = grumbleton::compareVersions(own, offered);
    const UpdateCheck back = grumbleton::compareVersions(offered, own);
    require(forth != UpdateCheck::Failed && back != UpdateCheck::Failed);
    require(forth == UpdateCheck::NoNewVersion || back == UpdateCheck::NoNewVersion);
    return 0;
}
