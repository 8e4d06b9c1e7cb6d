#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Engine.h"

namespace grumbleton {

class DataRow;

/// One movement of a panel that plays several.
struct ComicMovement {
    std::string name;
    bool loops = false;
    float seconds = 0; ///< Until the next one.
};

/// An armature in a clipping window. Points are the window's centre on a page of 1024 by 768.
struct ComicPanel {
    std::string armature;
    Size size;
    Point centre;
    float delay = 0; ///< From the panel before it.
    std::optional<Point> slidesFrom;
    float slideSeconds = 0;
    /// Without any, the armature's first movement plays.
    std::vector<ComicMovement> chain;
};

struct ComicPage {
    std::vector<ComicPanel> panels;
    float seconds = 0; ///< How long it stays once its last panel has started.
};

/// The pages of the opening comic, and the sounds that its armatures' frame events stand for.
struct ComicScript {
    std::vector<ComicPage> pages;
    std::map<std::string, std::string> sounds;

    static ComicScript read(const DataRow& pagesFile, const DataRow& soundsFile);
    static ComicScript load();
};

} // namespace grumbleton
