#pragma once

#include "bake/core/Plan.h"
#include "bake/core/Storage.h"

#include <filesystem>

namespace grumbleton::bake {

struct RunCounts {
    /// Jobs that really ran, as opposed to being found in the cache or in place.
    int made = 0;
    int written = 0;
    int removed = 0;
    int files = 0;
};

using Progress = std::function<void(std::size_t done, std::size_t total)>;

/// Brings the output folder up to date with the plan, in parallel. Failures and clashing names
/// are reported to the plan. Files that no job makes any longer are removed, unless there were
/// errors: the last good version of a broken resource stays usable.
RunCounts runPlan(Plan& plan, const Cache& cache, const std::filesystem::path& output,
                  const Progress& progress = {});

/// Whether the last run was sealed with this fingerprint and all its files are still there.
bool isSealed(const std::filesystem::path& output, const std::string& fingerprint);
void seal(const std::filesystem::path& output, const std::string& fingerprint);

} // namespace grumbleton::bake
