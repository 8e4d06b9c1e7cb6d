/*
 * Compares two versions number by number from the left, and lets the first difference decide.
 */
#include "app/update/Version.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/Text.h"

namespace grumbleton {
namespace {

constexpr std::size_t kPackageNumber = 3;

long long versionNumber(std::string_view version, std::size_t position) {
    // The clamped position makes "1.2" read as 1.2.2.2.
    const std::vector<std::string> parts = split(version, '.');
    return parts.empty() ? 0 : toInt64(parts[std::min(position, parts.size() - 1)]);
}

} // namespace

UpdateCheck compareVersions(std::string_view current, std::string_view offered) {
    for (std::size_t position = 0; position <= kPackageNumber; ++position) {
        const long long own = versionNumber(current, position);
        const long long theirs = versionNumber(offered, position);
        if (theirs > own) {
            return position == kPackageNumber ? UpdateCheck::NewVersion : UpdateCheck::ClientTooOld;
        }
        if (theirs < own) {
            break;
        }
    }
    return UpdateCheck::NoNewVersion;
}

} // namespace grumbleton
