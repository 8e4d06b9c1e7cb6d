#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/Engine.h"

namespace grumbleton {

/// An invisible child that loads the sheets of a picture list at once, and unloads them when its
/// parent is removed.
class PictureListKeeper : public Node {
public:
    CREATABLE(PictureListKeeper);
    explicit PictureListKeeper(std::string_view listKey);

    void cleanup() override;

private:
    std::vector<std::string> sheets_;
};

} // namespace grumbleton
