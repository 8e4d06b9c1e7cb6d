#pragma once

#include <filesystem>
#include <stop_token>

namespace grumbleton {

/// Unpacks a zip file into a folder, over the files that are there. The folder changes only once
/// the whole package has proved sound: every entry intact, and none that would land outside it.
bool installPackage(const std::filesystem::path& package, const std::filesystem::path& folder,
                    const std::stop_token& stop = {});

} // namespace grumbleton
