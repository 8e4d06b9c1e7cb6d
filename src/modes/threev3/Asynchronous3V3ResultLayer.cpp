#include "modes/threev3/Asynchronous3V3ResultLayer.h"

#include "base/Format.h"
#include "foundation/Build.h"
#include "modes/results/ResultBoard.h"

namespace grumbleton {
namespace {

constexpr float kFadeSeconds = 0.5F;
constexpr Color kRise{24, 255, 78};
constexpr Color kDrop{206, 63, 1};

} // namespace

bool Asynchronous3V3ResultLayer::onInitDialog() {
    addChild(ColorLayer::create(Rgba{kBlack, 200}));
    addResultBackground(this, kFadeSeconds);
    addFloodlights(this, won_, winCenter().y, kFadeSeconds);
    if (won_) {
        addVictoryRays(this, winCenter() + Point{0, 250})->runAction(fadeTo(kFadeSeconds, 160));
    }
    addResultTitle(this, won_, winCenter() + Point{0, 250});

    // The credit before, its change, and after; then the gold.
    const int before = int{result_.ownCredit} - result_.ownCreditChange;
    const Point line = winCenter() + Point{0, 60};
    addSprite(this, "ui_icon_3v3_defensiverecords_score.png", line + Point{-190, 0},
              {.scale = 1.6F});
    addLabel(this, formatText("%d", before), line + Point{-150, 0},
             {.font = kFontAmount, .scale = 1.2F, .anchor = kAnchorLeft});
    addLabel(
        this, formatText(result_.ownCreditChange >= 0 ? "+%d" : "%d", result_.ownCreditChange),
        line + Point{20, 0},
        {.font = kFontAmount, .scale = 1.2F, .color = result_.ownCreditChange > 0 ? kRise : kDrop});
    addLabel(this, formatText("%u", result_.ownCredit), line + Point{190, 0},
             {.font = kFontAmount, .scale = 1.2F, .anchor = kAnchorRight});
    const Point gold = winCenter() + Point{0, -30};
    addSprite(this, "ui_icon_softcurrencybig.png", gold + Point{-60, 0});
    addLabel(this, formatText("+%u", result_.gold.total()), gold + Point{-30, 0},
             {.font = kFontAmount, .scale = 1.2F, .anchor = kAnchorLeft});

    ClickableButtonSprite* back = addReturnButton(this, getButtonPriority(), exit_);
    popInResultButton(back, 1.2F);
    return true;
}

} // namespace grumbleton
