/*
 * Builds the lobby's bars, which catch touches along a strip, and its buttons, including the
 * toolbar's animated ones. A button is constructed first and then given its behaviour through
 * connect, which ends either in a click delegate or in lock, where the locked state is set up. A
 * locked button builds its tip anew at each hold. The tip is put into the running scene and not
 * under the button, so the button has to take it down itself.
 */
#include "lobby/menu/MenuButtons.h"

#include <algorithm>

#include "base/Format.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "engine/text/BitmapFont.h"
#include "foundation/Build.h"
#include "foundation/dialogs/Popups.h"
#include "widgets/GameUiTip.h"

namespace grumbleton {
namespace {

constexpr int kStarsText = 72;
constexpr int kStarsNeededText = 40;
constexpr Color kLockedTint{165, 155, 150};
constexpr Color kLockedCaption{205, 190, 170};
/// A caption that keeps this share of its size on one line is not wrapped.
constexpr float kLeastOneLineShare = 0.8F;
/// The share of its size that a wrapped caption keeps at most.
constexpr float kWrappedLineShare = 0.8F;

Node* createStarTip(const std::string& heading, RPGUnlockGameModeEnum mode,
                    const std::string& text) {
    const StoryTable& story = gameData().story();
    // The text takes the stars held first and the stars needed second. Both are read when the tip
    // opens, so it shows the current count.
    const std::string stars = formatText(languageText().getMainMenuLayerLabelInfo()[kStarsText],
                                         story.starCount(GameType::Story),
                                         story.getSpecifiedGameModeNeedRPGStarNumber(mode));
    ShowTipInfo row("(" + stars + ")", text, "ui_icon_star_on.png");
    row.setTitleColor({255, 216, 0});
    row.setTitleFont(kFontAmount);
    row.setTitleScale(0.9F);
    row.setSubtitleTitle(
        languageText().getGameAcademyHeroPracticeLayerTextInfo()[kStarsNeededText]);
    row.setIcoScale(2.2F);
    row.setIcoOffsetPosition({0, 5});
    return GameUiTip::createCustomizeTip(heading, "", {row});
}

Node* createClosedTip(const std::string& caption) {
    return GameUiTip::createCustomizeTip(
        caption.empty() ? gameString("UiString_Lobby_ClosedTitle") : caption, "",
        {{"", gameString("UiString_Lobby_Closed")}}, 530);
}

} // namespace

Sprite* addBar(Node* parent, std::string_view picture, int z, float bottom, float height) {
    Sprite* bar = addSprite(parent, picture, {0, winHeight() / 2},
                            {.scale = 1.33F, .anchor = Point{0, 0.5F}, .z = z});
    auto* strip = TouchSprite::create(kFurniturePriority, true);
    // As wide as the picture appears after scaling: 100 points at 1.33 give 133.
    strip->setContentSize({bar->getWidth() * bar->getScale(), height});
    addNode(parent, strip, {0, bottom}, {.anchor = Point{0, 0}});
    return bar;
}

MenuButton::MenuButton(std::string_view picture, std::string_view caption, bool hasBadge,
                       int priority)
    : ZoomInOutLabelAddSwichButtonFrameSprite(picture, caption, hasBadge, priority, true),
      caption_(caption) {}

void MenuButton::connect(NodeCallback open, std::string_view sound) {
    if (!open) {
        lock({this, [this] { showTip(createClosedTip(caption_)); }});
        return;
    }
    // The sound's name is copied, because the view passed in may no longer be valid at the time of
    // the click.
    registSubButtonClickDelegate({this, [this, open, sound = std::string(sound)] {
                                      if (!sound.empty()) {
                                          playSound(sound);
                                      }
                                      open(this);
                                  }});
}

void MenuButton::connect(NodeCallback open, const LobbySign& sign) {
    // An empty `open` takes the other branch even if the sign is locked, so the button says that
    // it is closed and does not promise that stars will open it.
    if (open && !isUnlocked(sign)) {
        lockUntil(sign.stars, sign.lockTip ? sign.lockTip() : TextList{});
    } else {
        connect(std::move(open), sign.sound);
    }
}

void MenuButton::lockUntil(RPGUnlockGameModeEnum mode, const TextList& explanation) {
    std::string text;
    for (const std::string& line : explanation) {
        text += line + "\n";
    }
    lock({this, [this, mode, text] { showTip(createStarTip(caption_, mode, text)); }});
}

void MenuButton::lock(Callback<> showTip) {
    setIsBtnLock(true);
    // Drops the press and release handlers. A toolbar button would otherwise play "normal" on
    // release and lose its "lock_ck" pose.
    registerClickButtonEvent({}, {});
    setHoldForTip({this, [showTip] { showTip(); }}, {this, &MenuButton::hideTip});
    if (Node* caption = getZoomInOutPlusButtonLabel()) {
        caption->setColor(kLockedCaption);
    }
    // A virtual call, so lock must not run from a base constructor, where ToolbarButton's version
    // is not yet in place.
    showLocked();
}

// The larger of two positions wins. At a height of 100, a button 100 wide has its padlock at 78
// (against 70), and one 300 wide at 270 (against 234).
void MenuButton::showLocked() {
    setColor(kLockedTint);
    // On a wide button the padlock hangs at the end, clear of the caption.
    const float x = std::max(0.78F * getWidth(), getWidth() - 0.3F * getHeight());
    addSprite(this, "ui_mainmenu_modelock.png", {x, 0.76F * getHeight()}, {.scale = 0.55F, .z = 1});
}

void MenuButton::showTip(Node* tip) {
    hideTip();
    tip_ = Director::shared().getRunningScene()->addChild(tip, kPopupZ);
}

void MenuButton::hideTip() {
    removeAndForget(tip_);
}

// A button that leaves while it is held may not see the release, and the scene would keep the tip.
void MenuButton::onExit() {
    hideTip();
    ZoomInOutLabelAddSwichButtonFrameSprite::onExit();
}

void MenuButton::placeCaption(float scale, float drop, float width, int lines) {
    ExLabelBMFont* caption = getZoomInOutPlusButtonLabel();
    if (caption == nullptr) {
        return;
    }
    caption->setPosition(getContentCenter());
    setLabelSpritePosition(scale, 0, -drop);
    const float line = caption->getFont().getLineHeight() * scale;
    // A caption that cannot wrap, a single word or one on a single line, is set in narrower
    // letters before they shrink, so that it stands as tall as its neighbours.
    if (lines <= 1 || caption->getString().find(' ') == std::string::npos) {
        fitNameToPlate(caption, {width, line});
        return;
    }
    caption->shrinkToFit(width);
    // The height is in the label's own points, hence the scale. With a scaled line of 30, a
    // caption that still measures 24 stays on one line, and a lower one wraps.
    if (caption->getHeight() * scale >= kLeastOneLineShare * line) {
        return;
    }
    // Wrapped lines stand close, so that the upper ones cover little of the picture.
    caption->setAnchorPoint({0.5F, 0});
    // The anchor is now at the foot, so half a line down puts the foot where that of a full-size
    // single line would be. With a line of 30 and two lines, the text below gets a box 48 high.
    caption->setPositionY(caption->getPositionY() - line / 2);
    caption->setAlignment(TextAlignment::Center);
    caption->setBalancedLines(true);
    caption->shrinkToFit(Size{width, line * kWrappedLineShare * static_cast<float>(lines)});
}

ToolbarButton::ToolbarButton(std::string_view picture, Size size, std::string_view caption,
                             std::string_view icon, bool hasBadge)
    : MenuButton(picture, caption, hasBadge, 0) {
    setContentSize(size);
    setOpacity(0);
    setScaleFactor(1);
    icon_ = addArmature(this, icon, getContentCenter(), 1, "normal");
    icon_->setTag(kIconTag);
    registerClickButtonEvent({this, &ToolbarButton::begainClickButtonEvent},
                             {this, &ToolbarButton::endClickButtonEvent});
    if (Sprite* badge = getBtnBandageNumberSprite()) {
        // Up and left of the icon, however wide the area for the caption is.
        badge->setPosition(size.width / 2 - 0.25F * size.height, 0.85F * size.height);
        badge->setZOrder(2);
        badge->setVisible(false);
    }
}

// Replaces the base's tint and padlock, since the armature has a locked movement of its own.
void ToolbarButton::showLocked() {
    icon_->play("lock_ck");
}

} // namespace grumbleton
