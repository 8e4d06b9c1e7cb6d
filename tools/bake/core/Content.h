#pragma once

#include "bake/core/Plan.h"
#include "bake/core/Source.h"
#include "bake/core/Storage.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace grumbleton::bake {

/// Every YAML source below the content folder, parsed once. Read-only, so jobs may share it.
class Content {
public:
    /// A file that does not parse is reported to the plan and left out.
    Content(std::filesystem::path root, Plan& plan);

    const std::filesystem::path& root() const { return root_; }

    /// The top-level entries of all files below a folder such as "motion" or "text/en", in the
    /// order of their paths. Keys that begin with a full stop only hold anchors and are left out.
    /// The entries live as long as the content.
    std::vector<const Source::Entry*> entries(const std::string& folder) const;

private:
    std::filesystem::path root_;
    std::map<std::string, Source> files_;
};

} // namespace grumbleton::bake
