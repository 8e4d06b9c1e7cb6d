// Feeds arbitrary bytes, as a downloaded package, to the installer. Besides not crashing, a package
// that is not installed must be refused, as another try would fail the same, and leave the folder
// as it was; none may write outside it.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzChecks.h"
#include "app/update/Package.h"
#include "base/Log.h"

namespace {

namespace fs = std::filesystem;

using grumbleton::fuzz::require;

/// Every name under the folder, for comparing before and after.
std::string listing(const fs::path& folder) {
    std::string names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        names += entry.path().lexically_relative(folder).string() + '\n';
    }
    return names;
}

struct Place {
    fs::path root = fs::temp_directory_path() / ("package-fuzzer-" + std::to_string(getpid()));
    fs::path folder = root / "resources";
    fs::path package = root / "package.zip";
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Place place;
    fs::remove_all(place.root);
    fs::create_directories(place.folder / "kept");
    std::ofstream(place.folder / "kept" / "file") << "kept";
    std::ofstream(place.package, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const std::string before = listing(place.folder);

    // Small, so that the fuzzer's packages can reach the limit.
    constexpr std::uint64_t kMostBytes = 1 << 16;
    const auto result = grumbleton::installPackage(place.package, place.folder, {}, kMostBytes);
    // The storage is not full and nothing stops the install, so any failure is the package's.
    require(result != grumbleton::PackageInstall::NotStored);
    if (result != grumbleton::PackageInstall::Installed) {
        require(listing(place.folder) == before);
    }
    // Only the package and the folder are in the root.
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(place.root)) {
        ++count;
    }
    require(count == 2);
    return 0;
}
