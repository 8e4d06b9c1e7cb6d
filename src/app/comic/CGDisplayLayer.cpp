/*
 * Runs the comic as a chain of timers: nextPage clears the panels, showCGView starts them one
 * after another, and autoPlayCGAnimate waits and turns the page, until the last one brings up the
 * continue hint. Touches keep no state of their own but look up by tag which hint is on screen.
 * Both ways out, the tap at the end and the skip, go through closeCurrentLayer.
 */
#include "app/comic/CGDisplayLayer.h"

#include <utility>

#include "app/comic/ArmatureMultAnimateLayer.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "foundation/Build.h"
#include "foundation/scroll/MaskViewLayer.h"

namespace grumbleton {
namespace {

constexpr int kComicPriority = -1000;
constexpr int kPageZ = 1;
constexpr Size kPageSize{1024, 768};

enum Hint { kSkipHint, kContinueHint };

/// The bottom left corner, in the window, of a panel whose centre is given on the page.
Point cornerOf(Point centre, Size size) {
    // A panel of 400 by 300 centred at {512, 384}, the middle of the page, gets its corner 200
    // left of and 150 below the window's centre.
    return centre - kPageSize.center() + winCenter() - size.center();
}

Rect skipArea() {
    // Must follow the place of the label in addHint: the text ends at 471 right of the middle, and
    // this area reaches from 184 to 482; the text's height of -105 lies between -126 and -81.
    return {winWidth() / 2 + 184, winHeight() / 6 - 126, 298, 45};
}

Action blinkOnce() {
    return sequence(fadeTo(1, 125), fadeTo(1, 255));
}

void silence() {
    audio().ExtPauseBackgroundMusic();
    audio().stopAllEffects();
}

} // namespace

CGDisplayLayer::CGDisplayLayer(ComicScript script)
    : DialogLayer(kComicPriority), script_(std::move(script)) {}

bool CGDisplayLayer::init() {
    DialogLayer::init();
    // Has to exist before nextPage, which empties it first.
    panels_ = addChild(Layer::create(), kPageZ);
    showBackSprite();
    nextPage();
    return true;
}

void CGDisplayLayer::onEnter() {
    DialogLayer::onEnter();
    silence();
    audio().ExtPlayBackgroundMusic("BGM_LOOP_Battle.mp3", true);
}

void CGDisplayLayer::onExit() {
    silence();
    DialogLayer::onExit();
}

void CGDisplayLayer::showBackSprite() {
    addChild(ColorLayer::create(Rgba{kBlack, 255}));
    addSprite(this, "op_background.png", winCenter() + Point{3, -4}, {.scale = 1.42F});
}

void CGDisplayLayer::nextPage() {
    panels_->removeAllChildren();
    // A script without pages comes straight here too, so a tap can still close the comic.
    if (page_ < script_.pages.size()) {
        showCGView(0);
    } else {
        showTouchContinueTip();
    }
}

void CGDisplayLayer::showCGView(std::size_t index) {
    const std::vector<ComicPanel>& panels = script_.pages[page_].panels;
    // Ends the recursion, at once for a page without panels. Delays add up: with 0.5 and 1, the
    // second panel starts 1.5 seconds into the page.
    if (index == panels.size()) {
        autoPlayCGAnimate();
        return;
    }
    // The panel is looked up again when the timer fires. That works because page_ moves on only
    // after the page's last panel has started.
    runAfter(panels[index].delay, {this, [this, index] {
                                       startPanel(script_.pages[page_].panels[index]);
                                       showCGView(index + 1);
                                   }});
}

void CGDisplayLayer::startPanel(const ComicPanel& panel) {
    Armature* armature = Armature::create(panel.armature);
    armature->setFrameEventCallback({this, &CGDisplayLayer::onFrameEvent});
    Node* window =
        panels_->addChildAt(MaskViewLayer::create(panel.size, armature, false),
                            cornerOf(panel.slidesFrom.value_or(panel.centre), panel.size));
    if (panel.slidesFrom) {
        window->runAction(moveTo(panel.slideSeconds, cornerOf(panel.centre, panel.size)));
    }

    if (panel.chain.empty()) {
        // A panel that does not slide has 0 slide seconds and plays without a wait. The timer sits
        // on the armature, so it goes when the page is cleared.
        armature->runAfter(panel.slideSeconds, {armature, [armature] { armature->playByIndex(); }});
    } else {
        // Added to the comic and not to panels_, so clearing a page leaves it; it ends by itself
        // once its armature is gone.
        addChild(ArmatureMultAnimateLayer::create(panel.chain, armature, panel.slideSeconds));
    }
}

void CGDisplayLayer::autoPlayCGAnimate() {
    const float seconds = script_.pages[page_].seconds;
    // The last page is never cleared, and its panels stay up behind the continue hint.
    if (page_ + 1 == script_.pages.size()) {
        runAfter(seconds, {this, &CGDisplayLayer::showTouchContinueTip});
    } else {
        // Counted up before the wait, so a skip during the wait reports the coming page.
        ++page_;
        runAfter(seconds, {this, &CGDisplayLayer::nextPage});
    }
}

void CGDisplayLayer::onFrameEvent(Armature* /*armature*/, const std::string& event) {
    if (const auto sound = script_.sounds.find(event); sound != script_.sounds.end()) {
        playSound(sound->second);
    }
}

Node* CGDisplayLayer::addHint(int entry, int tag) {
    return addLabel(this, languageText().getCGTouchTips()[entry],
                    {winWidth() / 2 + 471, winHeight() / 6 - 105},
                    {.font = kFontBody,
                     .scale = 10.0F / 7,
                     .anchor = Point{1, 0.5F},
                     .fitWidth = 500,
                     .z = kPageZ,
                     .tag = tag});
}

void CGDisplayLayer::touchScreenSkipCGTip() {
    // The hint lives 1 + 1 + 0.2 = 2.2 seconds. A second tap skips only within that time; later it
    // brings the hint up anew.
    addHint(kSkipHint, kSkipHintTag)->runAction(sequence(blinkOnce(), fadeOut(0.2F), removeSelf()));
}

void CGDisplayLayer::showTouchContinueTip() {
    removeChildByTag(kSkipHintTag);
    addHint(kContinueHint, kContinueHintTag)->runAction(repeatForever(blinkOnce()));
}

void CGDisplayLayer::onTouchEnded(const Touch& touch) {
    if (getChildByTag(kContinueHintTag) != nullptr) {
        closeCurrentLayer();
    } else if (getChildByTag(kSkipHintTag) == nullptr) {
        touchScreenSkipCGTip();
    } else if (closed_ && skipArea().contains(touch.getLocation())) {
        gameData().handleSynchronizeCurrentPlayerOperatingInfoEvent(
            PlayerOperation::ComicSkipped, static_cast<std::uint16_t>(page_));
        closeCurrentLayer();
    }
}

void CGDisplayLayer::closeCurrentLayer() {
    if (closed_) {
        disableTouch();
        // Emptying the member before the call makes a second close do nothing, and keeps the
        // running callback alive if it removes the comic.
        std::exchange(closed_, {})(this);
    }
}

} // namespace grumbleton
