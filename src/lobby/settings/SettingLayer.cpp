/*
 * Builds the settings screen once and then lets it be shown and closed repeatedly. The frame and
 * close button come from onInitDialog; init adds the panels, the account card, the switches and
 * the buttons, whose places depend on the panel width measured on the way. Clicks leave through
 * the delegates, apart from the language chooser and the community page, which the screen opens
 * itself. Closing runs in two steps, a flight out under a touch blocker and then the removal,
 * while settingLayerAnimation renews the moving parts in the frame for the next showing.
 */
#include "lobby/settings/SettingLayer.h"

#include <fmt/format.h>

#include "app/StoredAccount.h"
#include "base/Format.h"
#include "base/SettingsStore.h"
#include "base/Utf8.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/NetworkConfig.h"
#include "data/PlayerInfo.h"
#include "data/UnitTexts.h"
#include "foundation/dialogs/CommonDisplayrLayer.h"
#include "foundation/labels/ExLabelBMFont.h"
#include "foundation/labels/SharedScale.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "foundation/touch/CloseButton.h"
#include "lobby/menu/MenuButtons.h"
#include "lobby/settings/LanguageSwitchingSprite.h"
#include "lobby/settings/Languages.h"
#include "platform/Activity.h"
#include "platform/GooglePlayPaymentInterface.h"

namespace grumbleton {
namespace {

constexpr int kScreenPriority = -10;
constexpr int kPanelPriority = -11;
constexpr int kOuterPriority = -13;
constexpr int kBlockerTag = 100;
constexpr int kFrameTag = 101;
constexpr int kTrimZ = 15;

constexpr float kFrameY = 371;
constexpr float kAccountY = 496;
constexpr float kPanelY = 350;
constexpr float kUpperRowY = kPanelY + 45;
constexpr float kLowerRowY = kPanelY - 45;
constexpr float kBottomRowY = 217;
constexpr float kLabelScale = 1.3F;
constexpr float kPanelLabelScale = 1.4F;
constexpr const char* kButtonPicture = "ui_button_mail_y.png";

using enum SettingLayer::Text;

// Entries of the lobby's.
constexpr int kTitle = 4;
constexpr int kAccountMark = 125;

struct Service {
    std::string_view accountType;
    const char* picture;
    const char* name;
};

constexpr Service kServices[] = {
    {AccountType::kGameCenter, "ui_button_setting_gamecenter.png", "Game Center"},
    {AccountType::kFacebook, "ui_button_setting_facebook.png", "Facebook"},
    {AccountType::kGooglePlus, "ui_button_setting_google.png", "Google Play"},
};

const std::string& text(int entry) {
    return languageText().getSettingLayerLabelInfo()[entry];
}

} // namespace

std::string maskEmailAddress(std::string_view address) {
    const std::size_t at = address.find('@');
    return fmt::format("{}********{}", utf::encode(utf::decode(address).substr(0, 3)),
                       at == std::string_view::npos ? "" : address.substr(at));
}

SettingLayer::SettingLayer(SettingInfo* settings, Delegates delegates)
    : DialogLayer(kScreenPriority), settings_(settings), delegates_(std::move(delegates)) {}

bool SettingLayer::init() {
    DialogLayer::init();
    // Has to come before the switches and buttons, since it measures panelWidth_, from which
    // panelX works out their places.
    initLabelImage();
    addSwitch(kMusic, kUpperRowY, kMusicSwitchTag, settings_->SoundStatus, delegates_.musicChanged);
    addSwitch(kEffects, kLowerRowY, kEffectsSwitchTag, settings_->SoundEffectStatus,
              delegates_.effectsChanged);
    // The language's button is made first, as its caption is needed to bring the panels' captions
    // to one scale.
    initOtherSettingButton(initLanguageShowSettingLayer());
    return true;
}

bool SettingLayer::onInitDialog() {
    const Point centre{winWidth() / 2, kFrameY};
    frame_ = addSprite(this, "ui_frame_style_01a.png", centre, {.tag = kFrameTag});
    addSprite(this, "ui_frame_style_01f.png", centre, {.z = kTrimZ});

    Sprite* headline =
        addSprite(this, "ui_headline.png", getContentCenter() + Point{0, 252}, {.z = kTrimZ});
    addLabel(headline, languageText().getMainMenuLayerLabelInfo()[kTitle],
             headline->getContentCenter(), {.font = kFontTitle, .scale = 1.5F, .fitWidth = 270});
    addChildAt(createFramedCloseButton(kPanelPriority, {this,
                                                        [this] {
                                                            playSound(sounds::kButton);
                                                            delegates_.close(this);
                                                        }}),
               {winWidth() / 2 + 343, 582}, kTrimZ);
    return true;
}

// Panel 1 stands in the middle of the window and its neighbours one panel width to either side:
// with a width of 200 the offsets are -200, 0 and 200. Until initLabelImage has set the width, all
// three fall on the middle.
float SettingLayer::panelX(int panel) const {
    return winWidth() / 2 + static_cast<float>(panel - 1) * panelWidth_;
}

void SettingLayer::initLabelImage() {
    for (int panel = 0; panel < 3; ++panel) {
        // Added without a place at first, because panelX needs the width that is read from this
        // very sprite.
        Sprite* ground = addSprite(this, "settings_panel.png", {});
        panelWidth_ = ground->getWidth();
        ground->setPosition(panelX(panel), kPanelY);
    }
    initAccountCard({winWidth() / 2 - 114, kAccountY});

    addSprite(this, "settings_note.png", {winWidth() / 2, 144});
    const LabelOptions note{
        .font = kFontBody, .scale = 0.964F, .color = kInkColor, .fitWidth = 430};
    addLabel(this,
             formatText(languageText().getMainMenuLayerLabelInfo()[kAccountMark],
                        playerInfo().getPlayerAccountMarkInfo()),
             {winWidth() / 2, 160}, note);
    addLabel(this, labelledText(text(kVersion), playerInfo().getGameVersionInfo()),
             {winWidth() / 2, 128}, note);
}

// Fills the card by the account type in the store. Guest and email accounts get two lines, 16
// above and 16 below the centre; a type listed in kServices gets its picture and name on one line.
// Any other type, or none stored, leaves the paper blank.
void SettingLayer::initAccountCard(Point centre) {
    addSprite(this, "ui_bg_rpgai_paper4.png", centre)->setScale(0.9F, 0.62F);

    const Point left{winWidth() / 2 - 271, centre.y};
    const LabelOptions line{
        .font = kFontBody, .color = kInkColor, .anchor = Point{0, 0.5F}, .fitWidth = 335};
    const auto addLines = [&](const std::string& upper, const std::string& lower) {
        addLabel(this, upper, left + Point{0, 16}, line);
        addLabel(this, lower, left - Point{0, 16}, line);
    };

    const SettingsStore& store = SettingsStore::shared();
    const std::string type = store.getStringForKey(AccountKeys::kType);
    if (type == AccountType::kGuest) {
        addLines(text(kGuestAccount), text(kGuestNote));
    } else if (type == AccountType::kEmail) {
        addLines(text(kEmailAccount), maskEmailAddress(store.getStringForKey(AccountKeys::kId)));
    }
    for (const Service& service : kServices) {
        if (type == service.accountType) {
            addSprite(this, service.picture, left, {.anchor = line.anchor});
            addLabel(this, service.name, {winWidth() / 2 - 206, centre.y}, line);
        }
    }
}

// The setting is a reference into the borrowed record, and the click handler keeps that reference.
// The record must therefore stay in place for as long as the switch can be clicked.
void SettingLayer::addSwitch(int label, float y, int tag, bool& setting, NodeCallback changed) {
    addLabel(this, text(label), {panelX(1) + 16, y},
             {.scale = 1.6F, .color = kInkColor, .anchor = Point{1, 0.5F}, .fitWidth = 108});

    const Point place{panelX(1) + 56, y};
    auto* box = addNode(this, TouchSprite::create("ui_setting_music02.png", kPanelPriority, true),
                        place, {.scale = 1.8F, .tag = tag});
    box->setTouchRectScale(1.8F);
    Sprite* mark = addSprite(this, "ui_icon_systemmenu_x.png", place, {.scale = 1.2F});
    mark->setVisible(setting);
    box->setOnClick({this, [this, mark, &setting, changed = std::move(changed)] {
                         playSound(sounds::kButton);
                         // Flipped before the delegate is called, so that a listener reading the
                         // record finds the new state. The mark is visible while the setting is
                         // true.
                         setting = !setting;
                         mark->setVisible(setting);
                         changed(this);
                     }});
}

// Shows the current language's flag above a button with its name. A kind that is not in kLanguages
// appears as English, because languageOf falls back to it.
ExLabelBMFont* SettingLayer::initLanguageShowSettingLayer() {
    const Language& language = languageOf(settings_->CurrentLanguageType);
    addSprite(this, language.flag, {panelX(0), kUpperRowY});
    return addButton(language.nameEntry, {panelX(0), kLowerRowY}, kPanelLabelScale, kOuterPriority,
                     {this, &SettingLayer::showLanguageSwitchingLayer});
}

void SettingLayer::initOtherSettingButton(ExLabelBMFont* languageCaption) {
    // The manual is not built, so help stays locked.
    ExLabelBMFont* help =
        addButton(kHelp, {panelX(2), kUpperRowY}, kPanelLabelScale, kPanelPriority, {});
    ExLabelBMFont* about = addButton(kAbout, {panelX(2), kLowerRowY}, kPanelLabelScale,
                                     kPanelPriority, delegates_.about);
    // The panels' buttons read alike, and so do the three under them.
    shareSmallestScale({languageCaption, help, about});
    ExLabelBMFont* announcement = addButton(kAnnouncement, {panelX(0), kBottomRowY}, kLabelScale,
                                            kOuterPriority, delegates_.announcement);
    ExLabelBMFont* redeemCode = addButton(kRedeemCode, {panelX(1), kBottomRowY}, kLabelScale,
                                          kOuterPriority, delegates_.redeemCode);
    // Stays empty unless the configured address passes as a web address. addButton then makes the
    // community button a locked one, so that it never tries to open a useless address.
    NodeCallback openCommunity;
    if (isWebAddress(gameData().getNetworkConfigInfo().GrumbletonFacebookURLAddress)) {
        openCommunity = {this,
                         &SettingLayer::onResponseEmailRetrievePasswordURLConnectionClickedEnd};
    }
    ExLabelBMFont* community =
        addButton(kCommunity, {panelX(2), kBottomRowY}, kLabelScale, kOuterPriority, openCommunity);
    shareSmallestScale({announcement, redeemCode, community});
    addButton(kLogOut, {panelX(2) + 12, kAccountY}, kLabelScale, kOuterPriority, delegates_.logOut);
}

// An empty callback decides the kind of button: a locked MenuButton, or a ClickableButtonSprite
// that plays the click sound and then passes this screen to the callback. Both return their
// caption, already shrunk to the button's width less 24, so that the caller can bring several
// captions to a common scale.
ExLabelBMFont* SettingLayer::addButton(int label, Point position, float labelScale, int priority,
                                       NodeCallback clicked) {
    if (!clicked) {
        // Locked, and says so while it is held, like the lobby's other closed controls.
        auto* button = MenuButton::create(kButtonPicture, text(label), false, priority);
        button->setLabelSpritePosition(labelScale, 0, 0);
        ExLabelBMFont* caption = button->getZoomInOutPlusButtonLabel();
        caption->shrinkToFit(button->getWidth() - 24);
        button->connect({});
        addChildAt(button, position);
        return caption;
    }
    auto* button = ClickableButtonSprite::create(
        kButtonPicture, ClickableButtonLabelStyle{.text = text(label), .scale = labelScale}, "",
        priority, true, true);
    button->getLabel()->shrinkToFit(button->getWidth() - 24);
    button->setOnClick({this, [this, clicked = std::move(clicked)] {
                            playSound(sounds::kButton);
                            clicked(this);
                        }});
    addChildAt(button, position);
    return button->getLabel();
}

// Shows the picture only where the shade, used as a stencil, lies. The two start at the same
// position, but the returned sprite can be moved or scaled by itself while the stencil stays put,
// so that the picture slides behind a fixed opening. The clip hangs in frame_, and so goes when
// the frame's children are removed.
Sprite* SettingLayer::spriteClip(std::string_view picture, std::string_view shade, Point position) {
    Sprite* stencil = Sprite::create(shade);
    stencil->setPosition(position);
    return addSprite(frame_->addChild(ClippingNode::create(stencil, 0)), picture, position);
}

void SettingLayer::settingLayerAnimation() {
    setDelayFlagFalse();
    // The screen is reused, so the parts of the last showing are cleared first; otherwise a second
    // set would pile up on them. The inner frame picture is a child as well and has to be added
    // again.
    frame_->removeAllChildren();
    addSprite(frame_, "ui_frame_style_01b.png", frame_->getContentCenter());

    constexpr const char* kBrick = "ui_animation_setting_brick.png";
    // This brick is made only to read its width; the one that is shown comes from spriteClip.
    const Point axle{frame_->getWidth() - Sprite::create(kBrick)->getWidth() / 2 - 6,
                     46 + frame_->getHeight() * 0.6F};

    Sprite* brick = spriteClip(kBrick, "ui_animation_setting_brick_shade.png", axle + Point{0, 3});
    brick->setScale(0.916F);
    brick->setPositionX(axle.x - 10);
    // After a second the brick grows to full size and moves the 10 back to the axle's x. The
    // growth ends at 1 + 0.333 = 1.333 seconds, just when the gear's own delay runs out.
    brick->runAction(sequence(delay(1), spawn(scaleTo(0.333F, 1), moveBy(0.125F, {10, 0}))));

    Sprite* gear =
        spriteClip("ui_animation_setting_gear.png", "ui_animation_setting_gear_shade.png", axle);
    gear->setPositionX(axle.x + 50);
    // The gear starts 50 to the right and moves 48 left, coming to rest 2 beyond the axle's x
    // before its turning begins.
    gear->runAction(sequence(delay(1.333F), moveBy(0.21F, {-48, 0}), easeIn(rotateBy(1.5F, -72), 2),
                             repeatForever(rotateBy(5, -360))));
}

// The chooser is told the current kind, so that it can mark that row and not report it. Its tag
// lets the closing step find it if it is still open.
void SettingLayer::showLanguageSwitchingLayer() {
    auto* chooser = LanguageSwitchingSprite::create(settings_->CurrentLanguageType);
    chooser->registLanguageDelegate(delegates_.language);
    secondaryLayerAppearAnimation(
        addChildAt(chooser, frame_->getPosition(), kPopupZ, kLanguageChooserTag));
}

void SettingLayer::onResponseEmailRetrievePasswordURLConnectionClickedEnd() {
    GooglePlayPaymentInterface::sharedGooglePlayPaymentInterface().handleConnectUsInFacebook(
        gameData().getNetworkConfigInfo().GrumbletonFacebookURLAddress);
}

// The rectangle has the frame's size but is centred on the window. A touch taken as outside it
// closes the screen as the close button does, with the same sound and delegate. The result is true
// for touches inside as well.
bool SettingLayer::onTouchBegan(const Touch& touch) {
    const Size size = frame_->getContentSize();
    if (takeOutsideTouch(touch, {winCenter() - size.center(), size})) {
        playSound(sounds::kButton);
        delegates_.close(this);
    }
    return true;
}

// The blocker doubles as the sign that closing is under way: a second call finds it and returns,
// so that the flight and the removal are not started twice.
void SettingLayer::playAnimiateWhenCloseCurrentLayer() {
    if (getChildByTag(kBlockerTag) != nullptr) {
        return;
    }
    addTouchBlocker(this, kClosingBlockerPriority, kPopupZ, kBlockerTag);
    playSound(sounds::kCloseWindow);
    runAction(sequence(CommonDisplayrLayer::getSpecifiedLayerDisappearAnimation(), delay(0.05F),
                       call(this, &SettingLayer::removeThisLayerWhenClickCloseButtonCallBack)));
}

// Takes the blocker away as well as the chooser, or the next showing could not be closed. The
// parent is looked up before removeFromParent, as there would be none to ask afterwards; a parent
// that is not a CommonDisplayrLayer has no backdrop to drop.
void SettingLayer::removeThisLayerWhenClickCloseButtonCallBack() {
    removeChildByTag(kLanguageChooserTag);
    removeChildByTag(kBlockerTag);
    if (auto* topBar = dynamic_cast<CommonDisplayrLayer*>(getParent())) {
        topBar->deleteBlackBackImageOnCommonLayer();
    }
    removeFromParent();
}

} // namespace grumbleton
