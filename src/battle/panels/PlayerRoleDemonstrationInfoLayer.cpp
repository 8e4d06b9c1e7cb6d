/*
 * Builds one page for the role given: its picture on the left, arrows in the middle and the roles
 * they concern on the right. init lays the frame, picks the page by role and fades everything in;
 * a touch fades it out again and then removes the layer. The page methods differ in arrows and
 * roles and share the helpers for pictures, captions and arrow texts. Those helpers count
 * positions from the middle of the screen, except for texts on an arrow, which count from the
 * arrow.
 */
#include "battle/panels/PlayerRoleDemonstrationInfoLayer.h"

#include <array>

#include "battle/RolePictures.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "foundation/Build.h"

namespace grumbleton {
namespace {

constexpr int kPriority = -500;
constexpr float kPanelHeight = 342;
constexpr int kPageZ = 1;
constexpr int kTitleZ = 255;

/// Entries of the tip titles.
constexpr int kFirstRoleName = 23;
// Role names are looked up as 23 plus the role's value, so the four roles take entries 23 to 26,
// just before this one.
constexpr int kYouText = 27;
constexpr int kDefeatText = 28;
constexpr int kProtectText = 29;
constexpr int kTitleText = 30;

// By role.
constexpr std::array kHeaders{"tutorial_rolerelation_02.png", "tutorial_rolerelation_03.png",
                              "tutorial_rolerelation_04.png", "tutorial_rolerelation_01.png"};

constexpr const char* kDefeatArrow = "ui_tutorial_role_arrows_01.png";
constexpr const char* kProtectArrow = "ui_tutorial_role_arrows_03.png";
constexpr Point kUpperArrow{-66, 85};
constexpr Point kLowerArrow{-66, -80};
constexpr float kArrowTilt = 12;
/// From the edge of a role's picture to the middle of its caption: clear of the picture's point,
/// and of the panel's rim below the lower roles.
constexpr float kCaptionGap = 6;

// Looks the text up by its entry number and has it fitted to the width, so a longer translation
// does not run over its neighbours.
ExLabelBMFont* addText(Node* parent, int index, Point position, float scale, float width,
                       int z = kPageZ) {
    return addLabel(parent, languageText().getGameUITipTitleInfoTxt()[index], position,
                    {.scale = scale, .fitWidth = width, .z = z});
}

/// A text centred on `middle`, where a one-line text stands; a long one takes a second line,
/// growing away from the picture (upwards above it, downwards below it), rather than tiny letters.
void addCaption(Node* parent, int index, Point middle, float width, bool above) {
    constexpr float kScale = 1.5F;
    const std::string& text = languageText().getGameUITipTitleInfoTxt()[index];
    // One line is kept as long as fitting it to the width does not shrink it past the 0.8 limit.
    if (!shrinksBelow(text, kFontCaption, kScale, width, 0.8F)) {
        addText(parent, index, middle, kScale, width);
        return;
    }
    const float line = lineHeight(kFontCaption, kScale);
    // The anchor is the edge nearest the picture, where a single line's edge would be. With a line
    // of 20 and a middle at 100, a caption above starts at 90 and may reach 130; one below starts
    // at 110 and may reach down to 70.
    addLabel(parent, text, middle + Point{0, above ? -line / 2 : line / 2},
             {.scale = kScale,
              .anchor = {0.5F, above ? 0.0F : 1.0F},
              .alignment = TextAlignment::Center,
              .fitWidth = width,
              .fitHeight = 2 * line,
              .z = kPageZ});
}

/// A role's picture, with a text below it. Offsets count from the middle of the screen.
Sprite* addRole(Node* page, GameRole role, Point offset, float scale, int caption) {
    Sprite* picture =
        addSprite(page, kRolePictures[role], winCenter() + offset, {.scale = scale, .z = kPageZ});
    // getHeight is multiplied by the scale to get the height as drawn: a picture 200 high at 0.7
    // puts the caption 70 + 6 = 76 below its middle.
    addCaption(page, caption,
               picture->getPosition() - Point{0, picture->getHeight() * scale / 2 + kCaptionGap},
               160, false);
    return picture;
}

void addOwnRole(Node* page, GameRole role, float x = -260) {
    addSprite(page, kHeaders[role], winCenter() + Point{0, kPanelHeight / 2 + 113}, {.z = kPageZ});
    // Drawn at scale 1, which is why the name's position below can use the picture's height as it
    // is.
    const Sprite* picture = addRole(page, role, {x, 0}, 1, kYouText);
    addCaption(page, kFirstRoleName + role,
               picture->getPosition() + Point{0, picture->getHeight() / 2 + kCaptionGap}, 200,
               true);
}

/// One role at the end of the lower arrow; the intruder and another at the end of the upper one.
void addOtherRoles(Node* page, GameRole below, GameRole besideIntruder) {
    // The others are drawn smaller than the player's own role and carry their name below, where
    // that one says who the player is.
    const auto add = [page](GameRole role, Point offset) {
        addRole(page, role, offset, 0.7F, kFirstRoleName + role);
    };
    add(below, {110, -82});
    add(GameRoleIntruder, {110, 110});
    add(besideIntruder, {280, 110});
}

Sprite* addArrow(Node* page, std::string_view picture, Point offset, float rotation) {
    Sprite* arrow = addSprite(page, picture, winCenter() + offset, {.z = kPageZ});
    arrow->setRotation(rotation);
    // The words are children of the arrow, so the arrow has to pass on the opacity it gets from
    // the page, or they would not fade with it.
    arrow->setCascadeOpacityEnabled(true);
    return arrow;
}

ExLabelBMFont* writeOn(Sprite* arrow, int text, float shift, float scale = 1.45F) {
    return addText(arrow, text, arrow->getContentCenter() + Point{shift, 0}, scale, 104);
}

/// Marks one of the traitor's arrows with its place in the order of things.
void writeStep(Sprite* arrow, int step, Color color, float scale, float shift) {
    // The text comes first, because the badge is placed by its drawn width. With the text's middle
    // at 100, a text 80 wide and a badge 30 wide, the badge's middle is at 100 - (40 + 15 + 2) =
    // 43.
    const ExLabelBMFont* text = writeOn(arrow, kDefeatText, 7, 1.4F);
    // Placed at the origin for now, since its own width is needed to work out where it goes.
    Sprite* badge = addSprite(arrow, "ui_tutorial_role_arrows_04.png", {}, {.scale = 0.95F});
    badge->setPosition(text->getPosition() -
                       Point{text->getDrawnSize().width / 2 + badge->getWidth() / 2 + 2, 0});
    // The number is a child of the arrow and not of the badge, so the badge's scale leaves it
    // alone; its z lifts it over the badge. The shift is a small correction for each numeral.
    addLabel(arrow, std::to_string(step), badge->getPosition() + Point{shift, 0},
             {.scale = scale, .color = color, .z = 1})
        ->setOutline(Outline::Never);
}

} // namespace

PlayerRoleDemonstrationInfoLayer::PlayerRoleDemonstrationInfoLayer(GameRole role)
    : DialogLayer(kPriority), role_(role) {}

bool PlayerRoleDemonstrationInfoLayer::init() {
    if (!DialogLayer::init()) {
        return false;
    }
    // A node of its own, because it stops at opacity 200 while the content goes up to 255. Being
    // added first, it lies under the content.
    backdrop_ = addChild(ColorLayer::create());
    content_ = addChild(Node::create());
    // Lets one fade on this node carry all that the page methods add to it.
    content_->setCascadeOpacityEnabled(true);
    addPanel(content_, "ui_background_Scoreboard.png", {winWidth(), kPanelHeight}, winCenter());
    addPanel(content_, "ui_bg_rpg_starlist_txtbg.png", {winWidth(), 380}, winCenter());

    switch (role_) {
    case GameRoleLord:
        showBossDemonstrationLayer();
        break;
    case GameRoleGuard:
        showBouncerDemonstrationLayer();
        break;
    case GameRoleTraitor:
        showBadbartenderDemonstrationLayer();
        break;
    case GameRoleIntruder:
        showDrunkDemonstrationLayer();
        break;
    default:
        break;
    }

    // The ribbon is drawn small and high, to clear the upper roles.
    const Point medal = winCenter() + Point{0, kPanelHeight / 2 + 18};
    addSprite(content_, "ui_profie_medal_05.png", medal + Point{0, 16},
              {.scale = 0.72F, .z = kTitleZ});
    addText(content_, kTitleText, medal + Point{0, 17}, 2.2F, 200, kTitleZ);

    content_->setOpacity(0);
    content_->runAction(fadeTo(0.55F, 255));
    backdrop_->runAction(fadeTo(0.7F, 200));
    return true;
}

void PlayerRoleDemonstrationInfoLayer::showBossDemonstrationLayer() {
    addOwnRole(content_, GameRoleLord);
    writeOn(addArrow(content_, kDefeatArrow, kUpperArrow, -kArrowTilt), kDefeatText, -8);
    Sprite* fromGuard = addArrow(content_, kProtectArrow, kLowerArrow, kArrowTilt);
    // The same arrow as on the guard's page, mirrored to lead to the player's role instead of away
    // from it. The text's shift changes sign along with it.
    fromGuard->setFlipX(true);
    writeOn(fromGuard, kProtectText, 8);
    addOtherRoles(content_, GameRoleGuard, GameRoleTraitor);
}

void PlayerRoleDemonstrationInfoLayer::showBouncerDemonstrationLayer() {
    addOwnRole(content_, GameRoleGuard);
    writeOn(addArrow(content_, kDefeatArrow, kUpperArrow, -kArrowTilt), kDefeatText, -8);
    writeOn(addArrow(content_, kProtectArrow, kLowerArrow, kArrowTilt), kProtectText, -8);
    addOtherRoles(content_, GameRoleLord, GameRoleTraitor);
}

void PlayerRoleDemonstrationInfoLayer::showBadbartenderDemonstrationLayer() {
    addOwnRole(content_, GameRoleTraitor);
    // The numbers give the order: the upper arrow, to the intruder and the guard, is step 1, and
    // the lower one, to the lord, is step 2.
    writeStep(addArrow(content_, kDefeatArrow, kUpperArrow, -kArrowTilt), 1, {201, 72, 22}, 1.6F,
              2);
    writeStep(addArrow(content_, "ui_tutorial_role_arrows_02.png", kLowerArrow, kArrowTilt), 2,
              {193, 29, 38}, 1.5F, 3);
    addOtherRoles(content_, GameRoleLord, GameRoleGuard);
}

void PlayerRoleDemonstrationInfoLayer::showDrunkDemonstrationLayer() {
    // With a single opponent the arrow lies level in the middle and the pictures move in towards
    // it, so this page does without addOtherRoles.
    addOwnRole(content_, GameRoleIntruder, -215);
    writeOn(addArrow(content_, kDefeatArrow, {}, 0), kDefeatText, -8, 1.5F);
    // No role is added to the entry number, which holds as long as the lord's value is 0.
    addRole(content_, GameRoleLord, {226, 0}, 1, kFirstRoleName);
}

bool PlayerRoleDemonstrationInfoLayer::onTouchBegan(const Touch& touch) {
    DialogLayer::onTouchBegan(touch);
    setDelayFlagFalse();
    onResponseCloseButtonClicked();
    return true;
}

void PlayerRoleDemonstrationInfoLayer::onResponseCloseButtonClicked() {
    // exchange gives the old value, so the first call goes on and later ones return. Otherwise
    // each touch during the fade would start it afresh and put off the removal.
    if (std::exchange(leaving_, true)) {
        return;
    }
    backdrop_->stopAllActions();
    backdrop_->runAction(fadeTo(0.24F, 0));
    // A touch may come before the fade-in has ended, and two fades at once would both be setting
    // the opacity.
    content_->stopAllActions();
    // The layer goes once the content has faded, at 0.25 seconds; the backdrop's 0.24 are over
    // just before that.
    content_->runAction(
        sequence(fadeTo(0.25F, 0),
                 call(this, &PlayerRoleDemonstrationInfoLayer::removeCurrentLayerFromParent)));
}

void PlayerRoleDemonstrationInfoLayer::removeCurrentLayerFromParent() {
    removeFromParent();
}

} // namespace grumbleton
