#pragma once

#include <cstdint>
#include <filesystem>
#include <stop_token>

namespace grumbleton {

/// A package may unpack to no more than this: a small zip can hold a great deal of nothing.
inline constexpr std::uint64_t kMostUnpackedBytes = 256ULL * 1024 * 1024;

enum class PackageInstall {
    Installed,
    Refused,   ///< The package is damaged, unsafe or too large; another try would fail the same.
    NotStored, ///< The files could not be written, as when the storage is full; or it was stopped.
};

/// Unpacks a zip file into a folder, over the files that are there. The folder changes only once
/// the whole package has proved sound: every entry intact, none that would land outside it, and
/// no more than `mostBytes` in all. The reason for a failure is logged.
PackageInstall installPackage(const std::filesystem::path& package,
                              const std::filesystem::path& folder, const std::stop_token& stop = {},
                              std::uint64_t mostBytes = kMostUnpackedBytes);

} // namespace grumbleton
