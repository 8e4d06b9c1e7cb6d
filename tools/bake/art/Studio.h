#pragma once

#include "bake/art/Drawing.h"
#include "bake/art/Emblems.h"
#include "bake/art/StyleLibrary.h"
#include "bake/core/Folders.h"
#include "bake/core/Image.h"

namespace grumbleton::bake {

/// Makes pictures from their entries. Safe to use from many threads.
class Studio {
public:
    Studio(const Content& content, const Cache& cache, Plan& plan);

    /// Quick: for planning. Throws a BakeError on a bad entry.
    Drawing compose(const Source& picture, std::string_view language = kEnglish) const;

    /// Everything that decides the pixels, in short; for the recipe of a job that uses them.
    std::string fingerprint(const Drawing& drawing, double density) const;

    /// Slow, but cached per picture: for jobs. The density is in pixels per point.
    std::string renderPng(const Drawing& drawing, double density) const;
    Image render(const Drawing& drawing, double density) const;

    const StyleLibrary& library() const { return library_; }
    const Emblems& emblems() const { return emblems_; }

private:
    const Cache& cache_;
    StyleLibrary library_;
    Emblems emblems_;
};

} // namespace grumbleton::bake
