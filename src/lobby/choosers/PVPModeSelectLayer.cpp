/*
 * Builds the multiplayer chooser, answers touches outside its buttons and plays its closing.
 * init() fills rooms_ with two bands, a heading and a button for each row of kRooms, adds the
 * practice chooser, then slides the two halves in from opposite sides. A pressed room is stored in
 * mode_ before the owner hears of it. Closing takes two steps: an outside touch reports through
 * close_, and playAnimiateWhenCloseCurrentLayer() does the fading and removal when it is called.
 */
#include "lobby/choosers/PVPModeSelectLayer.h"

#include <algorithm>
#include <utility>

#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroTable.h"
#include "data/ModeTable.h"
#include "foundation/Build.h"
#include "foundation/dialogs/CommonDisplayrLayer.h"
#include "foundation/touch/LabelledButtons.h"
#include "lobby/choosers/ChooserClosing.h"
#include "lobby/choosers/ModeButton.h"
#include "lobby/choosers/PVCPeopleNumberModeSelectLayer.h"
#include "widgets/ActivityTip.h"
#include "widgets/GameUiTip.h"

namespace grumbleton {
namespace {

constexpr int kTitle = 19;
constexpr int kNotOpen = 7;
constexpr float kSlideSeconds = 0.25F;
/// The chooser stays a little longer than its parts take to fade.
constexpr float kRemoveAfter = 0.5F;

struct Room {
    GameRoomMode mode;
    const char* picture;
    int name;
    float x; ///< From the middle of the window.
};

// The buttons stand 215 points apart, from -117 through 98 to 313. The five-player row has to stay
// first, because isOnPanel() tests the first button by itself.
constexpr Room kRooms[] = {
    {GameRoomMode::FivePlayers, "ui_button_expert_normal.png", 5, -117},
    {GameRoomMode::SevenPlayers, "ui_button_master_normal.png", 6, 98},
    {GameRoomMode::Custom, "ui_button_custom_normal.png", 10, 313},
};

// Moves the node aside by `fromX` and lets it travel back by the same amount, so it ends where it
// was laid out. The node must therefore have its final position before this is called.
void slideIn(Node* node, float fromX) {
    node->setPositionX(node->getPositionX() + fromX);
    node->runAction(moveBy(kSlideSeconds, {-fromX, 0}));
}

} // namespace

PVPModeSelectLayer::PVPModeSelectLayer(bool offersRooms)
    : DialogLayer(kChooserPriority), offersRooms_(offersRooms) {}

bool PVPModeSelectLayer::init() {
    rooms_ = addChild(Node::create());
    // Lets one fade of this node reach the bands, the heading and the buttons when the chooser
    // closes.
    rooms_->setCascadeOpacityEnabled(true);
    DialogLayer::init();

    line_ = addSprite(this, "ui_mode_line_00.png", winCenter() - Point{0, 20},
                      {.scale = kChooserLineScale, .z = 2});
    line_->setOpacity(0);
    // The two dark bands shade the lobby behind the chooser; on a window wider than they are, they
    // stretch so that their ends, 50 points off the middle, still pass both edges with room to
    // spare.
    for (const auto& [shift, flipped] :
         {std::pair{Point{-50, 85}, false}, {Point{50, -120}, true}}) {
        Sprite* band =
            addSprite(rooms_, "ui_mode_line_01.png", winCenter() + shift, {.scale = 1.6F});
        // The stretched band is 200 points wider than the window, so 100 stick out on each side,
        // and 50 are left after the shift. A picture 1000 points wide in a window of 1920 gets
        // 2120 / 1000 = 2.12; in a window of 1024 the 1.6 wins.
        band->setScaleX(std::max(1.6F, (winWidth() + 200) / band->getWidth()));
        band->setFlipY(flipped);
    }
    addHeading();
    showPVCPracticeDojoModeBtnSprite();
    practice_ = addChild(PVCPeopleNumberModeSelectLayer::create(GameRoomMode::DojoFivePlayers));

    slideIn(rooms_, winWidth());
    slideIn(practice_, -winWidth());
    // The line starts transparent at its own scale and settles after the halves, which need 0.25
    // seconds.
    line_->runAction(spawn(fadeTo(0.45F, 255), scaleTo(0.45F, 1)));

    if (gameData().judgeCurrentWetherExistPromotionsActivity(FirstChargeCommodityEnum::MultiPlayer,
                                                             0)) {
        addEventBanner();
    }
    return true;
}

void PVPModeSelectLayer::registerCurrentLayerClickedResponseDelegate(NodeCallback close,
                                                                     NodeCallback modeChosen,
                                                                     NodeCallback tip) {
    close_ = std::move(close);
    modeChosen_ = std::move(modeChosen);
    tip_ = std::move(tip);
}

PVCPeopleNumberModeSelectLayer* PVPModeSelectLayer::getPVCPeopleNumberModeSelectLayer() const {
    return practice_;
}

void PVPModeSelectLayer::addHeading() {
    const Label* title = addChooserTitle(rooms_, languageText().getMainMenuLayerLabelInfo()[kTitle],
                                         {winWidth() / 2 - 210, 218}, 1);
    // Measured from the title's drawn width, so a longer translation pushes the button further
    // left instead of running into it.
    addRulesButton(rooms_, title->getPosition() - Point{title->getDrawnSize().width + 35, 0},
                   {this, [this] { tip_(rooms_); }});
}

void PVPModeSelectLayer::showPVCPracticeDojoModeBtnSprite() {
    const TextList& texts = languageText().getPVCPracticeDojoModeSelectlayerRewardText();
    for (const Room& room : kRooms) {
        // The mode is set first, so that getCurrentModeType() already names this room while the
        // callback runs.
        const auto choose = [this, mode = room.mode] {
            mode_ = mode;
            modeChosen_(this);
        };
        auto* button =
            ModeButton::create(room.picture, texts[room.name], NodeCallback{this, choose});
        buttons_.emplace_back(rooms_->addChildAt(button, {winWidth() / 2 + room.x, 255}, 2));
        // The five-player room is the one row that can open; the others are locked whatever the
        // player owns.
        if (room.mode == GameRoomMode::FivePlayers && offersRooms_) {
            decideFivePlayerLock(*button);
        } else {
            button->lock(texts[kNotOpen]);
        }
    }
}

// Chooses between three states. If five heroes were needed, four would lock the button, five would
// unlock it on the first visit, and the flag set then makes later visits merely light it.
void PVPModeSelectLayer::decideFivePlayerLock(ModeButton& button) {
    LevelClockInfo& locks = *gameData().modes().getLevelClockInfo();
    if (gameData().heroes().getAlreadyPurchaseHeroCountNumber() <
        locks.getPVP5PeopleUnlockLevel()) {
        button.lock(ModeButton::heroRequirement(locks.getPVP5PeopleUnlockLevel()));
    } else if (locks.getPVP5PeopSelectedModeClockLevelFlag()) {
        button.light();
    } else {
        button.unlock();
        locks.setPVP5PeopSelectedModeClockLevelFlag(true);
    }
}

void PVPModeSelectLayer::addEventBanner() {
    Sprite* banner = addSprite(this, "ui_bg_rpg_starlist_txtbg.png", {}, {.scale = 1.15F, .z = 1});
    // Adding kShift cancels the owner's shift to the left, which centres the banner in the window.
    // Half of the scaled height puts its lower edge at 55 points.
    banner->setPosition(winWidth() / 2 + kShift, 55 + banner->getBoundingBox().size.height / 2);
    eventBanner_ = banner;

    const Point place{137, banner->getHeight() / 2};
    auto* seal = addActivitySeal(
        banner, {.at = place, .priority = getButtonPriority(), .sparkleScale = 0.9F},
        {this,
         [this] {
             replaceActivityTip(this, activityTip_, FirstChargeCommodityEnum::MultiPlayer,
                                {kShift, 0});
         }},
        {this, [this] { removeAndForget(activityTip_); }});
    // The words keep to the band's dark middle, short of where its ends fade, and take a second
    // line there before their letters shrink.
    constexpr float kSolidPart = 0.84F;
    // The text starts 15 points after the seal and gets what is left of the solid part. On a
    // banner 1000 points wide with `left` at 200, that is 840 - 200 = 640 points.
    const float left = seal->getBoundingBox().maxX() + 15;
    addLabel(banner, gameString("UiString_adSpk2Qf4j"), {left, place.y},
             {.scale = 1.15F,
              .anchor = Point{0, 0.5F},
              .fitWidth = banner->getWidth() * kSolidPart - left,
              .fitHeight = banner->getHeight() - 8});
}

bool PVPModeSelectLayer::isOnPanel(Point location) const {
    // From the window's middle the upper area spans -365 to 50 and the lower one -45 to 370.
    // Moving the buttons in kRooms means moving these as well.
    const Rect practiceArea{winWidth() / 2 - 365, 360, 415, 215};
    const Rect roomArea{winWidth() / 2 - 45, 158, 415, 215};
    // A locked button lets touches by, and the first one stands outside both areas.
    return practiceArea.contains(location) || roomArea.contains(location) ||
           buttons_.front()->getButton()->containsWorldPoint(location);
}

bool PVPModeSelectLayer::onTouchBegan(const Touch& touch) {
    // While a button is still unlocking, a touch outside the panel does not close the chooser.
    const bool isUnlocking =
        std::ranges::any_of(buttons_, [](const auto& button) { return button->isUnlocking(); });
    if (!isUnlocking && getDelayFlag() && !isOnPanel(touch.getLocation())) {
        // Cleared before the report, so that a second touch during the closing does not call the
        // owner again.
        setDelayFlagFalse();
        close_(this);
    }
    // The touch is claimed even when it closes nothing, which keeps it from the lobby behind.
    return true;
}

void PVPModeSelectLayer::playAnimiateWhenCloseCurrentLayer() {
    // A second call returns here, so the fade and the removal are started once.
    if (std::exchange(leaving_, true)) {
        return;
    }
    for (const WeakRef<ModeButton>& button : buttons_) {
        button->removeLitParticles();
    }
    practice_->removeLitParticles();
    removeAndForget(eventBanner_);
    closeModeChooser(*this, *line_, {practice_->getBackgroundNode(), rooms_.get()}, kRemoveAfter);
}

} // namespace grumbleton
