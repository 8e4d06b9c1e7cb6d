/*
 * Builds the lobby's main menu and keeps its buttons, badges, figures and sparkles in step. The
 * constructor asks `openerOf` what each button does and signOf_ how it sounds and what it counts;
 * offers without an opener in the optional places are left out. Buttons are recorded in buttons_
 * by their entry, and badges, sparkles and removal find them through it. Entering and leaving the
 * lobby both pass through setButtonArmatureUnVisibleWhenLeaveCurrentUI(), which clears the moving
 * parts and, on entering, starts them again.
 */
#include "lobby/menu/MainMenuLayer.h"

#include <algorithm>

#include "app/TavernBackdrop.h"
#include "base/Random48.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/LayoutTable.h"
#include "data/ModeTable.h"
#include "data/PlayerInfo.h"
#include "data/ShopTable.h"
#include "foundation/Build.h"
#include "foundation/CountBadge.h"
#include "lobby/menu/MenuButtons.h"

namespace grumbleton {

namespace {
/// The taproom's flames and the signs' glows hold each pose this long.
constexpr float kLobbyBeatSeconds = 0.12F;

constexpr int kManualText = 1;
constexpr int kAcademyText = 37;
constexpr int kPromotionsText = 73;
constexpr int kSignInText = 68;
constexpr int kPraiseText = 9;

constexpr Size kToolbarButtonSize{132, 112};
constexpr Size kCornerButtonSize{130, 130};
/// The manual's area reaches over the corner's room right of the academy, so that its caption
/// keeps its size.
constexpr Size kManualButtonSize{166, 130};
/// The corner's golden rim and its dark inner edge take this much of the right of its picture,
/// with room for the outline of a caption's letters beside it.
constexpr float kCornerRim = 23;
/// Where the manual stands in the corner, right of its middle.
constexpr float kManualOffset = 83;
/// A caption of the column may take a second line: the column stands at the window's edge.
constexpr int kOfferCaptionLines = 2;
constexpr float kBottomBarHeight = 86;
constexpr float kOfferPitch = 100;
constexpr Point kBadgePlace{26, 110};
constexpr int kBadgeZ = 15;

// `text` is an index into the main menu's labels, and the order of the rows below is the order of
// the places on the bar.
struct ToolbarRow {
    LobbyEntry entry;
    int text;
    const char* icon;
};

/// From right to left.
constexpr ToolbarRow kToolbar[] = {
    {LobbyEntry::Shop, 2, "mainmenu_ui_icon_shop"},
    {LobbyEntry::DailyTasks, 25, "mainmenu_ui_icon_mission"},
    {LobbyEntry::Ranking, 7, "mainmenu_ui_icon_leaderboard"},
    {LobbyEntry::Achievements, 3, "mainmenu_ui_icon_trophy"},
};

int storyStars() {
    return playerInfo().getPlayerAlreadyGotRPGStartNumberBySpecifiedLatestRPGProgressInfo(
        GameType::Story);
}

// Needs both a running promotion and enough story stars. The promotion is tested first, so the
// chapter's record is looked up only while there is one.
bool isFestivalOpen() {
    constexpr auto kFestival = FirstChargeCommodityEnum::FestivalChapter;
    return gameData().judgeCurrentWetherExistPromotionsActivity(kFestival, 0) &&
           storyStars() >=
               gameData()
                   .shop()
                   .getGameFirstChargeLocalDetailInfoByCommodityEnumAndCommodityID(kFestival, 0)
                   .FirstChargeLockStarNumber;
}

} // namespace

MainMenuLayer::MainMenuLayer(const LobbyOpeners& openerOf, const LobbySigns& signOf)
    : signOf_(signOf) {
    underlay_ = addChild(Layer::create(), 1);
    backdrop_ = addChild(TavernBackdrop::create());
    shade_ = addSprite(this, "ui_mainmenu_bgmask2.png", winCenter(), {.scale = 5});
    createRightBottomBtn(openerOf);
    // The badges come after all three groups of buttons, because addBadges() walks buttons_ once
    // and a button added later would get none. signOf_ is kept for later, since updateBadges()
    // asks it for fresh counts.
    createAcademyMenualButton(openerOf);
    createOfferColumn(openerOf);
    addBadges();
    updateBadges();
}

const std::vector<Node*>& MainMenuLayer::getMainLayerBackSpriteArr() const {
    return backdrop_->getLayers();
}

// Gives null for an entry that was not offered or has been removed, so callers that ask for an
// optional offer have to test it.
MenuButton* MainMenuLayer::getButton(LobbyEntry entry) const {
    const auto found = std::ranges::find(buttons_, entry, &Button::entry);
    return found != buttons_.end() ? found->node.get() : nullptr;
}

// Building

void MainMenuLayer::createRightBottomBtn(const LobbyOpeners& openerOf) {
    bottomBar_ = addBar(this, "ui_mainmenu_bottombg_middle.png", 1, 0, kBottomBarHeight);
    toolbar_ = addChild(Layer::create(), 1);

    // The centre of the rightmost button. In a window 1024 points wide the four stand at 958, 838,
    // 718 and 598.
    Point place{winWidth() - kToolbarButtonSize.width / 2, 10 + kToolbarButtonSize.height / 2};
    for (const ToolbarRow& row : kToolbar) {
        auto* button =
            ToolbarButton::create("ui_button_mainmenu_navigation_05Trophy.png", kToolbarButtonSize,
                                  languageText().getMainMenuLayerLabelInfo()[row.text], row.icon);
        // Neighbours stand 120 points apart: a caption leaves its neighbour a gap.
        button->placeCaption(1.6F, 35, 112);
        buttons_.push_back({row.entry, toolbar_->addChildAt(button, place)});
        // The step is 12 points less than a button's width, so the touch areas of neighbours
        // overlap by that much.
        place.x -= kToolbarButtonSize.width - 12;
        button->connect(openerOf(row.entry), signOf_(row.entry));
    }
}

void MainMenuLayer::createAcademyMenualButton(const LobbyOpeners& openerOf) {
    auto* corner = TouchSprite::create("ui_mainmenu_bottombg_left.png", kFurniturePriority, true);
    // The sprite is transparent and gives the corner its size and place; what the player sees is
    // the armature and the buttons put on it.
    corner->setOpacity(0);
    corner_ = addChildAt(corner, corner->getContentCenter(), 1);
    addArmature(corner, "mainmenu_ui_collegeandmanual", corner->getContentCenter());

    auto* academy = ToolbarButton::create(
        "ui_button_mainmenu_navigation_06college.png", kCornerButtonSize,
        languageText().getGameAcademyHeroPracticeLayerTextInfo()[kAcademyText],
        "mainmenu_ui_icon_college");
    academy->placeCaption(1.56F, 48);
    addNode(corner, academy, academy->getContentCenter() + Point{27, 6}, {.scale = 1.1F, .z = 1});
    buttons_.push_back({LobbyEntry::Academy, academy});
    academy->connect(openerOf(LobbyEntry::Academy), signOf_(LobbyEntry::Academy));

    auto* manual = ToolbarButton::create(
        "ui_button_mainmenu_navigation_04Manual.png", kManualButtonSize,
        languageText().getMainMenuLayerLabelInfo()[kManualText], "mainmenu_ui_icon_manual", true);
    // Centred under its button, the caption reaches right no further than the corner's rim.
    const float manualX = corner->getWidth() / 2 + kManualOffset;
    // The caption may spread equally to both sides until it meets the rim. In a corner 360 points
    // wide the manual stands at 263 and the rim begins at 337, which leaves 74 on each side, so
    // 148. From 374 points on, the button's own limit of 162 applies.
    manual->placeCaption(
        1.75F, 43,
        std::min(kManualButtonSize.width - 4, 2 * (corner->getWidth() - kCornerRim - manualX)));
    manual->getIcon()->setPositionY(manual->getHeight() / 2 + 3);
    corner->addChildAt(manual, {manualX, manual->getHeight() / 2 - 4}, 1);
    buttons_.push_back({LobbyEntry::Manual, manual});
    manual->connect(openerOf(LobbyEntry::Manual), signOf_(LobbyEntry::Manual));
}

void MainMenuLayer::createOfferColumn(const LobbyOpeners& openerOf) {
    const TextList& texts = languageText().getGameManualLayerContentTextInfo();
    MenuButton* promotions = addOffer(LobbyEntry::Promotions, "ui_button_mainmenu_promotion.png",
                                      texts[kPromotionsText], openerOf(LobbyEntry::Promotions));
    // The top of the column when there is no festival. In a window 768 points high this is 511,
    // with the sign-in at 411 and the rating button at 311.
    promotions->setPosition(winWidth() - promotions->getWidth() + 20, winHeight() / 2 + 127);

    // The opener is fetched first: a flow that gives none leaves the festival out even while its
    // chapter is open.
    if (const NodeCallback open = openerOf(LobbyEntry::Festival); open && isFestivalOpen()) {
        const GameNodeInfo row = layoutRow("qrupkhugs");
        MenuButton* festival = addOffer(LobbyEntry::Festival, row.ImageName, row.LabelValue, open);
        setNodeAttribute(Point{winWidth() - festival->getWidth(), winHeight() / 2}, row, festival);
        // Replaces the order that addOffer() gave. A row with 0 or less is raised to 1, so the
        // table cannot put the button beneath that.
        festival->setZOrder(std::max(1, static_cast<int>(row.NodeZOrder)));
        // The row sets the picture; the caption sits and shrinks as the column's others do.
        festival->placeCaption(1.6F, 35, festival->getWidth() + 4, kOfferCaptionLines);
        // The festival takes the top place and pushes the promotions one pitch below it. This has
        // to happen before the sign-in is placed, since that and the rating button are measured
        // from the promotions.
        promotions->setPosition(festival->getPosition() - Point{0, kOfferPitch});
    }

    MenuButton* signIn = addOffer(LobbyEntry::DailySignIn, "ui_button_mainmenu_daily.png",
                                  texts[kSignInText], openerOf(LobbyEntry::DailySignIn));
    signIn->setPosition(promotions->getPosition() - Point{0, kOfferPitch});

    // Shown only while a flow offers them. The rating button keeps its place under the sign-in.
    // The training road takes the toolbar's next place, left of the trophies: the column has no
    // room for a fifth button above the toolbar in a window 768 points high.
    if (const NodeCallback open = openerOf(LobbyEntry::Praise)) {
        addOffer(LobbyEntry::Praise, "ui_button_mainmenu_facebook.png",
                 languageText().getGameIloveLayerTxt()[kPraiseText], open)
            ->setPosition(signIn->getPosition() + Point{10, -kOfferPitch});
    }
    if (const NodeCallback open = openerOf(LobbyEntry::AITraining)) {
        const float step = kToolbarButtonSize.width - 12;
        // Four rows of 120 points make 480, one step beyond the last toolbar button: 478 in a
        // window 1024 points wide. Counting the rows keeps the place right when the toolbar gains
        // or loses one.
        const float left = std::size(kToolbar) * step;
        addOffer(LobbyEntry::AITraining, "ui_button_mainmenu_training.png",
                 languageText().getUIStringAITraining(), open, toolbar_)
            ->setPosition(winWidth() - kToolbarButtonSize.width / 2 - left,
                          10 + kToolbarButtonSize.height / 2);
    }
}

// Makes a plain button, connects it and records it; the caller sets its position. Without a
// `parent` it goes on this layer. The training road passes the toolbar instead, so that it belongs
// to that row.
MenuButton* MainMenuLayer::addOffer(LobbyEntry entry, std::string_view picture,
                                    std::string_view caption, NodeCallback open, Node* parent) {
    auto* button =
        (parent ? parent : this)
            ->addChild(MenuButton::create(picture, caption, false, kFurniturePriority), 2);
    button->setScaleFactor(0.98F);
    // The column stands at the window's edge: a longer caption wraps within its button's width.
    button->placeCaption(1.6F, 35, button->getWidth() + 4, kOfferCaptionLines);
    LobbySign sign = signOf_(entry);
    // A sign that names no sound gets the common button sound, so no offer is silent for want of
    // an entry.
    if (sign.sound.empty()) {
        sign.sound = sounds::kButton;
    }
    button->connect(std::move(open), sign);
    buttons_.push_back({entry, button});
    return button;
}

// Badges

void MainMenuLayer::addBadges() {
    for (const Button& button : buttons_) {
        // An entry gets a badge only if its sign can count something. updateBadges() relies on
        // this and calls the counter without testing it, so signOf_ must go on supplying one for
        // these entries.
        if (signOf_(button.entry).badge) {
            badges_.push_back({button.entry, button.node->addChildAt(CountBadge::create(),
                                                                     kBadgePlace, kBadgeZ)});
        }
    }
}

void MainMenuLayer::updateBadges() {
    for (const Badge& badge : badges_) {
        // The button is used without a test because removeOffer() drops the badge's record along
        // with the button. A locked button keeps the count it had.
        if (!getButton(badge.entry)->getIsBtnLock()) {
            badge.node->setCount(signOf_(badge.entry).badge());
        }
    }
}

// Takes an offer out together with all that refers to it; an entry without a button is ignored.
// The other offers keep their places, so a gap may stay in the column.
void MainMenuLayer::removeOffer(LobbyEntry entry) {
    const auto button = std::ranges::find(buttons_, entry, &Button::entry);
    if (button == buttons_.end()) {
        return;
    }
    removeAndForget(button->node);
    buttons_.erase(button);
    // A sparkle is a child of this layer and not of the button, so it does not go with the button.
    // Its emptied record stays until the next clearing of sparkles_.
    for (Sparkle& sparkle : sparkles_) {
        if (sparkle.entry == entry) {
            removeAndForget(sparkle.node);
        }
    }
    // The badge's node went with its button; a record left here would make updateBadges() look for
    // a button that is gone.
    std::erase_if(badges_, [entry](const Badge& badge) { return badge.entry == entry; });
}

// Figures

Armature* MainMenuLayer::getFigure(LobbyEntry entry) const {
    const auto found = std::ranges::find(figures_, entry, &Figure::entry);
    return found != figures_.end() ? found->node.get() : nullptr;
}

void MainMenuLayer::setFigure(LobbyEntry entry, Armature* figure) {
    // Passing the figure that is already held leaves it on the screen and merely renews its
    // record. Another figure, or null, removes the old one first.
    if (Armature* old = getFigure(entry); old != figure && old != nullptr) {
        old->removeFromParent();
    }
    // Also drops a record whose figure has gone by itself, so an entry never has two records.
    std::erase_if(figures_, [entry](const Figure& each) { return each.entry == entry; });
    if (figure != nullptr) {
        figures_.push_back({entry, figure});
    }
}

void MainMenuLayer::playAcedemyCallPracticeHeroArmatureAnimation() {
    for (const Figure& figure : figures_) {
        // The records do not keep the figures alive, so one that was removed elsewhere is passed
        // over.
        if (figure.node) {
            figure.node->setVisible(true);
            figure.node->playByIndex();
        }
    }
}

// Life

void MainMenuLayer::playToolBarAllButtonNormalAnimation() {
    std::vector<ToolbarButton*> candidates;
    for (const Button& button : buttons_) {
        // The offers made by addOffer() are plain menu buttons without a moving icon, and the cast
        // leaves them out. Buttons under a finger or locked are left out too.
        auto* icon = dynamic_cast<ToolbarButton*>(button.node.get());
        if (icon != nullptr && !icon->getIsInTouchBtn() && !icon->getIsBtnLock()) {
            candidates.push_back(icon);
        }
    }
    Random48& random = Random48::shared();
    if (!candidates.empty()) {
        candidates[random.scaledBelow(static_cast<int>(candidates.size()))]->fidget();
    }
    // Set again even when no button could move, or the idle motion would end for good the first
    // time all were busy. The pause is 2 seconds plus a draw below 4, so 2 to 5.
    scheduleOnce(&MainMenuLayer::playToolBarAllButtonNormalAnimation,
                 static_cast<float>(2 + random.scaledBelow(4)));
}

// Runs on leaving and on entering. Clearing first in both cases means that entering twice in a row
// does not double the sparkles.
void MainMenuLayer::setButtonArmatureUnVisibleWhenLeaveCurrentUI(bool entering) {
    for (Sparkle& sparkle : sparkles_) {
        removeAndForget(sparkle.node);
    }
    sparkles_.clear();
    // The figures may still be waiting for their delayed start; without this they would appear and
    // play after the lobby had been left.
    unschedule(&MainMenuLayer::playAcedemyCallPracticeHeroArmatureAnimation);
    for (const Figure& figure : figures_) {
        if (figure.node) {
            figure.node->stop();
            figure.node->setVisible(false);
        }
    }
    if (!entering) {
        return;
    }
    for (const LobbyEntry offer :
         {LobbyEntry::Promotions, LobbyEntry::DailySignIn, LobbyEntry::AITraining,
          LobbyEntry::Praise, LobbyEntry::Festival}) {
        // Offers that are absent or locked get no sparkle.
        if (const MenuButton* button = getButton(offer); button && !button->getIsBtnLock()) {
            ParticleSystem* sparkle =
                burstParticles(this, "ui_partical_daily_icon_01.plist", button->getPosition(), 1);
            // On the beat of the taproom's flames and the signs' glows, drawn with them.
            sparkle->setBeat(kLobbyBeatSeconds);
            sparkles_.push_back({offer, sparkle});
        }
    }
    // The figures hidden above stay out of sight for this moment and then start together from the
    // timer.
    scheduleOnce(&MainMenuLayer::playAcedemyCallPracticeHeroArmatureAnimation, 0.6F);
}

} // namespace grumbleton
