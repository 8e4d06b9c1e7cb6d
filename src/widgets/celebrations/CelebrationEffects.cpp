/*
 * Builds the effects that the celebration popups share: confetti and stars, a glitter, and a
 * banner that floats up with a lordship gain. The particles go into the banner's parent and take
 * the position that the banner has at that moment, so the banner must already have been added and
 * placed. The floating banner ends by handing itself to the caller's callback, which has to remove
 * it.
 */
#include "widgets/celebrations/CelebrationEffects.h"

#include <fmt/format.h>

#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/PlayerInfo.h"
#include "data/StandingTable.h"
#include "foundation/Build.h"

namespace grumbleton {
namespace {

constexpr int kLordshipCaptionText = 22;
constexpr Color kLordshipColor{252, 47, 240};

void burstAround(Node* banner) {
    Node* parent = banner->getParent();
    const Point middle = banner->getPosition();
    burstParticles(parent, "particle_popup_levelup.plist", middle, 0, 1.5F);
    for (const int side : {-150, 150}) {
        burstParticles(parent, "Stars01.plist", middle + Point{side, 0}, 0, 1.5F);
    }
}

} // namespace

Action celebrationBurst() {
    return call(NodeCallback(burstAround));
}

void addBannerGlitter(Node* banner, std::string_view particles) {
    burstParticles(banner->getParent(), particles, banner->getPosition(), 0, 3);
}

Sprite* playLordshipBanner(Node* parent, float y, std::uint32_t gain, NodeCallback done) {
    Sprite* banner = addSprite(parent, "ui_animation_lordship_fraction.png", {winWidth() / 2, y},
                               {.z = kBannerZ});
    // The opacity has to cascade, or the emblem and the labels would stand at full strength while
    // the band fades.
    banner->setCascadeOpacityEnabled(true);
    banner->setOpacity(0);

    const float middle = banner->getHeight() / 2;
    Sprite* icon = addSprite(
        banner, gameData().standing().lordshipImageName(playerInfo().getPlayerLordShipLevel()), {});
    Label* amount = addLabel(banner, fmt::format("+{}", gain), {},
                             {.font = kFontAmount, .scale = 1.2F, .color = kLordshipColor});
    Label* caption =
        addLabel(banner, languageText().getGameRankingLayerAllTextInfo()[kLordshipCaptionText], {},
                 {.font = kFontTitle, .color = kLordshipColor, .fitWidth = 120});

    // The three stand side by side in the middle of the band.
    constexpr float kGap = 6;
    const std::initializer_list<Node*> parts{icon, amount, caption};
    // `x` becomes the left edge of the row: half of the three widths and of the two gaps, left of
    // the band's middle. With widths of 40, 60 and 120 that is 6 + 20 + 30 + 60 = 116, half of the
    // row's 232.
    float x = banner->getWidth() / 2 - kGap;
    for (const Node* part : parts) {
        x -= part->getBoundingBox().size.width / 2;
    }
    for (Node* part : parts) {
        const float width = part->getBoundingBox().size.width;
        part->setPosition(x + width / 2, middle);
        x += width + kGap;
    }

    banner->runAction(
        sequence(spawn(easeSineOut(moveBy(0.6F, {0, 90})), fadeTo(0.6F, 255)), delay(0.2F),
                 spawn(easeSineIn(moveBy(0.6F, {0, 90})), fadeTo(0.6F, 0)), call(std::move(done))));
    return banner;
}

} // namespace grumbleton
