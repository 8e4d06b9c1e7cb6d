/*
 * Shows a player's profile with a career tab and, where a maker of medal pages is registered, a
 * medal tab. Both constructors take the same three steps with data from different sources:
 * furniture, career pages, tabs. That order matters, because the first step sets the size that the
 * layout and the tabs are measured from, and the last one shows a page at once and needs the
 * pager. After that, the tab handler swaps the pages, so that one of them is attached at a time.
 */
#include "widgets/profile/GamePlayerInfoCommonLayer.h"

#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/GameRoomAllPlayerInfo.h"
#include "foundation/scroll/PageScrollView.h"
#include "model/RankingRecords.h"
#include "widgets/profile/PlayerBaseDetailInfoSprite.h"
#include "widgets/profile/PlayerGameInfoCommonSprite.h"

namespace grumbleton {
namespace {

constexpr Size kFixedSpace{1024, 768};
constexpr int kCareerTab = 10;
constexpr int kMedalTab = 11;
constexpr int kTabPriority = -150;
constexpr int kRankedFlagPriority = -12;
constexpr int kDescriptionZ = 1000;
constexpr int kTeamPage = 0;
constexpr int kMultiplayerPage = 1;

} // namespace

GamePlayerInfoCommonLayer::GamePlayerInfoCommonLayer(
    const GameRoomPlayerInfo& seat, const Asynchronous3V3ModeGamePlayerInfo& teamRecord,
    Options options)
    : options_(options) {
    addFurniture(PlayerBaseDetailInfoSprite::create(seat, options.priority - 1), seat.heroCount,
                 seat.averageHeroLevel);
    createPlayerBattlePlayerInfo(teamRecord, seat.oneVersusOneRecords, seat.multiPlayerRecord);
    // In a window 1024 wide this gives 550 - 512 = 38, the fixed offset that the ranking
    // constructor uses.
    addTabs(seat.nickName, seat.medals, {550 - winWidth() / 2, 0}, false);
}

GamePlayerInfoCommonLayer::GamePlayerInfoCommonLayer(const RankSinglePlayerInfoFromServer& entry,
                                                     const RankModeSinglePlayerDetailInfo& details,
                                                     Options options)
    : options_(options) {
    // The board a player was opened from overrides the caller's start page: the PVP board gives
    // page 1, other boards page 0, and None leaves the option alone. It must be settled before
    // addTabs, which already scrolls to that page.
    if (entry.rankKind != RankBoardKind::None) {
        options_.startPage = entry.rankKind == RankBoardKind::PVP ? kMultiplayerPage : kTeamPage;
    }
    addFurniture(PlayerBaseDetailInfoSprite::create(entry, details, kRankedFlagPriority),
                 details.heroCount, details.averageHeroLevel);
    createPlayerBattlePlayerInfo(details.asynchronous3V3Record, details.oneVersusOneRecords,
                                 details.multiPlayerRecord);
    // Coming from the lordship board, the medals are shown first.
    addTabs(entry.rankNickName, details.medals, {38, 0}, entry.rankKind == RankBoardKind::Lordship);
}

ProfileLayout GamePlayerInfoCommonLayer::layout() {
    // A new layout is made on each call from the current size, so the size must be set before the
    // first use.
    return {this, getContentSize()};
}

void GamePlayerInfoCommonLayer::addFurniture(PlayerBaseDetailInfoSprite* flag, int heroCount,
                                             float averageLevel) {
    setContentSize(options_.keepWindowSize ? winSize() : kFixedSpace);
    flag_ = flag;
    flag->setScale(options_.cardScale);
    layout().addFrame();
    layout().addFlag(flag);
    layout().addHeroSummary(heroCount, averageLevel);
}

void GamePlayerInfoCommonLayer::createPlayerBattlePlayerInfo(
    const Asynchronous3V3ModeGamePlayerInfo& teams, const PVP1V1ModeGamePlayerInfo& duels,
    const PVPMultiModeGamePlayerInfo& multiplayer) {
    careerPages_ = PlayerScoreShowLayer::create(teams, multiplayer, duels,
                                                options_.panelWidthFactor, options_.priority - 1);
    pager_ = layout().createPager(careerPages_, options_.priority);
}

void GamePlayerInfoCommonLayer::addTabs(const std::string& nickname, const MedalList& medals,
                                        Point medalPosition, bool medalsFirst) {
    const auto addTab = [&](const std::string& title, int tag, float side) {
        // The two tabs meet at the middle of the layer. With a width of 1024 and tabs of 200, side
        // -1 gives 412 and side 1 gives 612.
        Node* tab = tabs_.addTab(this, title, {}, kTabPriority, tag, 1);
        tab->setPosition((getWidth() + side * tab->getWidth()) / 2, 606);
    };
    addTab(languageText().getUIStringPrifileCareer(), kCareerTab, -1);
    // Without a registered maker there is no medal tab, and the choice below falls back to the
    // career even if medals were asked for first.
    if (const auto& createPages = ProfileViews::shared().medalPages) {
        medalPages_ = createPages(nickname, {}, options_.priority - 1);
        medalPages_->showPlayerAlreadyGotMedal(medals);
        medalPages_->setPosition(medalPosition);
        addTab(languageText().getUIStringPrifileMedal(), kMedalTab, 1);
    }
    tabs_.setOnSelect({this, &GamePlayerInfoCommonLayer::showPlayerInfoClickBtnFuncCall});
    tabs_.select(medalsFirst && medalPages_ ? kMedalTab : kCareerTab);
    // The handler detaches both pages before it attaches one, so running it again for the same tab
    // is harmless.
    showPlayerInfoClickBtnFuncCall(tabs_.getSelectedTag());
}

void GamePlayerInfoCommonLayer::showPlayerInfoClickBtnFuncCall(int tab) {
    layout().removeArrows();
    // Passing false skips the cleanup, so a detached page keeps its actions and schedules for when
    // its tab is chosen again.
    removeChild(pager_, false);
    removeChild(medalPages_, false);
    if (tab == kMedalTab) {
        addChild(medalPages_, 1);
        return;
    }
    // Coming back to the career tab returns to the start page, not to the page last looked at.
    addChild(pager_)->scrollToPage(options_.startPage);
    if (getm_IsShowBattleInfoPageTurnBtn()) {
        layout().addArrows(pager_, options_.priority - 6);
    }
}

void GamePlayerInfoCommonLayer::setPopupParent(Node* parent, float descriptionScale) {
    // Tips and medal descriptions are attached to the given parent instead of this layer. The
    // description keeps its own coordinates there, raised by 17, so they have to make sense in
    // that parent.
    careerPages_->setTipParent(parent);
    flag_->setOnMedalDescription({parent, [parent, descriptionScale](Node* description) {
                                      addNode(parent, description,
                                              description->getPosition() + Point{0, 17},
                                              {.scale = descriptionScale, .z = kDescriptionZ});
                                  }});
}

void GamePlayerInfoCommonLayer::centreDescriptionsOn(Node* parent) {
    // This sets the same callback as setPopupParent, so the later of the two calls wins. The tips
    // of the career pages are left as they were.
    flag_->setOnMedalDescription({parent, [parent](Node* description) {
                                      parent->addChild(description, kDescriptionZ);
                                      // The window's centre is converted into the parent's space,
                                      // so the description is centred on the screen even if the
                                      // parent is shifted. For an unscaled parent with its origin
                                      // at (100, 50), a centre of (512, 384) becomes (412, 334).
                                      description->setPosition(
                                          parent->convertToNodeSpace(winCenter()));
                                  }});
}

} // namespace grumbleton
