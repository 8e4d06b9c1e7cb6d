/*
 * Runs a menu that slides in and out at the table's left edge by its own width. init fills it with
 * buttons and switches that suit the game type; their clicks play a sound and go on to callbacks
 * kept in members. Two handles, one to open and one to close, take turns as children of the menu's
 * parent, so that they do not travel with the menu. slide moves the menu and swaps them at the
 * end.
 */
#include "battle/panels/QuickMenu.h"

#include <algorithm>

#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/Settings.h"
#include "foundation/Build.h"

namespace grumbleton {
namespace {

constexpr int kMenuPriority = -22;
constexpr int kButtonPriority = kMenuPriority - 1;
constexpr int kControlZ = 2;
constexpr int kHandleZ = 1100;
constexpr float kPressedScale = 0.95F;
constexpr float kSlideSeconds = 0.1F;
constexpr int kPlateCount = 6;
/// The switches' words end just left of the boxes drawn in the background, and keep a margin
/// from the window's edge.
constexpr float kSwitchWordsEnd = 62;
constexpr float kSwitchWordsMargin = 12;
constexpr float kSwitchWordsScale = 1.15F;

/// Entries of the settings texts.
constexpr int kMusicText = 0;
constexpr int kSoundText = 1;
constexpr int kTitleText = 7;
constexpr int kPlayersText = 8;
constexpr int kQuitText = 10;
constexpr int kReplayText = 11;

const std::string& menuText(int index) {
    return languageText().getSettingLayerLabelInfo()[index];
}

// Plates and buttons share this column, 28 left of the menu's middle, so they stay in line.
float columnX(const Node* menu) {
    return menu->getWidth() / 2 - 28;
}

} // namespace

QuickMenu::QuickMenu(GameType gameType)
    : TouchSprite("ui_background_systemmenu_b.png", kMenuPriority, true), gameType_(gameType) {}

bool QuickMenu::init() {
    const float top = winHeight();
    setAnchorPoint(kAnchorBottomLeft);
    // It is drawn only while it is out.
    setVisible(false);
    allowLayout(engine::LayoutLicence::Overlap,
                "the open menu lies over the seats at the table's left edge and hides their words");
    addLabel(this, menuText(kTitleText), {106, top - 32},
             {.font = kFontTitle, .scale = 0.9F, .fitWidth = 84, .z = 3});
    openButton_ = createHandle("ui_button_systemmenu_open.png", {this, &QuickMenu::openQuickMenu});
    openButton_->setColor({100, 100, 100});
    closeButton_ =
        createHandle("ui_button_systemmenu_close.png", {this, &QuickMenu::closeQuickMenu});
    // The open handle is left out of controls_, as setQuickMenuAllButtonUnable treats it apart: it
    // is hidden and tinted too.
    controls_.emplace_back(closeButton_.get());

    // The plates stand 70 apart, from 239 below the top for the first to 239 + 70 * 5 = 589 for
    // the last, which has a picture of its own.
    for (int plate = 0; plate < kPlateCount; ++plate) {
        addSprite(this,
                  plate + 1 < kPlateCount ? "ui_background_systemmenu_b_01.png"
                                          : "ui_background_systemmenu_b_02.png",
                  {columnX(this), top - static_cast<float>(239 + 70 * plate)});
    }
    if (gameType_ == GameType::PVP) {
        constexpr const char* kPicture = "ui_button_systemmenu_01.png";
        // A sprite is made just to measure the picture. With a height of 70 the button would stand
        // 189 - 63 = 126 above the middle.
        const float y = top / 2 - 0.9F * Sprite::create(kPicture)->getHeight() + 189;
        playerInfoButton_ =
            addButton(kPicture, y, kPlayersText, 1.4F, &QuickMenu::onSeePlayerInfoButtonClicked);
        playerInfoButton_->setScaleFactor(0.96F);
    } else if (gameType_ == GameType::Story) {
        addButton("ui_button_systemmenu_02.png", top / 2 - 50.5F, kReplayText, 1.6F,
                  &QuickMenu::onResponseReplayBtnSpriteClickedEnd);
    }
    Node* const musicWords = addSwitch(top - 115, kMusicText, gameData().settings().SoundStatus,
                                       kMusicTag, &QuickMenu::onMusicButtonClicked);
    Node* const soundWords =
        addSwitch(top - 162, kSoundText, gameData().settings().SoundEffectStatus, kVoiceTag,
                  &QuickMenu::onVoiceButtonClicked);
    // The two words are read as a pair, so the longer one sets the size of both.
    const float widest = std::max(musicWords->getWidth(), soundWords->getWidth());
    // The words have 62 - 12 = 50 to fit in. If the wider one measures 100, both get 0.5; if it
    // measures 40, the quotient of 1.25 is capped at 1.15.
    const float wordsScale =
        std::min(kSwitchWordsScale, (kSwitchWordsEnd - kSwitchWordsMargin) / widest);
    musicWords->setScale(wordsScale);
    soundWords->setScale(wordsScale);
    addButton("ui_button_systemmenu_02.png", top / 2 - 128.5F, kQuitText, 1.6F,
              &QuickMenu::clickQuit)
        ->setTag(kQuitTag);
    return true;
}

// The click handlers read these members at the time of the click, so registering again replaces
// the earlier callbacks.
void QuickMenu::registTouchEventListener(NodeCallback quit, NodeCallback replay) {
    quit_ = std::move(quit);
    replay_ = std::move(replay);
}

void QuickMenu::registSeePlayerInfoButtonClickDelegate(NodeCallback callback) {
    seePlayerInfo_ = std::move(callback);
}

// Makes a button without giving it a parent: addButton puts its own on the menu, while slide puts
// the two handles on the menu's parent.
GameBtnSpriteEffect* QuickMenu::createHandle(std::string_view picture, NodeCallback onClick) {
    auto* handle = GameBtnSpriteEffect::create(picture, "", false, kButtonPriority, true);
    handle->setScaleFactor(kPressedScale);
    handle->registSubButtonClickDelegate(std::move(onClick));
    return handle;
}

void QuickMenu::clickQuit(Node* button) {
    playSound(sounds::kButton);
    quit_(button);
}

void QuickMenu::onResponseReplayBtnSpriteClickedEnd(Node* button) {
    playSound(sounds::kButton);
    replay_(button);
}

void QuickMenu::onSeePlayerInfoButtonClicked(Node* button) {
    playSound(sounds::kButton);
    seePlayerInfo_(button);
}

// The handler itself touches neither the setting nor the mark; it hands the button to the
// callback.
void QuickMenu::onMusicButtonClicked(Node* button) {
    playSound(sounds::kButton);
    music_(button);
}

void QuickMenu::onVoiceButtonClicked(Node* button) {
    playSound(sounds::kButton);
    voice_(button);
}

GameBtnSpriteEffect* QuickMenu::addButton(std::string_view picture, float y, int textIndex,
                                          float textScale, Handler action) {
    const Point position{columnX(this), y};
    addSprite(this, "ui_button_systemmenu_b.png", position, {.z = kControlZ - 1});
    GameBtnSpriteEffect* button =
        addChildAt(createHandle(picture, {this, action}), position, kControlZ);
    // A child of the button, so it moves and scales with it. The 20 taken off the width leave 10
    // on either side.
    addLabel(button, menuText(textIndex), button->getContentCenter(),
             {.scale = textScale, .fitWidth = button->getWidth() - 20, .z = 1});
    controls_.emplace_back(button);
    return button;
}

// The mark is shown when the setting is on. The words are returned, not the mark, because init
// still has to give both switches' words a common size.
Node* QuickMenu::addSwitch(float y, int textIndex, bool on, int tag, Handler action) {
    auto* mark =
        ZoomInOutButtonSprite::create("ui_icon_systemmenu_x.png", kButtonPriority, true, false);
    mark->setVisible(on);
    mark->setScaleFactor(1);
    mark->setTouchRectScale(1.1F);
    mark->setOnClick({this, action});
    controls_.emplace_back(addChildAt(mark, {83, y}, kControlZ, tag));
    // Anchored at the right, so the later scaling leaves their end at 62 and moves their start.
    return addLabel(this, menuText(textIndex), {kSwitchWordsEnd, y + 2}, {.anchor = kAnchorRight});
}

void QuickMenu::openQuickMenu() {
    playSound(sounds::kPull);
    slide(getWidth(), openButton_, closeButton_);
    // Called as the slide begins, not when the menu has arrived.
    opened_(this);
}

void QuickMenu::closeQuickMenu() {
    playSound(sounds::kPush);
    slide(-getWidth(), closeButton_, openButton_);
    closed_(this);
}

void QuickMenu::slide(float distance, GameBtnSpriteEffect* pressed, GameBtnSpriteEffect* next) {
    // Locked at once, so that a second press cannot start another slide and carry the menu two
    // widths away.
    pressed->setIsCanTouch(false);
    // The menu is hidden while it is in, so it has to be shown before it moves; on the way in it
    // is visible already.
    setVisible(true);
    const auto swapHandles = [this, pressed, next] {
        // Runs after the move. The close handle coming next means that the menu is out and stays
        // visible; otherwise it has just gone in and is hidden.
        setVisible(next == closeButton_);
        pressed->removeFromParent(false);
        next->setIsCanTouch(true);
        // The new handle takes the old one's place, which can still be read after its removal.
        getParent()->addChildAt(next, pressed->getPosition(), kHandleZ);
    };
    runAction(sequence(moveBy(kSlideSeconds, {distance, 0}), call(this, swapHandles)));
}

// Goes by its parameter and not by its name: true makes the buttons usable, false locks them.
void QuickMenu::setQuickMenuAllButtonUnable(bool enabled) {
    openButton_->setIsCanTouch(enabled);
    openButton_->setVisible(enabled);
    openButton_->setColor(enabled ? kWhite : kGray);
    // The backdrop belongs to the parent, and either may be absent, in which case this step is
    // passed over.
    Node* backdrop =
        getParent() != nullptr ? getParent()->getChildByTag(kOpenBackdropTag) : nullptr;
    if (backdrop != nullptr) {
        backdrop->setVisible(enabled);
    }
    // These lose or regain touch but keep their look, unlike the open handle.
    for (const auto& control : controls_) {
        control->setIsCanTouch(enabled);
    }
}

} // namespace grumbleton
