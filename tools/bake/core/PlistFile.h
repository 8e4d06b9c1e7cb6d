#pragma once

#include "bake/core/Plan.h"
#include "bake/core/Source.h"

namespace grumbleton::bake {

/// The value as a property list in which every leaf is a string.
OutputFile plistFile(const std::string& name, const Source& value);

/// A job that writes that file.
Job plistJob(const std::string& name, Source value, std::string folder);

} // namespace grumbleton::bake
