/*
 * Fixes the board's top centre 357 (1024 / 2 - 155) left of the window's right edge, whatever its
 * width.
 */
#include "meta/shop/ShopBoard.h"

namespace grumbleton {
namespace {

constexpr float kNarrowestWindow = 1024;
constexpr float kRightOfMiddle = 155;

} // namespace

void hangShopBoard(Sprite* plank) {
    plank->setAnchorPoint(kAnchorTop);
    plank->setPosition(winWidth() - (kNarrowestWindow / 2 - kRightOfMiddle),
                       630 + plank->getHeight() / 2 + 265);
}

} // namespace grumbleton
