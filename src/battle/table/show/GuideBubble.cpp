#include "battle/table/show/GuideBubble.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <utility>
#include <vector>

#include "app/loading/ContinuePrompt.h"
#include "battle/panels/HeroLayer.h"
#include "battle/table/TableFrame.h"
#include "battle/table/TableMenu.h"
#include "battle/table/cards/CardZones.h"
#include "battle/table/show/TextColumn.h"
#include "battle/table/talk/BattleChat.h"
#include "battle/table/talk/SpeechBubble.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "foundation/Build.h"
#include "foundation/dialogs/DialogLayer.h"
#include "foundation/touch/ZoomInOutButtonSprite.h"

namespace grumbleton {
namespace {

constexpr int kShadowTag = 100038;
constexpr int kQuitButtonTag = 10005;
constexpr int kShadowZ = 600;
constexpr int kBubbleZ = 9999;
/// A bubble from a seat below the strip that asks for a touch rises across it on its way to its
/// place above: the strip's words stay in front of it meanwhile.
constexpr int kPromptZ = kBubbleZ + 1;
constexpr int kQuitButtonZ = 10000;

constexpr float kBubbleWidth = 380;
constexpr float kTextMargin = 17.5F;
constexpr float kWindowMargin = 8;
constexpr float kBubbleScale = 1.25F;
/// From the middle of the speaker's panel to the bubble's edge.
constexpr float kSpeakerGap = 115;
/// The local seat's prompt reaches up to here, and the strip that asks for a touch stands just
/// above it, where it hides neither that prompt nor the names on the hand's cards.
constexpr float kAnswerTop = 301;
constexpr float kContinueStripHeight = 46;
constexpr float kContinueY = kAnswerTop + 4 + kContinueStripHeight / 2;
/// The bubble stays above the strip.
constexpr float kBubbleFloor = kContinueY + kContinueStripHeight / 2 + 4;

/// The draw pile, and right of it the task's box with its flag button below, fill the window's
/// upper right corner down to here.
constexpr float kCornerDepth = 150;
/// The menu's button and the round buttons below it stand in the window's upper left corner.
constexpr Size kMenuColumn{80, 195};

Rect cornerBox(const Rect& deck) {
    if (deck.size.width <= 0) {
        return {};
    }
    const float bottom = std::min(deck.minY(), winHeight() - kCornerDepth);
    return Rect{Point{deck.minX(), bottom}, Size{winWidth() - deck.minX(), winHeight() - bottom}};
}

TextColumn createNaviLogText(const std::string& text, float width) {
    TextColumn labels = createTipText(1.3F / 1.4F, width, {text});
    labels.front()->setColor(kInkColor);
    return labels;
}

} // namespace

void GuideBubble::open(const HeroLayer& speaker, const std::string& text) {
    close();
    const Point seat = speaker.getPosition();
    // A speaker across the table would otherwise talk over the draw pile and the task's box in
    // the corner, and over the names and counters of the seats beside it.
    std::vector<Rect> keepClear = chat().keepClearOf(speaker);
    keepClear.push_back(cornerBox(zones().deckBox()));

    keepClear.push_back(Rect{Point{0, winHeight() - kMenuColumn.height}, kMenuColumn});

    const bool mirrored = SpeechBubble::create(seat)->isMirrored();
    Choice chosen = bestBubble(seat, text, mirrored, keepClear);
    // A speaker at the middle of the table talks to its right, unless only its left has room
    // near the seat, as in a narrow window, where the corner's boxes take the right.
    if (std::abs(seat.x - winWidth() / 2) < 1 && chosen.score != Score{}) {
        const Choice other = bestBubble(seat, text, !mirrored, keepClear);
        if (other.score < chosen.score) {
            chosen = other;
        }
    }
    SpeechBubble* const bubble = chosen.bubble;

    const Point place = bubble->getPosition();
    const float height = bubble->getHeight();
    Sprite* const pointer = bubble->getPointer();
    pointer->setPositionY(std::clamp((seat.y - place.y) / kBubbleScale, pointer->getPositionY(),
                                     std::max(pointer->getPositionY(), height / 2 - 2)));

    bubble_ = addNode(&layer(), bubble, seat,
                      {.scale = 0.2F, .z = kBubbleZ, .tag = table_tag::kGuideBubble});
    bubble->setVisible(!menu().isQuickMenuOpen());
    bubble->runAction(
        sequence(spawn(moveTo(0.2F, place), scaleTo(0.2F, 1.4F)), scaleTo(0.1F, kBubbleScale)));
}

GuideBubble::Choice GuideBubble::bestBubble(Point seat, const std::string& text, bool mirrored,
                                            std::span<const Rect> keepClear) {
    // Where the widest bubble finds no clear room it wraps narrower, if that brings it nearer by
    // more than the points given for each narrower step.
    constexpr std::array kNarrowerWidths{320.0F, 260.0F, 200.0F};
    constexpr float kNarrowerStep = 40;
    const float room = (mirrored ? seat.x : winWidth() - seat.x) - kSpeakerGap;
    const float widest = std::min(kBubbleWidth, (room - kWindowMargin) / kBubbleScale);
    Choice best{placedBubble(seat, text, widest, mirrored, keepClear),
                {lastPlacing_.covered, lastPlacing_.moved}};
    float narrowing = 0;
    for (const float width : kNarrowerWidths) {
        if (width >= widest || best.score == Score{}) {
            continue;
        }
        narrowing += kNarrowerStep;
        SpeechBubble* const tried = placedBubble(seat, text, width, mirrored, keepClear);
        const Score score{lastPlacing_.covered, lastPlacing_.moved + narrowing};
        if (score < best.score) {
            best = {tried, score};
        }
    }
    return best;
}

SpeechBubble* GuideBubble::placedBubble(Point seat, const std::string& text, float width,
                                        bool mirrored, std::span<const Rect> keepClear) {
    SpeechBubble* const bubble = SpeechBubble::create(seat, mirrored);
    const TextColumn labels = createNaviLogText(text, width - 2 * kTextMargin);
    const float textHeight = countTextHeight(labels, 0);
    const float height = std::max(bubble->getHeight(), textHeight + 26);
    bubble->setContentSize({width, height});
    showCardText(bubble, labels, (height - textHeight) / 2, kTextMargin, 0, height);

    const float drawnHeight = height * kBubbleScale;
    const float foot = std::min(std::max(seat.y - drawnHeight / 2, kBubbleFloor),
                                winHeight() - drawnHeight - kWindowMargin);
    const Point wanted{seat.x + (bubble->isMirrored() ? -kSpeakerGap : kSpeakerGap), foot};
    lastPlacing_ = bubble->placeNear(seat, wanted, kBubbleScale, keepClear, kBubbleFloor);
    return bubble;
}

void GuideBubble::addShadow(HeroLayer& speaker) {
    Node* const stencil = Node::create();
    frame().heroClip(stencil, &speaker);
    ClippingNode* const shadow = ClippingNode::create(stencil, 0.03F);
    shadow->setInverted(true);
    shadow->setCascadeOpacityEnabled(true);
    addSprite(shadow, "tutorial_shadow45.png", winCenter(), {.scale = 70});
    shadow->setOpacity(0);
    shadow->runAction(fadeTo(0.2F, 255));
    shadow_ = layer().addChild(shadow, kShadowZ, kShadowTag);
}

void GuideBubble::awaitTouch(NodeCallback touched) {
    bubble_->addChild(EventDialogLayer::create(table_priority::kPopup))->regist(std::move(touched));
    prompt_ = layer().addChildAt(ContinuePrompt::create(ContinuePrompt::Look::Green),
                                 {winWidth() / 2, kContinueY}, kPromptZ);
}

void GuideBubble::addQuitButton() {
    bubble_->addChild(DialogLayer::create(table_priority::kPopup));
    auto* const button = ZoomInOutButtonSprite::create("ui_button_shop_bg.png",
                                                       table_priority::kPopupItem, true, true);
    button->setOnClick({&menu(), &TableMenu::clickQuit});
    const Sprite* const face =
        addSprite(button, "ui_button_shop_PopUpBox_buy_gold.png", button->getContentCenter());
    addLabel(button, languageText().getDemoGameOverBtn(), button->getContentCenter(),
             {.scale = 1.7F, .fitWidth = face->getWidth() - 20});
    quitButton_ = layer().addChildAt(button, {winWidth() - 340, 80}, kQuitButtonZ, kQuitButtonTag);
}

void GuideBubble::close() {
    removeAndForget(bubble_);
    removeAndForget(quitButton_);
    if (ContinuePrompt* const prompt = std::exchange(prompt_, nullptr)) {
        prompt->disappear();
    }
    if (Node* const shadow = std::exchange(shadow_, nullptr)) {
        shadow->stopAllActions();
        shadow->runAction(sequence(fadeTo(0.2F, 0), removeSelf()));
    }
}

} // namespace grumbleton
