/*
 * Finds the YAML files below a root, parses them in parallel and hands out their top-level entries
 * by folder. The constructor fills files_, and entries() returns pointers into it.
 */
#include "bake/core/Content.h"

#include "bake/core/Parallel.h"

namespace grumbleton::bake {

Content::Content(std::filesystem::path root, Plan& plan) : root_(std::move(root)) {
    std::vector<std::string> paths;
    for (const auto& file : filesBelow(root_)) {
        if (file.extension() == ".yaml") {
            paths.push_back(file.lexically_relative(root_).generic_string());
            // Each file gets an empty map before the jobs start, so a job just assigns to its own
            // element and the map's structure never changes under the others. A file that fails
            // keeps the empty map and yields no entries.
            files_[paths.back()] = Source(Source::Kind::Map, {});
        }
    }
    parallelFor(paths.size(), [&](std::size_t index) {
        const std::string name = (root_.filename() / paths[index]).generic_string();
        plan.attempt({name, 1}, [&] {
            Source source = Source::parse(loadBytes(root_ / paths[index]), name);
            if (!source.isMap()) {
                source.fail("a source file must be a map");
            }
            files_.at(paths[index]) = std::move(source);
        });
    });
}

std::vector<const Source::Entry*> Content::entries(const std::string& folder) const {
    std::vector<const Source::Entry*> result;
    for (const auto& [path, source] : files_) {
        // The slash keeps "text/en" from also matching "text/english.yaml".
        if (!path.starts_with(folder + "/")) {
            continue;
        }
        for (const Source::Entry& entry : source.entries()) {
            result.push_back(&entry);
        }
    }
    return result;
}

} // namespace grumbleton::bake
