// The talents tab of the hero page: one node per talent, and the panel that sells its next step.

#include <algorithm>

#include "base/Format.h"
#include "data/CardTable.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroCardInfo.h"
#include "data/HeroTable.h"
#include "data/PortraitTable.h"
#include "data/UnitTexts.h"
#include "foundation/Build.h"
#include "foundation/labels/ExLabelBMFont.h"
#include "foundation/scroll/ExtScrollView.h"
#include "meta/manual/GameManualSingleHeroInfoLayer.h"
#include "meta/manual/HeroTalentNode.h"
#include "meta/manual/ManualTexts.h"
#include "widgets/GameUiTip.h"

namespace grumbleton {
namespace {

using namespace manualText;
using Unlock = GameSingleHeroSingleLevelUnlockInfo;

// Shared by the selection frame and the mark of a new unlock, which puts both above the node's
// pictures and labels.
constexpr int kSelectionZ = 255;
constexpr int kSelectionTag = 7;
constexpr Color kCompleteColor{16, 229, 0};
/// The longer side of a talent's picture on its node.
constexpr float kPictureSide = 76;

// Fetches the hero's unlock entries of one kind. The panel reads them as a ladder: the number of
// steps bought is used as the index of the next entry.
ArrayList<Unlock> unlocksOfKind(std::uint16_t hero, GameHeroLevelUnlockEnumInfo kind) {
    return gameData().heroLevels().getSpecifiedHeroSpecifiedUnlockEnumValueInfoDetailInfo(hero,
                                                                                          kind);
}

std::string talentName(const Unlock& entry) {
    switch (entry.unlockKind) {
    case HERO_LEVEL_UNLOCK_MAX_HP:
        return manualTextAt(kHpName);
    case HERO_LEVEL_UNLOCK_RAGE_VALUE:
        return manualTextAt(kRageName);
    case HERO_LEVEL_UNLOCK_RAGE_SKILL:
    case HERO_LEVEL_UNLOCK_RAGE_SKILL_ENHANCE: {
        const GameRageSkillInfo* skill =
            gameData().cards().getSingleGameRageSkillInfoByGameRageSkillID(
                static_cast<std::uint16_t>(entry.unlockValue));
        // For both rage skill kinds the unlock value is a skill id. An id without a record gives
        // an empty name, and the step text is still built around it.
        const std::string name = skill != nullptr ? skill->getRageSkillName() : std::string();
        // "Lv1" in English; every language writes the step as it writes a level.
        return formatText(languageText().text("RageSkillStepName"), name,
                          entry.unlockKind == HERO_LEVEL_UNLOCK_RAGE_SKILL ? 1 : 2);
    }
    case HERO_LEVEL_UNLOCK_PORTRAIT:
        return manualTextAt(kPortraitName);
    default:
        return manualTextAt(kFrameName);
    }
}

} // namespace

// Decides which entries one node stands for. Rage skills share a kind although each has its own
// node, so such an entry is returned alone; for the other kinds the node covers the hero's whole
// list of that kind.
ArrayList<Unlock> GameManualSingleHeroInfoLayer::entriesForNode(const Unlock& entry) const {
    if (entry.unlockKind != HERO_LEVEL_UNLOCK_RAGE_SKILL &&
        entry.unlockKind != HERO_LEVEL_UNLOCK_RAGE_SKILL_ENHANCE) {
        return unlocksOfKind(heroId_, entry.unlockKind);
    }
    ArrayList<Unlock> entries;
    entries.add(entry);
    return entries;
}

bool GameManualSingleHeroInfoLayer::judgeCurrentWhetherUnlockHeroNewAbilityInfo(
    GameHeroLevelUnlockEnumInfo kind, std::uint32_t value) const {
    // Kind and value must both match, so one new rage skill does not put the mark on the nodes of
    // the others.
    return std::ranges::any_of(fresh_.elements(), [&](const Unlock& entry) {
        return entry.unlockKind == kind && entry.unlockValue == value;
    });
}

void GameManualSingleHeroInfoLayer::onResponseHeroTalentsBtnClickedEnd() {
    report(static_cast<int>(PlayerOperation::HeroTalentsTab));
    shownTab_ = Tab::Talents;
    Ref<Node>& panel = panels_[static_cast<int>(Tab::Talents)];
    // The panel is built on the first visit and kept in panels_. Building it also picks the first
    // talent as selectedTalent_, so this has to come before the test of the selection below.
    if (!panel) {
        panel = buildTalentsPanel();
    }
    showPanel(panel);
    // A talent is offered only for a hero that is owned. For any other hero the box shows the
    // purchase of the hero itself, and an owned hero without talents gets an empty box.
    if (getCurrentSelectedHeroCardInfo()->getHeroBoughtStatus() && selectedTalent_) {
        showCurrentHeroTalentsBuyStatusSchematicView(selectedTalent_->next());
    } else {
        clearInfoBox(!getCurrentSelectedHeroCardInfo()->getHeroBoughtStatus());
        if (!getCurrentSelectedHeroCardInfo()->getHeroBoughtStatus()) {
            showCurrentHeroBuyStatusSchematicView();
        }
    }
}

Node* GameManualSingleHeroInfoLayer::buildTalentsPanel() {
    // Every rage skill gets a node of its own, while each other kind gets a single node made from
    // its first entry, or none if the hero has no entries of it. Enhancements get no node here,
    // because they are the second step of their skill's node.
    std::vector<Unlock> firsts;
    for (const Unlock& entry : unlocksOfKind(heroId_, HERO_LEVEL_UNLOCK_RAGE_SKILL)) {
        firsts.push_back(entry);
    }
    for (const auto kind : {HERO_LEVEL_UNLOCK_RAGE_VALUE, HERO_LEVEL_UNLOCK_MAX_HP,
                            HERO_LEVEL_UNLOCK_PORTRAIT, HERO_LEVEL_UNLOCK_BASE_ABILITY}) {
        const ArrayList<Unlock> entries = unlocksOfKind(heroId_, kind);
        if (!entries.empty()) {
            firsts.push_back(entries[0]);
        }
    }
    Node* row = Node::create();
    float x = 12;
    for (const Unlock& first : firsts) {
        auto* node = HeroTalentNode::create(first, kControlPriority);
        node->setScaleFactor(1);
        node->setMarkCurrentSpriteWhetherNeedDisplayTipInfoFlag(true);
        node->setHoldForTip({this, &GameManualSingleHeroInfoLayer::onTalentPressed},
                            {this, &GameManualSingleHeroInfoLayer::onTalentReleased});
        // x is the left edge of the next node, while nodes are placed by their centre. With a
        // width of 100 the first node is centred at 12 + 50 = 62 and the next one starts at 12 +
        // 100 + 14 = 126.
        const float width = node->getWidth();
        addNode(row, node, {x + width / 2, 132}, {.tag = HeroTalentNode::kTag});
        x += width + 14;
        talentNodes_.emplace_back(node);
        // The selection is set before the node is drawn, since the drawing adds the frame only to
        // the node that is selected at that moment.
        if (!selectedTalent_) {
            selectedTalent_ = node;
        }
        showSpecifiedHeroTalentsNodeDetailInfo(node, entriesForNode(first));
        // The mark is added after the drawing, which starts by emptying the node. A later redraw
        // finds the mark by its tag and carries it over.
        if (judgeCurrentWhetherUnlockHeroNewAbilityInfo(first.unlockKind, first.unlockValue)) {
            addSprite(node, "ui_icon_push_exclamation.png",
                      {node->getWidth() * 0.18F, node->getHeight() * 0.75F},
                      {.z = kSelectionZ, .tag = kMarkTag});
        }
    }
    auto* view = ExtScrollView::create(Size{876, 200}, row, kControlPriority);
    view->setDirection(ScrollDirection::Horizontal);
    // The content is never narrower than the view: a row ending at 500 still gets 876, and one
    // ending at 1000 gets 1000 and can be scrolled. The 438 below is half of the view's width and
    // centres it.
    view->setContentSize({std::max(x, 876.0F), 200});
    view->setPosition({winWidth() / 2 - 438, 76});
    return view;
}

// Draws a node from the hero's records and stores in it the next entry to buy and the progress. It
// empties the node first, so it can be called again on a node that is already drawn. Each case
// only has to work out how many steps are done and, for rage skills, which entries are the steps;
// the code after the switch does the rest for all kinds.
void GameManualSingleHeroInfoLayer::showSpecifiedHeroTalentsNodeDetailInfo(
    HeroTalentNode* node, const ArrayList<Unlock>& entries) {
    if (node == nullptr || entries.empty()) {
        return;
    }
    Node* mark = node->getChildByTag(kMarkTag);
    // This reference keeps the mark alive while removeAllChildren() drops it from the node, so
    // that it can be added back.
    Ref<Node> keptMark = mark;
    node->removeAllChildren();
    if (keptMark) {
        node->addChild(keptMark.get(), kSelectionZ, kMarkTag);
    }
    if (node == selectedTalent_.get()) {
        addSprite(node, "ui_bg_manual_heroes_talents_02.png", node->getContentCenter(),
                  {.z = kSelectionZ, .tag = kSelectionTag});
    }
    const HeroCardInfo* hero = getCurrentSelectedHeroCardInfo();
    const HeroTalents talents = HeroTalents::unpack(hero->getCurrentHeroBasePropertyInfo());
    const Point middle = node->getContentCenter() + Point{0, 14};
    const Unlock& first = entries[0];
    std::vector<Unlock> shown(entries.begin(), entries.end());
    int done = 0;
    switch (first.unlockKind) {
    case HERO_LEVEL_UNLOCK_MAX_HP:
    case HERO_LEVEL_UNLOCK_RAGE_VALUE: {
        const bool hp = first.unlockKind == HERO_LEVEL_UNLOCK_MAX_HP;
        done = hp ? talents.hpSteps : talents.rageSteps;
        // Once all steps are bought the count is one past the last index, so it is clamped: with 3
        // entries and 3 steps done, the label shows the value of entry 2, the last.
        const Unlock& step = shown[std::min<std::size_t>(done, shown.size() - 1)];
        fitInto(addSprite(node,
                          hp ? "ui_icon_manual_heroes_lvup_02hp.png"
                             : "ui_icon_manual_heroes_lvup_01rage.png",
                          middle + Point{-18, 0}),
                kPictureSide * 0.7F);
        addLabel(node, formatText("+%u", step.unlockValue), middle + Point{26, -4},
                 {.font = kFontBadge, .scale = 1.5F, .z = 1});
        break;
    }
    case HERO_LEVEL_UNLOCK_RAGE_SKILL:
    case HERO_LEVEL_UNLOCK_RAGE_SKILL_ENHANCE: {
        const auto skillId = static_cast<std::uint16_t>(first.unlockValue);
        const HeroTable& heroes = gameData().heroes();
        const bool bought = heroes.getSpecifiedHeroSepcifiedRageSkillIDWhetherBuy(heroId_, skillId);
        const bool enhanced =
            heroes.getSpecifiedHeroSepcifiedRageSkillIDWhetheEnhance(heroId_, skillId);
        const auto enhancements = unlocksOfKind(heroId_, HERO_LEVEL_UNLOCK_RAGE_SKILL_ENHANCE);
        // A skill's unlock and its enhancement are separate entries that carry the same skill id,
        // and that id pairs them.
        const auto enhancement =
            std::ranges::find(enhancements.elements(), first.unlockValue, &Unlock::unlockValue);
        // The entries passed in are replaced by exactly two, the unlock and the enhancement. The
        // second slot repeats the first while the skill is not bought, or when the table has no
        // enhancement for it.
        shown.clear();
        if (first.unlockKind == HERO_LEVEL_UNLOCK_RAGE_SKILL) {
            shown.push_back(first);
        } else {
            const auto unlocks = unlocksOfKind(heroId_, HERO_LEVEL_UNLOCK_RAGE_SKILL);
            const auto unlock =
                std::ranges::find(unlocks.elements(), first.unlockValue, &Unlock::unlockValue);
            shown.push_back(unlock != unlocks.elements().end() ? *unlock : first);
        }
        shown.push_back(bought && enhancement != enhancements.elements().end() ? *enhancement
                                                                               : shown.front());
        if (first.unlockKind == HERO_LEVEL_UNLOCK_RAGE_SKILL) {
            // Progress counts both purchases: 0 of 2 before the skill is bought, 1 of 2 with the
            // plain skill and 2 of 2 with the enhanced one.
            done = !bought ? 0 : (enhanced ? 2 : 1);
        } else {
            done = bought ? 2 : 0;
        }
        const GameRageSkillInfo* skill =
            gameData().cards().getSingleGameRageSkillInfoByGameRageSkillID(skillId);
        if (skill != nullptr) {
            // The enhanced picture appears only when both steps are done; at 1 of 2 the plain
            // picture stays. A skill without a record gets no picture, but its progress is still
            // stored below.
            const bool complete = done >= static_cast<int>(shown.size());
            fitInto(addSprite(node,
                              complete ? skill->getRageSkillEnhancedImageName()
                                       : skill->getRageSkillNotEnhancedImageName(),
                              middle, {.tag = HeroTalentNode::kPictureTag}),
                    kPictureSide);
        }
        break;
    }
    case HERO_LEVEL_UNLOCK_PORTRAIT: {
        done = talents.portrait ? 1 : 0;
        const PortraitInfo* portrait =
            gameData().portraits().getSinglePortraitInfoObject(static_cast<int>(first.unlockValue));
        if (portrait != nullptr) {
            fitInto(addSprite(node, portrait->getImagePath(), middle), kPictureSide);
        }
        break;
    }
    case HERO_LEVEL_UNLOCK_BASE_ABILITY:
        done = talents.specialFrame ? 1 : 0;
        fitInto(addSprite(node, "ui_icon_goldbase_small.png", middle), kPictureSide * 0.8F);
        break;
    default:
        // For any other kind the node stays emptied, and its stored entry and progress are left as
        // they were.
        return;
    }
    const int count = static_cast<int>(shown.size());
    // The clamp keeps next() on a real entry after the last purchase: with 2 steps done out of 2
    // the index is 1, not 2. The info box relies on this to say that the talent is owned.
    node->setNext(shown[std::min(done, count - 1)]);
    node->setProgress(done, count);
    // The progress mark.
    const bool single = count == 1;
    const Point barAt{node->getWidth() / 2, 22};
    addSprite(
        node,
        single ? "ui_bg_manual_heroes_talents_04a.png" : "ui_bg_manual_heroes_talents_03a.png",
        barAt);
    auto* bar = ProgressTimer::createBar(single ? "ui_bg_manual_heroes_talents_04b.png"
                                                : "ui_bg_manual_heroes_talents_03c.png");
    node->addChildAt(bar, barAt);
    // The bar fills to a percentage in half a second: 1 of 2 steps gives 50. The casts to float
    // matter, since dividing the integers would give 0 for every unfinished talent.
    bar->runAction(progressTo(0.5F, 100.0F * static_cast<float>(done) / static_cast<float>(count)));
    // The highlight means that the next step is open to buy: steps are left, the hero has reached
    // the entry's level and the hero is owned. The price is not compared with the player's balance
    // here.
    if (done < count && hero->getCurrentHeroPracticeLevel() >= node->next().level &&
        hero->getHeroBoughtStatus()) {
        addSprite(node, "ui_bg_manual_heroes_talents_06.png", node->getContentCenter(), {.z = -1});
        addSprite(node, "ui_bg_manual_heroes_talents_05.png", node->getContentCenter(), {.z = 1});
    }
    if (done >= count) {
        addLabel(node, "MAX", node->getContentCenter() - Point{0, 42},
                 {.font = kFontAmount, .scale = 0.85F, .color = kCompleteColor, .z = 2});
    }
}

// Makes a node the selected one and shows its offer. Both a press on a node and the buy button
// come through here, so it must cope with null and with the node that is selected already.
void GameManualSingleHeroInfoLayer::handleHeroTalentsNodeCLickedEvent(HeroTalentNode* node) {
    if (node == nullptr) {
        return;
    }
    // Touching the node counts as having seen the news, even when the hero is not owned, which is
    // why this comes before the test of ownership.
    if (Node* mark = node->getChildByTag(kMarkTag)) {
        mark->removeFromParent();
        const Unlock& first = node->first();
        if (first.unlockKind == HERO_LEVEL_UNLOCK_RAGE_SKILL) {
            // A rage skill is dropped by its own value, since other skills may still be new. For
            // the other kinds one node stands for the whole kind, so no value is given.
            dropNewUnlock(first.unlockKind, first.unlockValue, Tab::Talents);
        } else {
            dropNewUnlock(first.unlockKind, std::nullopt, Tab::Talents);
        }
    }
    if (!getCurrentSelectedHeroCardInfo()->getHeroBoughtStatus()) {
        return;
    }
    // If the pressed node is the selection already, its frame is taken off here and put back
    // below, so it ends up with exactly one.
    if (HeroTalentNode* old = selectedTalent_.get()) {
        if (Node* frame = old->getChildByTag(kSelectionTag)) {
            frame->removeFromParent();
        }
    }
    selectedTalent_ = node;
    if (node->getChildByTag(kSelectionTag) == nullptr) {
        addSprite(node, "ui_bg_manual_heroes_talents_02.png", node->getContentCenter(),
                  {.z = kSelectionZ, .tag = kSelectionTag});
    }
    showCurrentHeroTalentsBuyStatusSchematicView(node->next());
}

// The press half of holding a talent: it selects the node and puts up a tip, which
// onTalentReleased() takes down. This works for a hero that is not owned too, where only the tip
// appears.
void GameManualSingleHeroInfoLayer::onTalentPressed(Node* pressed) {
    auto* node = dynamic_cast<HeroTalentNode*>(pressed);
    if (node == nullptr) {
        return;
    }
    handleHeroTalentsNodeCLickedEvent(node);
    // A tip still on the page goes first, since talentTip_ can keep track of just one.
    removeAndForget(talentTip_);
    const HeroCardInfo* hero = getCurrentSelectedHeroCardInfo();
    const Unlock& first = node->first();
    GameUiTip* tip = nullptr;
    if (first.unlockKind == HERO_LEVEL_UNLOCK_RAGE_SKILL ||
        first.unlockKind == HERO_LEVEL_UNLOCK_RAGE_SKILL_ENHANCE) {
        tip = GameUiTip::createPokedexRageSkillTip(heroId_, hero->getCurrentHeroPracticeLevel(),
                                                   static_cast<std::uint16_t>(first.unlockValue),
                                                   GameUiTip::kBothForms);
    } else {
        GameUiTip::Rows rows;
        // The same step number goes into the title and the text. The rows below use fixed steps,
        // so the tip describes the talent as a whole and does not change with what has been
        // bought.
        const auto row = [](std::size_t title, std::size_t text, int step) {
            return ShowTipInfo(formatText(manualTextAt(title), step),
                               formatText(manualTextAt(text), step));
        };
        switch (first.unlockKind) {
        case HERO_LEVEL_UNLOCK_MAX_HP:
            rows.push_back(row(kHpTipTitle, kHpTipText, 1));
            break;
        case HERO_LEVEL_UNLOCK_RAGE_VALUE:
            rows.push_back(row(kRageTipTitle, kRageTipText, 1));
            rows.push_back(row(kRageTipTitle, kRageTipText, 2));
            break;
        case HERO_LEVEL_UNLOCK_PORTRAIT:
            rows.emplace_back("", formatText(manualTextAt(kPortraitTip), 1));
            break;
        default:
            rows.emplace_back("", formatText(manualTextAt(kFrameTip), 1));
            break;
        }
        tip = GameUiTip::createCustomizeTip(hero->getHeroCardName(),
                                            levelText(hero->getCurrentHeroPracticeLevel()),
                                            std::move(rows));
    }
    if (tip != nullptr) {
        tip->allowLayout(engine::LayoutLicence::Overlap,
                         "a talent's tip stands over the page while the talent is held");
        tip->setPosition({0, 120});
        // The tip is remembered so that the release, or the next press, can remove it.
        talentTip_ = addChildAt(tip, tip->getPosition(), 255);
    }
}

void GameManualSingleHeroInfoLayer::onTalentReleased(Node* /*node*/) {
    removeAndForget(talentTip_);
    removeAndForget(cardTip_);
}

// Fills the info box for one entry, normally the next() of the selected node: either a line saying
// that the talent is complete or owned, or a price button with a text.
void GameManualSingleHeroInfoLayer::showCurrentHeroTalentsBuyStatusSchematicView(
    const Unlock& entry) {
    clearInfoBox(true);
    const HeroCardInfo* hero = getCurrentSelectedHeroCardInfo();
    const HeroTalents talents = HeroTalents::unpack(hero->getCurrentHeroBasePropertyInfo());
    const std::string name = talentName(entry);
    // Reaching the entry's level is enough. A hero at level 4 facing an entry of level 5 gets the
    // locked text, which names level 5, and the price button is told that the entry is not open;
    // at level 5 both change.
    const bool open = hero->getCurrentHeroPracticeLevel() >= entry.level;
    const NodeCallback buy{this, [this] { onResponseHeroTalentsBuyBtnClickedEnd(); }};
    const auto offer = [&](std::size_t locked, std::size_t buyable) {
        addPriceButton(infoBox_.get(), entry.priceType, entry.priceValue, open, buy, 95);
        addInfoText(open ? formatText(manualTextAt(buyable), name)
                         : formatText(manualTextAt(locked), name, entry.level),
                    185);
    };
    const HeroTable& heroes = gameData().heroes();
    const auto skillId = static_cast<std::uint16_t>(entry.unlockValue);
    switch (entry.unlockKind) {
    case HERO_LEVEL_UNLOCK_MAX_HP:
    case HERO_LEVEL_UNLOCK_RAGE_VALUE: {
        const int bought =
            entry.unlockKind == HERO_LEVEL_UNLOCK_MAX_HP ? talents.hpSteps : talents.rageSteps;
        // A finished ladder still passes its last entry here, so the entry alone cannot tell that
        // nothing is left. The count of bought steps does: 3 bought out of 3 entries is complete.
        if (bought >= static_cast<int>(unlocksOfKind(heroId_, entry.unlockKind).size())) {
            addInfoText(formatText(manualTextAt(kStepComplete), name), 20);
        } else {
            offer(kStepLocked, kStepBuy);
        }
        break;
    }
    case HERO_LEVEL_UNLOCK_RAGE_SKILL:
        offer(kTalentLocked, kTalentBuy);
        break;
    case HERO_LEVEL_UNLOCK_RAGE_SKILL_ENHANCE:
        // The node moves on to the enhancement once the skill is bought and stays there after the
        // enhancement is bought too, so ownership has to be checked here.
        if (heroes.getSpecifiedHeroSepcifiedRageSkillIDWhetheEnhance(heroId_, skillId)) {
            addInfoText(formatText(manualTextAt(kTalentOwned), name), 20);
        } else {
            offer(kTalentLocked, kTalentBuy);
        }
        break;
    case HERO_LEVEL_UNLOCK_PORTRAIT:
    case HERO_LEVEL_UNLOCK_BASE_ABILITY: {
        const bool has = entry.unlockKind == HERO_LEVEL_UNLOCK_PORTRAIT ? talents.portrait
                                                                        : talents.specialFrame;
        if (has) {
            addInfoText(formatText(manualTextAt(kTalentOwned), name), 20);
        } else {
            offer(kTalentLocked, kTalentBuy);
        }
        break;
    }
    default:
        break;
    }
}

// Selecting the node again clears its mark and refreshes the offer before the purchase is asked
// for. The purchase itself is left to the owner's callback, which receives this page; without a
// callback nothing is bought.
void GameManualSingleHeroInfoLayer::onResponseHeroTalentsBuyBtnClickedEnd() {
    handleHeroTalentsNodeCLickedEvent(selectedTalent_.get());
    if (callbacks_.buyTalent) {
        callbacks_.buyTalent(this);
    }
}

void GameManualSingleHeroInfoLayer::showAnimationSingleHeroTalentsInfoBuySucceed() {
    HeroTalentNode* node = selectedTalent_.get();
    if (node == nullptr) {
        return;
    }
    // The node's position is relative to the scrolling row, so the row converts it to world space;
    // otherwise the effect would ignore how far the row has been scrolled.
    playArmatureOnce(this, "heroesleveup_buyability",
                     node->getParent()->convertToWorldSpace(node->getPosition()), 255);
}

} // namespace grumbleton
