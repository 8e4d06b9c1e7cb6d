/*
 * Builds the explanatory boxes shown over the table while a seat, card, button or list entry is
 * touched, and takes them down again. Free helpers turn card, hero and role data into text rows,
 * the methods assemble those rows into a box, and show() puts it on the table layer under a tag.
 * Closing works by that tag, not by a stored pointer, so opener and closer must agree on it. The
 * card description window is the exception: it has no tag, is held in a weak reference and fades
 * out. Some closers also report to the tutorial that the box was read.
 */
#include "battle/table/show/TableTips.h"

#include "base/Format.h"
#include "battle/BattleColors.h"
#include "battle/RolePictures.h"
#include "battle/panels/HeroBuffNode.h"
#include "battle/panels/HeroLayer.h"
#include "battle/panels/PlayerRoleDemonstrationInfoLayer.h"
#include "battle/panels/SelectItem.h"
#include "battle/panels/choices/HeroSelectedList.h"
#include "battle/table/TableHost.h"
#include "battle/table/input/HandMarker.h"
#include "battle/table/input/SpecialCardControl.h"
#include "battle/table/show/InfoPanels.h"
#include "battle/table/show/TableTutorial.h"
#include "battle/table/talk/BattleWords.h"
#include "data/CardTable.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroTable.h"
#include "data/RPGInitData.h"
#include "data/UnitTexts.h"
#include "foundation/Build.h"
#include "foundation/Effects.h"
#include "widgets/CardSprite.h"
#include "widgets/GameCardTipInfoLayer.h"
#include "widgets/GameUiTip.h"

namespace grumbleton {
namespace {

// Tags decide which boxes exclude each other, because show() first removes the layer's child with
// the same tag. The four tags defined here each serve one kind of box, while some table_tag values
// are shared by several.
constexpr int kSpecialCardTipTag = 85;
constexpr std::size_t kEnhanceHintText = 8; ///< Of the bracket texts: drag it higher to enhance it.
constexpr int kDelayedCardTipTag = 100025;
constexpr int kGameInfoTag = 100039;
constexpr int kProhibitedTipTag = 100040;

// Higher values are drawn in front: the card description covers the info button, and boxes at
// kUpperTipZ cover both.
constexpr int kButtonZ = 452;
constexpr int kDescriptionZ = 900;
constexpr int kUpperTipZ = 1100;

constexpr int kHeroesPerSide = 3;
constexpr const char* kInfoPicture = "gameui_victoryconditions_normal.png";

// Positions in the language's list of tip titles. The enum is unscoped over std::size_t so that
// title() can use a value directly as a subscript; the numbers must follow the order of that list.
enum Title : std::size_t {
    kVictoryTitle = 3,
    kSpecialCardTitle = 11,
    kScoreTitle = 13,
    kNotAllowedTitle = 14,
    kDeckTitle = 15,
    kWeaponTitle = 16,
    kArmourTitle = 17,
};

/// Among the lobby's labels.
enum SpecialCardText : std::size_t {
    // The first two entries are format strings that take one number. The other three are plain
    // sentences, of which showExInfo picks one.
    kUsesLeft = 60,
    kCardsHeld = 61,
    kNoUses = 64,
    kAlreadyUsed = 65,
    kOncePerTurn = 66,
};

// Positions in the text list that showScoreTipInfo reads, one for each side's score badge.
constexpr std::size_t kEnemyScoreText = 2;
constexpr std::size_t kOwnScoreText = 3;

/// How dark the table lies under a box that a finger holds open.
constexpr std::uint8_t kHeldBoxShade = 150;

/// A box held open by a finger on a card or a seat lies over the whole table, seats included: the
/// table under it is shaded, so that what its edge crosses reads as lying behind it.
template <class Box>
Box* shaded(Box* box) {
    // As a child of the box the shade disappears together with it, and z -1 draws it behind the
    // box's own content.
    ColorLayer* const shade = box->addChild(ColorLayer::create(Rgba{kBlack, kHeldBoxShade}), -1);
    shade->setContentSize(winSize());
    // The shade's position counts from the box, so the screen's origin is converted into the box's
    // space to make the shade cover the screen and not start at the box.
    shade->setPosition(box->convertToNodeSpace({0, 0}));
    return box;
}

const std::string& title(Title index) {
    return languageText().getGameUITipTitleInfoTxt()[index];
}

// Gives coloured markup, not plain text: part 3 and whole 4 become "3 / 4" wrapped in the given
// colour.
std::string fraction(Color color, int part, int whole) {
    return ColorMarkup::getHexStringWithColor(color, formatText("%d / %d", part, whole));
}

GameUiTip* createTextBox(const std::string& heading, const std::string& subtitle,
                         const std::string& text) {
    return GameUiTip::createCustomizeTip(heading, subtitle, {{"", text}});
}

// A positive iconDrop moves the icon down. The reason turns yellow only when an explanation
// follows it, to stand out as a heading; alone it keeps the row's default colour.
GameUiTip* createProhibitedBox(const std::string& reason, const std::string& text, float iconDrop) {
    ShowTipInfo row(reason, text, "gameui_icon_tipplaycardprohibit.png");
    row.setIcoOffsetPosition({0, -iconDrop});
    if (!text.empty()) {
        row.setTitleColor(kYellow);
    }
    return GameUiTip::createCustomizeTip(title(kNotAllowedTitle), "", {row});
}

// Only the first entry of the rules list is used. A kind without a record, or with an empty list,
// gives an empty string, so callers need no check of their own.
std::string rulesOf(CARDDETAILTYPE kind, bool enhanced) {
    const GeneralCardInfo* const record = gameData().cards().getSingleGeneralCardInfo(kind);
    if (record == nullptr) {
        return {};
    }
    const ArrayList<std::string>& lines = enhanced
                                              ? record->getGeneralCardEnhancedIntroductionInfo()
                                              : record->getGeneralCardIntroductionInfo();
    return lines.empty() ? std::string() : lines.front();
}

// The table is indexed by the distance from TRASH and its numbers are not in sequence, so they
// can't be computed: TRASH gives picture 21, and the kind five places later gives 23. The order of
// the enum therefore matters. A kind outside the twelve entries makes at() throw, including one
// below TRASH, whose negative distance becomes a huge index.
ShowTipInfo equipmentRow(CardId id, Title slotName) {
    // The picture numbers, by kind from the first weapon.
    constexpr std::array kIconNumbers{21, 22, 24, 25, 26, 23, 29, 27, 28, 30, 31, 32};
    const CARDDETAILTYPE kind = detailTypeById(id);
    ShowTipInfo row(cdNameById(id), rulesOf(kind, false),
                    formatText("icon_equipsmall_cards_%d.png",
                               kIconNumbers.at(static_cast<std::size_t>(kind - TRASH))));
    row.setIcoScale(0.8F);
    row.setSubtitleTitle(title(slotName));
    return row;
}

// A delayed card can act as another kind than the one on its face. Name, suit, points and picture
// come from the face, the rules from the acting kind; when the two differ, a line naming the
// acting kind is put before the rules.
ShowTipInfo delayedCardRow(const HeroBuffCardInfo& card) {
    const CardId id = card.getCardId();
    const CARDDETAILTYPE face = detailTypeById(id);
    std::string text = rulesOf(card.getCardType(), card.getIsSup());
    if (face != card.getCardType()) {
        text = formatText(gameString("UiString_EzrRmRhyKi"), cdNameByTp(card.getCardType())) +
               "\n" + text;
    }
    ShowTipInfo row(cdNameByTp(face) + ", " + cdSuitStrById(id) + " " + cdPointStrById(id), text);
    if (const GeneralCardInfo* const record = gameData().cards().getSingleGeneralCardInfo(face)) {
        row.setIcoName(record->getGeneralCardImageName());
    }
    row.setIcoScale(0.3F);
    row.setSubtitleTitle(cdTypeStrById(id) +
                         (card.getIsSup() ? gameString("UiString_xRYWmYmhHM") : ""));
    return row;
}

// One-versus-one games have texts only for the guard and the intruder. The lord and the traitor
// get an empty string there, as does an unlisted role in either mode.
std::string createGameInfoText(GameRole role, bool oneVersusOne) {
    const GameManualLanguageTextInfo& text = languageText();
    switch (role) {
    case GameRoleLord:
        return oneVersusOne ? "" : text.getMultiplayerGameBossRoleVictoryCondition();
    case GameRoleGuard:
        return oneVersusOne ? text.getGame1V1ModeBodyguardRoleVictoryCondition()
                            : text.getMultiplayerGameBodyguardRoleVictoryCondition();
    case GameRoleTraitor:
        return oneVersusOne ? "" : text.getMultiplayerGameTraitorRoleVictoryCondition();
    case GameRoleIntruder:
        return oneVersusOne ? text.getGame1V1ModeRebelRoleVictoryCondition()
                            : text.getMultiplayerGameRebelRoleVictoryCondition();
    default:
        return {};
    }
}

std::uint16_t heroOf(const HeroLayer& panel) {
    return static_cast<std::uint16_t>(panel.getHeroID());
}

std::uint16_t levelOf(const HeroLayer& panel) {
    return static_cast<std::uint16_t>(panel.getCurrentHeroPracticeLevel());
}

/// The rage skill and its form, 1 or 2; both are 0 for a seat without one.
std::pair<std::uint16_t, std::uint16_t> rageSkillOf(const HeroLayer& panel) {
    if (panel.getRageIconButtonInstance() == nullptr || panel.getRageAbility() == kSkillNone) {
        return {0, 0};
    }
    // Form 2 is the enhanced skill and 1 the ordinary one, which leaves 0 free to mean that there
    // is no skill to show.
    return {panel.getRageAbility(), panel.isRageSkillEnhanced() ? 2 : 1};
}

} // namespace

// Removing first keeps one box per tag. It also means that boxes with a shared tag replace each
// other: the health, hero skill and card deck boxes all use kSkillTip, and closing one of them
// closes whichever is open.
void TableTips::show(Node* box, int z, int tag) {
    layer().removeChildByTag(tag);
    layer().addChild(box, z, tag);
}

// Player ids are passed on in PvP only; elsewhere kNoPlayer takes their place.
int TableTips::shownPlayerId(const HeroLayer& panel) const {
    return state().isPvp() ? panel.getPlayerId() : GameUiTip::kNoPlayer;
}

// The panel also receives a pointer to the box, which is why a closer such as relaseRage resets
// it.
void TableTips::showHeroBox(HeroLayer& panel, GameUiTip* box, int z, int tag) {
    if (areHeroSkillsLocked()) {
        addLockOverlay(box);
    }
    show(shaded(box), z, tag);
    panel.setCurrentHeroDisplayTipInfoScale9Sprite(box);
}

// Hero id 0 means an empty seat. An open box under kSeatTip, even one from the hero choice, blocks
// a new one instead of being replaced.
void TableTips::funcHeroTouchedTip(HeroLayer* panel) {
    if (panel->getHeroID() == 0 || layer().getChildByTag(table_tag::kSeatTip) != nullptr) {
        return;
    }
    ArrayList<SkillIDS> skills;
    // The boss test comes first, so a tower boss shows its extra skills even when RPG data exists.
    // Without either, the list stays empty and the box shows just the hero and the rage skill.
    if (gameData().heroes().isTowerBoss(heroOf(*panel))) {
        skills = extraBossSkills(panel->getHeroID());
    } else if (host().getRPGInitData() != nullptr) {
        for (const std::uint16_t id : getSkS(panel->getSeat())) {
            skills.add(static_cast<SkillIDS>(id));
        }
    }
    const auto [rageSkill, form] = rageSkillOf(*panel);
    showHeroBox(*panel,
                GameUiTip::createHeroTipManySkill(heroOf(*panel), levelOf(*panel),
                                                  shownPlayerId(*panel), rageSkill, form, skills),
                kUpperTipZ, table_tag::kSeatTip);
}

// Describes the local player's hero without the rage skill, hence the two zeros. It does nothing
// while another box holds kSkillTip.
void TableTips::AbilitiTip() {
    HeroLayer& panel = localPanel();
    if (panel.getHeroID() != 0 && layer().getChildByTag(table_tag::kSkillTip) == nullptr) {
        showHeroBox(panel,
                    GameUiTip::createHeroTip(heroOf(panel), levelOf(panel), 0, 0, true, false),
                    table_z::kTip, table_tag::kSkillTip);
    }
}

void TableTips::showTouchHealthPointTip(HeroLayer* panel) {
    const TextList& text = languageText().getHealthPointTip();
    show(shaded(createTextBox(
             text[0], fraction({89, 234, 50}, panel->getHealth(), panel->getMaxHealth()), text[1])),
         table_z::kTip, table_tag::kSkillTip);
}

// The tutorial is told whether or not a box is open, unlike in equipTouchEnd.
void TableTips::delHealthPointTip() {
    tutorial().notify(GuideEvent::HealthTipClosed);
    layer().removeChildByTag(table_tag::kSkillTip);
}

// A hero without a record leaves the heading empty, while the level and the rows still appear.
GameUiTip* TableTips::createSeatBox(const HeroLayer& panel, std::vector<ShowTipInfo> rows) const {
    const HeroCardInfo* const hero = gameData().heroes().getSingleHeroDetailInfo(heroOf(panel));
    return GameUiTip::createCustomizeTip(hero != nullptr ? hero->getHeroCardName() : "",
                                         levelText(levelOf(panel)), std::move(rows),
                                         GameUiTip::kDefaultWidth, shownPlayerId(panel));
}

// The weapon row comes before the armour row. With both slots empty no box opens, and
// equipTouchEnd then finds nothing to close or report.
void TableTips::equipTouchBegan(HeroLayer* panel) {
    GameUiTip::Rows rows;
    for (const CardSubType slot : {CardSubTypeWeapon, CardSubTypeArmour}) {
        if (const std::optional<CardId> id = panel->equippedCard(slot)) {
            rows.push_back(
                equipmentRow(*id, slot == CardSubTypeWeapon ? kWeaponTitle : kArmourTitle));
        }
    }
    if (!rows.empty()) {
        show(shaded(createSeatBox(*panel, rows)), table_z::kTip, table_tag::kEquipmentTip);
    }
}

void TableTips::equipTouchEnd(HeroLayer* panel) {
    if (layer().getChildByTag(table_tag::kEquipmentTip) == nullptr) {
        return;
    }
    // One box can explain both slots, so the weapon event is offered first and the armour event
    // only if notify() returns false for it.
    if (!tutorial().notify(GuideEvent::WeaponTipClosed, panel->getSeat())) {
        tutorial().notify(GuideEvent::ArmourTipClosed, panel->getSeat());
    }
    layer().removeChildByTag(table_tag::kEquipmentTip);
}

// The stack node may be absent or empty; both cases open no box.
void TableTips::buffTouchBeganFunc(HeroLayer* panel) {
    const HeroBuffNode* const stack = panel->getHeroBuffNode();
    if (stack == nullptr || stack->getBuffList().empty()) {
        return;
    }
    GameUiTip::Rows rows;
    for (const HeroBuffCardInfo& card : stack->getBuffList()) {
        rows.push_back(delayedCardRow(card));
    }
    show(shaded(createSeatBox(*panel, rows)), table_z::kTip, kDelayedCardTipTag);
}

void TableTips::buffTouchEndFunc(HeroLayer* /*panel*/) {
    layer().removeChildByTag(kDelayedCardTipTag);
}

// Goes past showHeroBox, so no lock overlay is added here. The last two flags are the reverse of
// those in AbilitiTip, and the rage skill and its form are passed in place of zeros.
void TableTips::touchRage(HeroLayer* panel) {
    const auto [rageSkill, form] = rageSkillOf(*panel);
    GameUiTip* const box =
        GameUiTip::createHeroTip(heroOf(*panel), levelOf(*panel), rageSkill, form, false, true);
    show(shaded(box), table_z::kTip, table_tag::kRageTip);
    panel->setCurrentHeroDisplayTipInfoScale9Sprite(box);
}

void TableTips::relaseRage(HeroLayer* panel) {
    tutorial().notify(GuideEvent::RageTipClosed, panel->getSeat());
    // Cleared before the box is removed, so the panel isn't left pointing at a box that has gone
    // from the layer.
    panel->setCurrentHeroDisplayTipInfoScale9Sprite(nullptr);
    layer().removeChildByTag(table_tag::kRageTip);
}

// A node of another class, or an icon with fewer than two strings, opens nothing: the first string
// is the reason and the second its explanation.
void TableTips::showDisTagetTip(Node* icon) {
    const auto* const prohibition = dynamic_cast<const DisTargetIcon*>(icon);
    if (prohibition != nullptr && prohibition->getTip().count() >= 2) {
        show(createProhibitedBox(prohibition->getTip()[0], prohibition->getTip()[1], 15),
             table_z::kTip, kProhibitedTipTag);
    }
}

void TableTips::delDisTagetTip() {
    layer().removeChildByTag(kProhibitedTipTag);
}

void TableTips::showCardDeckTip() {
    show(createTextBox(title(kDeckTitle), "", languageText().getCardDeckTip()), table_z::kTip,
         table_tag::kSkillTip);
}

void TableTips::delCardDeckTip() {
    layer().removeChildByTag(table_tag::kSkillTip);
}

// Shares kNoticeTip with the can't-play box and the locked slot panel, so opening one of the three
// replaces another.
void TableTips::showRoleTip() {
    show(createRolePanel(), table_z::kTip, table_tag::kNoticeTip);
}

void TableTips::delRoleTip() {
    layer().removeChildByTag(table_tag::kNoticeTip);
}

void TableTips::showExInfo() {
    const TextList& text = languageText().getMainMenuLayerLabelInfo();
    const int uses = specialCards().shownUses();
    // Use during the turn counts only in the play phase; in other phases the once-per-turn line is
    // shown instead.
    const bool used = state().turnPhase == GamePhasePlay && specialCards().wasUsedThisTurn();
    GameUiTip::Rows rows{
        {"", text[uses == 0 ? kNoUses
                  : used    ? kAlreadyUsed
                            : kOncePerTurn]},
        {"", formatText(text[kUsesLeft], uses)},
        {"",
         formatText(text[kCardsHeld], gameData().cards().getCurrentSpecifiedCardSurplusNumber())},
    };
    rows.front().setTextColor(kWarningColor);
    for (ShowTipInfo& row : rows) {
        row.setrowHidth(-15);
        row.setshowline(false);
    }
    show(GameUiTip::createCustomizeTip(title(kSpecialCardTitle), "", rows), kUpperTipZ,
         kSpecialCardTipTag);
}

void TableTips::removeExInfo() {
    layer().removeChildByTag(kSpecialCardTipTag);
}

void TableTips::showCantPlayTip(int reason) {
    const TextList& reasons = languageText().getCantPlayTips();
    // Reason 1 reads entry 0. Zero, negative or too large numbers show nothing and leave an open
    // box alone. The cmp function compares the signed reason with the unsigned size without
    // converting the sign.
    if (reason >= 1 && std::cmp_less_equal(reason, reasons.size())) {
        show(createProhibitedBox(reasons[static_cast<std::size_t>(reason - 1)], "", 20),
             table_z::kTip, table_tag::kNoticeTip);
    }
}

void TableTips::delCantPlayTip() {
    layer().removeChildByTag(table_tag::kNoticeTip);
}

void TableTips::funcCardDescirbWindow(CardSprite* card) {
    // A window that is still open goes at once, without the sound and fade of
    // delCardDescirbWindow.
    removeAndForget(cardDescription_);
    const CARDDETAILTYPE kind = detailTypeById(card->getCardId());
    const bool forbidden = marker().isEnhancementClosed(kind);
    const auto status = marker().isCanEnhancement(kind) ? GeneralCardEnhanceStatusNeum::Enhanced
                                                        : GeneralCardEnhanceStatusNeum::Impossible;
    // How to play the enhanced form, whose rules the window shows after the ordinary ones.
    std::string hint;
    // The hint is given only if the kind can be enhanced, enhancement isn't closed for it and the
    // card isn't already in its enhanced form.
    if (status == GeneralCardEnhanceStatusNeum::Enhanced && !forbidden && !card->getIsEx()) {
        hint = languageText().getBracketSymbol()[kEnhanceHintText];
    }
    cardDescription_ = layer().addChild(
        shaded(GameCardTipInfoLayer::create(kind, status, card->getIsEx(), !forbidden, hint)),
        kDescriptionZ);
}

void TableTips::delCardDescirbWindow() {
    // The member is emptied before the fade starts. isDescribingCard() is therefore false at once,
    // a second call does nothing, and a new window can open while the old one is still fading.
    if (Node* const window = std::exchange(cardDescription_, nullptr)) {
        playSound(sounds::kPush);
        // Without cascading, the fade would change the window's own opacity but not that of its
        // children, the shade among them.
        window->setCascadeOpacityEnabled(true);
        window->runAction(sequence(fadeOut(0.12F), removeSelf()));
    }
}

void TableTips::showHeroSelectTip(Node* slot) {
    show(createLockedSlotPanel(slot->getTag()), table_z::kTip, table_tag::kNoticeTip);
}

void TableTips::delHeroSelectTip() {
    layer().removeChildByTag(table_tag::kNoticeTip);
}

// The item's tag carries the meaning: two reserved values mark the score badges, and other values
// go on to createHeroListTip. Both boxes use kSeatTip, so delHeroListTip closes either.
void TableTips::showHeroListTip(Node* item) {
    const int tag = item->getTag();
    if (tag == HeroSelectedList::kOwnScoreTag || tag == HeroSelectedList::kEnemyScoreTag) {
        showScoreTipInfo(item);
    } else {
        show(createHeroListTip(tag, state().isPvp()), kUpperTipZ, table_tag::kSeatTip);
    }
}

// The badge must be a direct child of its HeroSelectedList for the count to be found; under
// another parent it reads 0. With one fallen hero the subtitle is "1 / 3".
void TableTips::showScoreTipInfo(const Node* badge) {
    const auto* const column = dynamic_cast<const HeroSelectedList*>(badge->getParent());
    const int fallen =
        column != nullptr ? column->getCurrentSpecifiedPlayerDeadHeroCountNumber() : 0;
    const bool localSide = badge->getTag() == HeroSelectedList::kOwnScoreTag;
    const TextList& text = languageText().getAgainClickedSelectThisRageSkill();
    show(createTextBox(title(kScoreTitle), fraction(kWarningColor, fallen, kHeroesPerSide),
                       text[localSide ? kOwnScoreText : kEnemyScoreText]),
         kUpperTipZ, table_tag::kSeatTip);
}

void TableTips::delHeroListTip() {
    layer().removeChildByTag(table_tag::kSeatTip);
}

// The height depends on the mode: 737 in OneVersusOneFree, 743 in other one-versus-one modes and
// 640 elsewhere. The button must be stored in gameInfoButton_, since both hold callbacks change
// its picture through it.
Node* TableTips::createGameInfoBtn() {
    float y = 640;
    if (isOneVersusOne(state().mode)) {
        y = state().mode == ModeType::OneVersusOneFree ? 737 : 743;
    }
    SelectItem* const button = SelectItem::create(kInfoPicture, table_priority::kItem);
    button->setHoldForTip({this, &TableTips::showGameInfo}, {this, &TableTips::removeGameInfo});
    gameInfoButton_ = layer().addChildAt(button, {winWidth() - 25, y}, kButtonZ);
    return button;
}

// Roles decide first: a game with roles shows the role panel, at the topmost z. Without roles,
// story games show their objectives and the rest the victory text. All three share one tag, so
// removeGameInfo needn't know which was opened.
void TableTips::showGameInfo() {
    gameInfoButton_->setPicture("gameui_victoryconditions_glow.png");
    const GameType type = state().gameType;
    if (!state().noRoles) {
        show(PlayerRoleDemonstrationInfoLayer::create(state().localRole), table_z::kTopmost,
             kGameInfoTag);
    } else if (type == GameType::Story || type == GameType::FestivalStory) {
        show(createObjectivesPanel(host().getRPGInitData(), state().taskId, state().difficulty,
                                   isDemonstration()),
             table_z::kTip, kGameInfoTag);
    } else {
        show(createVictoryBox(), table_z::kTip, kGameInfoTag);
    }
}

GameUiTip* TableTips::createVictoryBox() const {
    const GameRole role = state().localRole;
    ShowTipInfo row("", createGameInfoText(role, isOneVersusOne(state().mode)));
    // The test against GameRoleNone also limits the index into kRolePictures. In PvP, or without a
    // role, the row holds the condition text alone.
    if (!state().isPvp() && role < GameRoleNone) {
        row.setTitle(roleNameByTp(role));
        row.setSubtitleTitle(languageText().getROLE());
        row.setIcoName(kRolePictures[role]);
        row.setIcoScale(0.45F);
    }
    return GameUiTip::createCustomizeTip(title(kVictoryTitle), "", {row});
}

// Undoes both steps of showGameInfo: the glowing picture returns to the normal one, and the open
// panel or box is removed.
void TableTips::removeGameInfo() {
    gameInfoButton_->setPicture(kInfoPicture);
    layer().removeChildByTag(kGameInfoTag);
}

} // namespace grumbleton
