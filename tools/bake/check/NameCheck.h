#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace grumbleton::bake {

/// The resource names that the code, the baked data files and the load lists use but the baked set
/// lacks, each as "place: name".
///
/// In code, a name is a string literal with a resource's extension. One with a format field, or one
/// that ends a longer name ("_tachie.png"), must match at least one resource. A line whose comment
/// says "not baked" is left out: for files that the game writes itself. A load list in code
/// (`images = {…}`, `animations`, `armatures`) names its files without endings, and each must exist
/// with the endings that the loader adds.
std::vector<std::string> findMissingNames(const std::filesystem::path& resources,
                                          const std::filesystem::path& code);

} // namespace grumbleton::bake
