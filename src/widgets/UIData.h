#pragma once

#include <string>

#include "foundation/Engine.h"

namespace grumbleton {

/// Where and how one picture or label of a battle screen is drawn.
struct UIData {
    std::string picture;
    Point offset;
    float scale = 1; ///< A label's font size.
    float opacity = 255;
    Color color = kWhite;
    float extra = 0;
    int z = 0;
};

struct UIBasicData {
    Point point;
    float scale = 1;
    int z = 0;
};

/// A row of cards.
struct UIPosData {
    Point origin;
    float spacingX = 0;
    float spacingY = 0;
    int count = 0;
    float scale = 1;
};

/// The parts of a card picture, and the rows of the card choice popups.
struct CardUIData {
    UIBasicData suit{{18, 189}, 0.8F, 3};
    UIBasicData number{{19, 220}, 0.8F, 3};
    UIBasicData name{{84.5F, 119}, 1, 3};
    UIBasicData shadow{{100, 100}, 1, 0};

    UIPosData shownRow{winCenter(), 20, 20, 0, 0.8F};
    UIPosData handRow{{}, 0, 0, 0, 0.6F};
    UIPosData equipmentRow{{}, 0, 0, 0, 0.6F};
    UIPosData judgeRow{{}, 0, 0, 0, 0.6F};
};

} // namespace grumbleton
