/*
 * Shows the player's past 3v3 fights in a dialog with a tab for defences and one for attacks. The
 * dialog builds a tab's rows when that tab is first shown and then swaps the finished lists in and
 * out of its panel. Each row draws itself from one record and passes touches up through delegates:
 * a held hero icon makes the dialog show a tip, letting go removes it, and the revenge button
 * calls the creator's callback with the row. The tab numbers double as indices into the lists and
 * views, so the two must stay in step.
 */
#include "modes/threev3/Asynchronous3V3FightRecordLayer.h"

#include <algorithm>

#include "base/Format.h"
#include "data/CardTable.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroTable.h"
#include "data/Nickname.h"
#include "data/PortraitTable.h"
#include "data/UnitTexts.h"
#include "foundation/Build.h"
#include "foundation/scroll/VerticalScrollView.h"
#include "foundation/touch/ZoomInOutButtonSprite.h"
#include "widgets/GameUiTip.h"
#include "widgets/SkinPictures.h"

namespace grumbleton {
namespace {

// Of the 3v3 screens' texts.
constexpr int kDaysAndHours = 0;
constexpr int kHoursAndMinutes = 1;
constexpr int kMinutesAndSeconds = 2;
constexpr int kAgo = 15;
constexpr int kDefenceHeld = 16;
constexpr int kDefenceLost = 17;
constexpr int kRevenge = 18;
constexpr int kAttackNote = 19;
constexpr int kRevengeClosed = 24;
constexpr int kRevengeRefused = 52;
constexpr int kNoRecords = 26;
constexpr int kAttacksTab = 30;
constexpr int kDefencesTab = 31;
constexpr int kAttackWon = 32;
constexpr int kAttackLost = 33;

constexpr Size kPanel{846, 650};
constexpr Size kListView{795, 571};
constexpr Point kListPlace{35, 30};
constexpr Color kInkBrown{54, 24, 0};
constexpr Color kLossRed{206, 63, 1};
/// The same orange, lighter on the dark ribbon and darker on the parchment row, to be read.
constexpr Color kLossRedOnRibbon{232, 84, 14};
constexpr Color kLossRedOnRow{165, 50, 1};
constexpr Color kWinYellow{255, 255, 0};
constexpr float kIconScale = 1.19F;
// Slot numbers come with the hero's record and are not list positions: slot 2 is the leader
// wherever that hero stands in the list.
constexpr std::uint8_t kLeaderSlot = 2;

// The index constants above count positions in this text list, so a text inserted into the middle
// of it shifts the ones after it.
const std::string& text(int index) {
    return languageText().getGameAsynchronous3V3InfoLayerContentTextInfo()[index];
}

} // namespace

// One row

std::string Asynchronous3V3FightSingleRecordSprite::ageText(std::uint32_t seconds) {
    // Each unit is what the larger ones leave over. 183,900 seconds are 2 days, 3 hours and 5
    // minutes, of which the text keeps the 2 and the 3; 3,725 seconds give 1 hour and 2 minutes.
    const std::uint32_t days = seconds / 86400;
    const std::uint32_t hours = seconds % 86400 / 3600;
    const std::uint32_t minutes = seconds % 3600 / 60;
    std::string age;
    if (days > 0) {
        age = formatText(text(kDaysAndHours), days, hours);
    } else if (hours > 0) {
        age = formatText(text(kHoursAndMinutes), hours, minutes);
    } else {
        age = formatText(text(kMinutesAndSeconds), minutes, seconds % 60);
    }
    // The finished age is set into a second text, so that a translation can put its word for "ago"
    // before or after it.
    return formatText(text(kAgo), age);
}

Asynchronous3V3FightSingleRecordSprite::Asynchronous3V3FightSingleRecordSprite(
    const Game3V3ModeSinglFightRecordInfo& record)
    : Sprite(record.creditChange > 0 ? "ui_bg_3v3_defensiverecords_02.png"
                                     : "ui_bg_3v3_defensiverecords_01.png"),
      playerID_(record.playerID) {
    const float w = getWidth();
    const float h = getHeight();
    // The sign of the credit alone decides between won and lost, for the background as for the
    // caption. A change of 0 counts as lost, though its amount is written "+0".
    const bool won = record.creditChange > 0;
    const bool isAttack = record.kind == Game3V3ModeSinglFightRecordInfo::kAttack;

    Sprite* mark = addSprite(this,
                             won ? "ui_bg_3v3_defensiverecords_txtsucceed.png"
                                 : "ui_bg_3v3_defensiverecords_txtfailed.png",
                             {});
    // Placed only after creation, since its own height is part of the sum. An attack's mark sits
    // 25 points lower than that of a defence, which needs the room below for its revenge button or
    // note. The credit and the score icon are placed from the mark and move with it.
    mark->setPosition({w - 118, h - mark->getHeight() / 2 - 27 - (isAttack ? 25.0F : 0.0F)});
    const int caption =
        isAttack ? (won ? kAttackWon : kAttackLost) : (won ? kDefenceHeld : kDefenceLost);
    addLabel(mark, text(caption), mark->getContentCenter(),
             {.scale = 1.3F,
              .color = won ? kWinYellow : kLossRedOnRibbon,
              .fitWidth = mark->getWidth() - 8})
        ->setOutline(Outline::Always);
    const std::string change =
        formatText(record.creditChange >= 0 ? "+%d" : "%d", record.creditChange);
    ExLabelBMFont* credit = addLabel(this, change, {}, {.font = kFontAmount});
    credit->setPosition({w - 132, mark->getPositionY() - mark->getHeight() / 2 -
                                      credit->getContentSize().height / 2 + 7});
    Sprite* score = addSprite(this, "ui_icon_3v3_defensiverecords_score.png", {});
    score->setPosition(
        {credit->getPositionX() + credit->getContentSize().width / 2 + score->getWidth() / 2 + 2,
         credit->getPositionY()});
    if (!isAttack) {
        createDiffRevengeType(record);
    }

    Sprite* frame = addSprite(this, "ui_mainmenu_portrait_frame.png", {}, {.scale = 0.69F, .z = 1});
    frame->setPosition({8 + frame->getWidth() * 0.69F / 2, h / 2});
    // A portrait that the table doesn't know leaves the frame empty, and the rest of the row is
    // still built.
    if (const PortraitInfo* portrait =
            gameData().portraits().getSinglePortraitInfoObject(record.portraitID)) {
        addSprite(frame, portrait->getImagePath(), frame->getContentCenter() + Point{0, 12.6F},
                  {.scale = 0.9F});
    }
    auto* name = LabelTTF::create(getSpecifyLengthNickName(record.nickName, 400), "Arial", 24);
    name->setColor(kInkBrown);
    const Point namePlace{134, h - 22}; // Above the hero icons.
    addNode(this, name, namePlace, {.anchor = kAnchorLeft});
    addLabel(this, ageText(record.ageSeconds), {w * 2 / 3 + 40, namePlace.y},
             {.font = kFontBody, .scale = 0.9286F, .color = kLossRedOnRow, .anchor = kAnchorRight});
    addHeroes(record.lineUp);
}

void Asynchronous3V3FightSingleRecordSprite::addHeroes(
    ArrayList<Game3V3ModeSingleHeroInfo> heroes) {
    // The leader, who stands in the middle slot, is shown second.
    auto& list = heroes.elements();
    // Swapping with index 1 brings the leader to second place from either side: slots 2, 1, 3
    // become 1, 2, 3, and so do 1, 3, 2. The loop may then meet the leader again at index 1, where
    // the swap changes nothing. A team of one has no second place and is left as it is.
    for (std::size_t index = 0; index < list.size(); ++index) {
        if (list[index].slot == kLeaderSlot && list.size() > 1) {
            std::swap(list[index], list[1]);
        }
    }
    // Kept for as long as the row lives, because responseClickTipEvent looks the pressed hero up
    // here.
    heroes_ = heroes;
    const CardTable& cards = gameData().cards();
    float x = 134;
    for (const Game3V3ModeSingleHeroInfo& hero : heroes_) {
        // Skin 0 means that the hero wears none, so the picture is then chosen by the hero's own
        // number.
        const std::string picture = hero.skinID != 0 ? skinPicture(hero.skinID, SkinPicture::Small)
                                                     : heroPicture(hero.heroID, SkinPicture::Small);
        auto* icon = ZoomInOutButtonSprite::create(picture, -17, true, false);
        icon->setScaleFactor(1);
        icon->setScale(kIconScale);
        // The tag is the only link from a touched icon back to its hero, so it must stay the
        // hero's number.
        icon->setTag(hero.heroID);
        // The release handler reads onRelease_ when the finger lifts, not now. It has to, as the
        // row is built before the dialog registers its delegates.
        icon->setHoldForTip({this, &Asynchronous3V3FightSingleRecordSprite::responseClickTipEvent},
                            {this, [this](Node*) { onRelease_(this); }});
        addNode(this, icon, {x, getHeight() / 2 - 18}, {.anchor = kAnchorLeft});
        Sprite* plate = addSprite(icon, "ui_frame_3v3_defensiverecords_Lvbghero.png", {},
                                  {.anchor = Point{0, 0}, .z = 10});
        addLabel(plate, levelText(hero.level), {2, 0},
                 {.font = kFontAmount, .scale = 0.6F, .anchor = Point{0, 0}});
        // A hero without a rage skill, or with one that the card table doesn't list, gets no skill
        // picture.
        if (const GameRageSkillInfo* rage =
                hero.rageSkillID != 0
                    ? cards.getSingleGameRageSkillInfoByGameRageSkillID(hero.rageSkillID)
                    : nullptr) {
            Sprite* skill =
                addSprite(icon,
                          hero.rageSkillEnhanced ? rage->getRageSkillEnhancedImageName()
                                                 : rage->getRageSkillNotEnhancedImageName(),
                          {}, {.scale = 0.3F});
            skill->setPosition(
                {icon->getWidth() - skill->getWidth() / 4 + 11, skill->getHeight() / 8});
        }
        if (hero.slot == kLeaderSlot) {
            addSprite(icon, "ui_frame_3v3_defensiverecords_kinghero.png", icon->getContentCenter());
            Sprite* crown =
                addSprite(icon, "gameui_icon_playerregion_role_devil02.png", {}, {.z = 255});
            crown->setPosition({crown->getWidth() / 4, icon->getHeight() - crown->getHeight() / 4});
        }
        // The icon's width is unscaled, so the scale is applied here as well; 3 points stay free
        // between neighbours.
        x += 3 + icon->getWidth() * kIconScale;
    }
}

void Asynchronous3V3FightSingleRecordSprite::createDiffRevengeType(
    const Game3V3ModeSinglFightRecordInfo& record) {
    const float w = getWidth();
    if (record.kind != Game3V3ModeSinglFightRecordInfo::kDefence) {
        addLabel(this, text(kAttackNote), {w - 119, 56},
                 {.font = kFontBody, .scale = 0.8571F, .color = kInkBrown, .fitWidth = 220});
        return;
    }
    // An open revenge gets a button, another state up to 2 gets the closed text in its place, and
    // anything above 2 leaves the spot empty.
    if (record.revengeState == Game3V3ModeSinglFightRecordInfo::kRevengeOpen) {
        auto* button = ClickableButtonSprite::create(
            "ui_button_shop_PopUpBox_buy_exit.png",
            ClickableButtonLabelStyle{text(kRevenge), kFontCaption, 1.5F},
            "ui_button_shop_PopUpBox_buy_exit.png", -17, true, true);
        button->setScale(0.8F);
        // updateCurrentRecordState finds the button by this tag. A row without it is a row with
        // nothing to refuse.
        button->setTag(kRevengeButtonTag);
        button->getLabel()->shrinkToFit(button->getWidth() - 24);
        button->setOnClick({this, [this](Node*) { onRevenge_(this); }});
        addNode(this, button,
                {w - button->getWidth() * 0.8F / 2 - 30, 36 + button->getHeight() * 0.8F / 2});
    } else if (record.revengeState <= 2) {
        addLabel(this, text(kRevengeClosed), {w - 119, 56},
                 {.font = kFontBody, .scale = 0.9643F, .color = kInkBrown, .fitWidth = 220});
    }
}

void Asynchronous3V3FightSingleRecordSprite::responseClickTipEvent(Node* icon) {
    // Tags are ints while hero numbers have 16 bits, hence the cast. If a team held the same hero
    // twice, the first one would be found.
    const auto found = std::ranges::find(heroes_, static_cast<std::uint16_t>(icon->getTag()),
                                         &Game3V3ModeSingleHeroInfo::heroID);
    if (found != heroes_.end()) {
        // Must be set before onPress_ is called, since the dialog reads the selected hero from the
        // row while it handles that call.
        selected_ = *found;
        onPress_(this);
    }
}

void Asynchronous3V3FightSingleRecordSprite::updateCurrentRecordState() {
    // A second call finds no button and adds no second text.
    if (Node* button = getChildByTag(kRevengeButtonTag)) {
        // The text takes the button's position, so it is added while the button is still there to
        // be asked.
        addLabel(this, text(kRevengeRefused), button->getPosition(),
                 {.scale = 1.2F, .color = kLossRed});
        button->removeFromParent();
    }
}

// The dialog

Asynchronous3V3FightRecordLayer* Asynchronous3V3FightRecordLayer::create(
    ArrayList<Game3V3ModeSinglFightRecordInfo> defences,
    ArrayList<Game3V3ModeSinglFightRecordInfo> attacks, NodeCallback revenge) {
    auto* dialog = make<Asynchronous3V3FightRecordLayer>(kPriority);
    // The lists and the revenge callback have to be in place before showTab below, which builds
    // the first rows from them.
    dialog->lists_[kDefences] = std::move(defences);
    dialog->lists_[kAttacks] = std::move(attacks);
    dialog->onRevenge_ = std::move(revenge);

    // onClose_ is looked up at the moment of closing, so the creator can register it after create
    // has returned. The close button and a touch outside the panel share this handler.
    const NodeCallback close{dialog, [dialog](Node*) { dialog->report(dialog->onClose_); }};
    NineSliceSprite* panel = dialog->addDialogPanel(kPanel, 1, close, "ui_frame_style_01a.png");
    panel->setPosition({winWidth() / 2, winHeight() / 2 - 18});
    dialog->setOutsideTap(panel, close);

    const float middle = winWidth() / 2;
    const float tabY = panel->getPositionY() + kPanel.height / 2 + 20;
    dialog->tabs_.addTab(dialog, text(kDefencesTab), {middle - 100, tabY}, -130, kDefences);
    dialog->tabs_.addTab(dialog, text(kAttacksTab), {middle + 92, tabY}, -130, kAttacks);
    dialog->tabs_.setOnSelect({dialog, [dialog](int tab) { dialog->showTab(tab); }});
    dialog->showTab(kDefences);
    return dialog;
}

VerticalScrollView* Asynchronous3V3FightRecordLayer::makeList(
    const ArrayList<Game3V3ModeSinglFightRecordInfo>& records) {
    auto* content = Layer::create();
    // This return also guards the code below, which measures the first row and so needs at least
    // one.
    if (records.empty()) {
        content->setContentSize(kListView);
        addLabel(content, text(kNoRecords), kListView.center(), {.scale = 2, .fitWidth = 700});
        VerticalScrollView* view = VerticalScrollView::createWithBar(content, kListView, -16);
        view->setScrollViewsetTouchEnabled();
        return view;
    }
    std::vector<Asynchronous3V3FightSingleRecordSprite*> rows;
    for (const Game3V3ModeSinglFightRecordInfo& record : records) {
        auto* row = Asynchronous3V3FightSingleRecordSprite::create(record);
        row->registerBtnClickedEndEventDelegate(
            {this, &Asynchronous3V3FightRecordLayer::showFight3V3RecordHeroTip},
            {this, &Asynchronous3V3FightRecordLayer::removeFight3V3RecordHeroTip});
        row->registerBtnClickRevengeEventDelegate(onRevenge_);
        rows.push_back(row);
    }
    // The first row's size stands for all of them, so both background pictures need the same
    // height.
    const Size row = rows.front()->getContentSize();
    const float step = row.height - 10;
    // The content is never lower than the view, or a short list would hang at its bottom. Rows 130
    // high are 120 apart, overlapping by 10: three need 360, the content stays 571 high and the
    // first row lies at 571 + 3 - 60 = 514. Six rows need 720, and the last one lies at 63.
    const float top = std::max(kListView.height, step * static_cast<float>(rows.size()));
    content->setContentSize({row.width, top});
    for (std::size_t index = 0; index < rows.size(); ++index) {
        content->addChildAt(rows[index],
                            {row.width / 2, top + 3 - step * (static_cast<float>(index) + 0.5F)});
    }
    VerticalScrollView* view = VerticalScrollView::createWithBar(content, kListView, -16);
    view->setScrollBarVisible(false);
    return view;
}

void Asynchronous3V3FightRecordLayer::showTab(int tab) {
    // The number is used as an array index from here on, so any other value is turned away first.
    if (tab != kDefences && tab != kAttacks) {
        return;
    }
    tabs_.select(tab);
    // Built once and then held by views_, which keeps a list alive while it is off the panel. A
    // row whose revenge was refused therefore still shows that when the player comes back to its
    // tab.
    if (!views_[tab]) {
        views_[tab] = makeList(lists_[tab]);
    }
    NineSliceSprite* panel = getPanel();
    const int other = tab == kDefences ? kAttacks : kDefences;
    if (views_[other] && views_[other]->getParent() != nullptr) {
        views_[other]->removeFromParent();
    }
    // Choosing the tab that is already shown adds nothing, as its list still has a parent.
    if (views_[tab]->getParent() == nullptr) {
        panel->addChildAt(views_[tab].get(), kListPlace, 14);
    }
}

void Asynchronous3V3FightRecordLayer::showFight3V3RecordHeroTip(Node* row) {
    // There is one tag for the tip, so an old one has to go first; with a second finger on another
    // icon two tips would otherwise share it.
    removeFight3V3RecordHeroTip(row);
    // The cast relies on rows being the only callers: each passes itself to onPress_.
    const Game3V3ModeSingleHeroInfo& hero =
        static_cast<Asynchronous3V3FightSingleRecordSprite*>(row)->getCurrentSelectedHeroInfo();
    GameUiTip* tip = GameUiTip::createHeroTip(hero.heroID, hero.level, hero.rageSkillID,
                                              hero.rageSkillEnhanced ? 2 : 1, true, true);
    if (tip == nullptr) {
        return;
    }
    tip->allowLayout(engine::LayoutLicence::Overlap, "a held tip stands over the screen");
    addChildAt(tip, winCenter(), 255, kHeroTipTag);
}

// The tip hangs on the dialog and not on the row, so it doesn't matter which row lets go. Without
// a tip nothing happens.
void Asynchronous3V3FightRecordLayer::removeFight3V3RecordHeroTip(Node* /*row*/) {
    if (Node* tip = getChildByTag(kHeroTipTag)) {
        tip->removeFromParent();
    }
}

} // namespace grumbleton
