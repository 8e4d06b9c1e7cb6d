#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace grumbleton::engine {

/// Which frame list holds each frame: every "FrameIndex.plist" on the search paths, the earlier
/// folders winning.
class FrameIndex {
public:
    /// Reads the files again if they are not the ones read last time.
    void refresh();
    /// Empty for an unknown frame.
    std::string_view listOf(std::string_view frameName) const;

private:
    using Source = std::pair<std::filesystem::path, std::filesystem::file_time_type>;

    std::vector<Source> sources_;
    std::map<std::string, std::string, std::less<>> lists_;
};

} // namespace grumbleton::engine
