#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace grumbleton::bake {

/// 32 hexadecimal digits that stand for the data.
std::string hashOf(std::string_view data);

/// Throws std::runtime_error when the file cannot be read.
std::string loadBytes(const std::filesystem::path& file);

/// Replaces the file in one step, creating its folders, so that no reader sees half of it.
void storeBytes(const std::filesystem::path& file, std::string_view bytes);

/// All files below a folder, sorted; none when it is absent. Installed packages are left out.
std::vector<std::filesystem::path> filesBelow(const std::filesystem::path& folder);

/// Finished work, found again by its recipe. Any number of threads and processes may share a
/// folder.
class Cache {
public:
    explicit Cache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// The stored result of the recipe; made and stored first when it is absent or damaged.
    std::string obtain(std::string_view recipe, const std::function<std::string()>& make) const;

private:
    std::filesystem::path folder_;
};

} // namespace grumbleton::bake
