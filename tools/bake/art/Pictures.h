#pragma once

#include "bake/art/Studio.h"

namespace grumbleton::bake {

/// Pictures that are packed onto one texture.
struct Sheet {
    /// The frame list, such as "shop.plist"; the texture is then "shop.png".
    std::string name;
    Location where;
    double density = 1;
    bool trim = false;
    bool blocks = false;
    /// Each frame's name and picture entry.
    std::vector<Source::Entry> frames;
};

/// The entries of content/art. Sources that name the same sheet add to it.
struct Art {
    std::vector<Sheet> sheets;
    std::vector<Source::Entry> singles;

    /// The entry of a frame or a single picture, or null.
    const Source* find(std::string_view name) const;
};

Art readArt(const Content& content, Plan& plan);

/// Plans a sheet's texture and frame list: in the common folder, or once per language when its
/// words are translated. Its frames enter the frame index.
void planSheet(const Sheet& sheet, const Studio& studio, Plan& plan);

/// Plans a picture that is a file of its own, in the same way.
void planPicture(const std::string& name, const Source& picture, const Studio& studio, Plan& plan);

/// Plans everything in content/art.
void planPictures(const Art& art, const Studio& studio, Plan& plan);

/// Plans the map from each frame to its frame list. Comes after every sheet.
void planFrameIndex(Plan& plan);

inline constexpr const char* kFrameIndexName = "FrameIndex.plist";

} // namespace grumbleton::bake
