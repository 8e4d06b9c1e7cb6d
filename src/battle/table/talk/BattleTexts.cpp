/*
 * Builds a coloured label from a text key and its keywords and puts it on the battle table as a
 * prompt, an event line, a banner or a history entry. The public calls for each form meet in
 * showMessage, which makes the label and hands it to the function that places it. Prompt and event
 * lines share the same strip of the table, so showing either one checks the rows of the lines
 * against the prompt's height. The prompt is held weakly, while the lines and banners are held in
 * lists ordered from oldest to newest, which have to change together with the nodes on the table.
 */
#include "battle/table/talk/BattleTexts.h"

#include <algorithm>
#include <limits>

#include "battle/panels/AllHeroLayer.h"
#include "battle/panels/HeroLayer.h"
#include "battle/table/input/AnswerButtons.h"
#include "battle/table/input/HandInput.h"
#include "battle/table/show/TableEffects.h"
#include "battle/table/show/TableTutorial.h"
#include "battle/table/talk/BattleChat.h"
#include "battle/table/talk/HistoryPanel.h"
#include "foundation/Build.h"

namespace grumbleton {
namespace {

/// A longer prompt gets smaller letters, so that it stays clear of the event lines.
constexpr float kTallestTip = 76;
// Divides the prompt's height to give the backing's vertical scale: a prompt 34 high scales it by
// 2.
constexpr float kTipBackingUnit = 17;
constexpr const char* kTipCoverTimer = "prompt cover";

/// In a narrow window, and in a duel whose columns of heroes push the buttons inwards, the
/// buttons at either side set the limit.
float widestTip(float clearHalfWidth) {
    // The first two limits cross at a window about 1309 wide. At 1400 they give 609 and 624, so
    // the first holds; at 960 they give 417.6 and 360, so the second does. The third then applies
    // if the buttons leave less room than that.
    return std::min({0.435F * winWidth(), 0.6F * winWidth() - 216, 2 * clearHalfWidth});
}

/// The prompt of a skill, and the card kinds that it names as card1, card2 and so on.
struct SkillTip {
    SkillIDS skill;
    const char* key;
    std::vector<CARDDETAILTYPE> cards = {};
};

// Gives null for a skill without a prompt. The pointer leads into the static table, so it stays
// valid after the call.
const SkillTip* findSkillTip(SkillIDS skill) {
    static const std::vector<SkillTip> kTips{
        {SkillReaper, "TM_SkillShieldOfAiur", {RELEASETHEHOUNDS}},
        {SkillLordofTerror, "TM_SkillLordofTerror"},
        {SkillLightningEnchanted, "TM_LIGHTNINGENCHANTED"},
        {SkillRegeneration, "TM_REGENERATION"},
        {SkillKingsportStyle, "TM_KINGSPORTSTYLE"},
        {SkillGeneConnection, "TM_GENECONNECTION"},
        {SkillRPGGeneConnectionSingle, "TM_GENECONNECTION"},
        {SkillInspire, "TM_INSPIRE"},
        {SkillReckless, "TM_RECKLESS", {BASH}},
        {SkillNewSpaceCowboy, "TM_SPACECOWBOY", {BASH, DODGE, DODGE, BASH}},
        {SkillNewSpaceCowboySP, "TM_SPACECOWBOY", {BASH, DODGE, DODGE, BASH}},
        {SkillNewEthereal, "TM_ETHEREAL", {DODGE}},
        {SkillQueenOfTheSwarm, "TM_QUEENOFTHESWARM", {RELEASETHEHOUNDS}},
        {SkillQueenOfTheSwarmOnce, "TM_QUEENOFTHESWARM", {RELEASETHEHOUNDS}},
        {SkillTactician, "TM_TACTICIAN"},
        {SkillAwaken, "TM_AWAKEN", {BEER}},
        {SkillGreedIsGood, "TM_GREEDISGOOD", {RUMMAGING}},
        {SkillTheElder, "TM_THEELDER"},
        {SkillSeaforiumCharge, "TM_SEAFORIUMCHARGE", {SPLASHASHTRAY}},
        {SkillRampager, "TM_RAMPAGER", {RAMPAGE}},
        {SkillAlcoholism, "TM_ALCOHOLISM", {LAXATIVE}},
        {SkillShortTemper, "TM_SHORTTEMPER", {BASH}},
        {SkillWeaponThrow, "TM_WEAPONTHROW"},
        {SkillEquipmentPocket, "TM_EQUIPMENTPOCKET"},
        {SkillTimeWarp, "TM_TIMEWARP"},
        {SkillCarrotAndStick, "TM_CARROTANDSTICK", {DODGE, STIMPACK}},
        {SkillGasAttack, "TM_GASATTACK"},
        {SkillEarthshaker, "TM_SkillEarthshaker", {RAMPAGE}},
    };
    const auto found = std::ranges::find(kTips, skill, &SkillTip::skill);
    return found != kTips.end() ? &*found : nullptr;
}

// Fills the placeholders of one tip. The place in the card list gives the number in the keyword:
// for SkillCarrotAndStick, card1 is DODGE and card2 is STIMPACK. A skill not named in the branches
// below gets no number keywords.
Keywords keywordsOf(const SkillTip& tip, int rage) {
    Keywords keywords{{"ability1", getColorStringForAbility(tip.skill)}};
    for (std::size_t index = 0; index < tip.cards.size(); ++index) {
        keywords["card" + std::to_string(index + 1)] = getColorStringForCard(tip.cards[index]);
    }
    const auto setNumbers = [&keywords](int first, int second) {
        keywords["number1"] = getColorStringForNumber(first);
        keywords["number2"] = getColorStringForNumber(second);
    };
    if (tip.skill == SkillRegeneration) {
        // With a rage of 3 the two numbers are 3 and 2.
        setNumbers(rage, rage - 1);
    } else if (tip.skill == SkillTactician) {
        // With a rage of 2 both numbers are 3.
        setNumbers(rage + 1, rage + 1);
    } else if (tip.skill == SkillGeneConnection) {
        // This skill and SkillRPGGeneConnectionSingle share one text, and only these numbers tell
        // their prompts apart.
        setNumbers(2, 2);
    } else if (tip.skill == SkillRPGGeneConnectionSingle) {
        setNumbers(1, 1);
    }
    return keywords;
}

// A key that matches none of the three names is shown as Dying, so a new sort of banner needs its
// own case here.
ProcessMessage::Kind bannerKind(std::string_view key) {
    if (key == "PM_SB__USE_AOE") {
        return ProcessMessage::Kind::AreaCard;
    }
    if (key == "PM_SB__USE_AOE_ABILITY") {
        return ProcessMessage::Kind::AreaSkill;
    }
    return key == "PM_SB__DOING" ? ProcessMessage::Kind::Doing : ProcessMessage::Kind::Dying;
}

} // namespace

void BattleTexts::showMessage(MessageType type, std::string_view key, const Keywords& keywords) {
    auto* label = ColorLabelBMFont::create(getStringAsTypeAndKeyWord(key, keywords), kFontCaption);
    switch (type) {
    case MessageType::Tip:
        showTip(label);
        break;
    case MessageType::Event:
    case MessageType::ConstantEvent:
        showEvent(type, label);
        break;
    case MessageType::Process:
        showBanner(key, label);
        break;
    case MessageType::History:
        // Without a history layer the entry is dropped, not kept for later.
        if (CardPlayHistoryLayer* history = chat().getPlayHistoryLayer()) {
            history->addHistoryLog(label);
        }
        break;
    }
}

// The prompt

void BattleTexts::tipMsg(std::string_view key, const Keywords& keywords) {
    // The arguments may be the last tip's own.
    lastTip_ = MsgData{std::string(key), keywords};
    // Cleared here so that a prompt shown directly also cancels one that was still waiting for its
    // phase label.
    tipPending_ = false;
    del_TipMsg();
    if (!lastTip_.key.empty()) {
        // Reads lastTip_ and not the parameters: when processAnimationOver passes lastTip_'s own
        // members, the assignment above has already replaced the string that `key` looked into.
        showMessage(MessageType::Tip, lastTip_.key, lastTip_.keywords);
    }
}

// Leaves the prompt now on the table alone until the pending one is shown. There is one slot, so a
// second pending tip replaces the first.
void BattleTexts::setPendingTip(MsgData tip) {
    lastTip_ = std::move(tip);
    tipPending_ = true;
}

void BattleTexts::processAnimationOver() {
    if (tipPending_) {
        tipMsg(lastTip_.key, lastTip_.keywords);
    }
}

void BattleTexts::showTip(ColorLabelBMFont* label) {
    // Needed when showMessage is called directly with a Tip; otherwise the old box would stay on
    // the table once tipBox_ points to the new one.
    del_TipMsg();
    label->setAlignment(TextAlignment::Center);
    label->setLineBreakWithoutSpace(true);
    // Ink on the prompt's parchment; the names keep their colours inside the letters' outline.
    label->setColor(kInkColor);
    label->setAnchorPoint({0.5F, 0});
    label->setScale(1.8F);
    label->shrinkToFit(Size{widestTip(buttons().clearHalfWidth()), kTallestTip});
    tipBox_ = layer().addChild(TipMessage::create(label), table_z::kMessages);
    // Taken after the label has been shrunk, since the backing and the rows of the event lines are
    // worked out from this height.
    tipBox_->setheight(label->getDrawnSize().height);

    fitBackingToTip();
    keepEventsAboveTip();
    layer().schedule(kTipCoverTimer, {this, &BattleTexts::standAsideForDrags});
    // Checked at once as well, so that a prompt arriving in the middle of a drag need not wait for
    // the timer.
    standAsideForDrags();
}

void BattleTexts::standAsideForDrags() {
    // The reference is weak, so the box may have left the table by another way; the timer then
    // ends itself.
    if (!tipBox_) {
        layer().unschedule(kTipCoverTimer);
        return;
    }
    const bool covered =
        tutorial().isGuidingDrag() || handInput().isDraggingOver(tipBox_->textBox());
    // Equal values mean that the box is in the wrong state: visible while covered, or hidden while
    // clear. Otherwise nothing is touched.
    if (tipBox_->isVisible() == covered) {
        tipBox_->setVisible(!covered);
        fitBackingToTip();
    }
}

// Looks the backing up by its tag on each call, and does nothing while the local panel has none.
void BattleTexts::fitBackingToTip() {
    if (Node* backing =
            localPanel().getProgressLayer()->getChildByTag(HeroLayer::kTextBackingTag)) {
        const bool shown = tipBox_ && tipBox_->isVisible();
        backing->setScaleY(shown ? tipHeight() / kTipBackingUnit : 0);
    }
}

void BattleTexts::del_TipMsg() {
    // The box has to be forgotten before the backing is fitted, or the backing would keep the old
    // height. Event lines that were raised for the prompt stay on their rows.
    removeAndForget(tipBox_);
    layer().unschedule(kTipCoverTimer);
    fitBackingToTip();
}

Node* BattleTexts::tipBox() const {
    return tipBox_;
}

// A prompt that stands aside still reports its height, which is why fitBackingToTip tests its
// visibility separately.
float BattleTexts::tipHeight() const {
    return tipBox_ ? tipBox_->getheight() : 0;
}

// Rage is read at the moment of the call, so the numbers don't follow later changes. A skill
// without a tip leaves the current prompt in place.
void BattleTexts::onSkMsg(SkillIDS skill) {
    if (const SkillTip* tip = findSkillTip(skill)) {
        tipMsg(tip->key, keywordsOf(*tip, localPanel().getCurrentRage()));
    }
}

// Event lines

void BattleTexts::evtMsg(std::string_view key, const Keywords& keywords) {
    showMessage(MessageType::Event, key, keywords);
}

void BattleTexts::constEvtMsg(std::string_view key, const Keywords& keywords) {
    evtMsg(key, keywords);
}

void BattleTexts::showEvent(MessageType type, ColorLabelBMFont* label) {
    const bool isConstant = type == MessageType::ConstantEvent;
    // Ink on the line's parchment; the names keep their colours inside the letters' outline.
    label->setColor(kInkColor);
    EventMessage* box = EventMessage::create(label, isConstant);
    // An expired line has to leave events_ too, because the list's own reference would keep it
    // alive and in the row calculations.
    box->setOnExpired({this, &BattleTexts::removeExpireMessage});
    if (isConstant) {
        delConstEvtMsg();
        constantEvent_ = box;
    }
    // Raises the older lines before the new one joins the list, so that the new one keeps its
    // starting row.
    updateEventMessage();
    events_.emplace_back(layer().addChild(box, table_z::kMessages));
    // The row that the line will end on, which may differ from where it stands while it slides.
    // Its width has to suit that row.
    const float row = keepEventsAboveTip();
    box->fitWithin(widestEventLine(row, box->step()));
}

void BattleTexts::lowerNewestEventBelow(float top) {
    if (events_.empty()) {
        return;
    }
    constexpr float kGap = 4;
    EventMessage& box = *events_.back();
    // The position is the middle of the line, hence half a step. With `top` at 200 and a step of
    // 40 the row is 176: a line at 190 moves there, one at 170 stays.
    const float row = top - kGap - box.step() / 2;
    if (row < box.getPositionY()) {
        box.setPositionY(row);
        box.fitWithin(widestEventLine(row, box.step()));
    }
}

// Gives the full width around the middle of the window, or infinity if no visible badge limits it.
// With a row of 300 and a step of 40, badges between 280 and 400 count.
float BattleTexts::widestEventLine(float row, float step) const {
    // The rows that a line stands on while it shows: its own, and those that two newer lines
    // raise it to. Hit-point badges beside them, as the side seats' are, bound its parchment.
    constexpr float kRowsRisen = 2;
    constexpr float kBadgeGap = 6;
    const float bottom = row - step / 2;
    const float top = row + step * (kRowsRisen + 0.5F);
    const float middle = winWidth() / 2;
    float half = std::numeric_limits<float>::infinity();
    for (HeroLayer* panel : panels()) {
        const Node* badge = panel->getHealthPointInstance();
        if (badge == nullptr || !badge->isVisible()) {
            continue;
        }
        const Rect world = badge->getWorldBoundingBox();
        // Badges belong to their panels, so their corners are brought into the table's coordinates
        // before they are compared with the row.
        const Point low = layer().convertToNodeSpace(world.origin);
        const Point high = layer().convertToNodeSpace({world.maxX(), world.maxY()});
        if (high.y < bottom || low.y > top) {
            continue;
        }
        if (low.x > middle) {
            // With the middle at 640, a badge starting at 900 leaves 254 on its side, so 508 in
            // all. A badge that spans the middle sets no limit.
            half = std::min(half, low.x - middle - kBadgeGap);
        } else if (high.x < middle) {
            half = std::min(half, middle - high.x - kBadgeGap);
        }
    }
    return 2 * std::max(half, 0.0F);
}

void BattleTexts::updateEventMessage() {
    for (const Ref<EventMessage>& box : events_) {
        box->moveUp();
    }
}

// Only ever raises lines. The result is the newest line's target row, or 0 without lines.
float BattleTexts::keepEventsAboveTip() {
    if (events_.empty()) {
        return 0;
    }
    if (!tipBox_) {
        return events_.back()->getPositionY();
    }
    // The lines stand on the prompt rather than on its text.
    constexpr float kGap = 6;
    const float step = events_.back()->step();
    // A prompt at 100 that is 50 high, with a step of 40, gives 100 + 50 + 6 + 20 = 176 as the
    // lowest row.
    const float lowest = tipBox_->getPositionY() + tipHeight() + kGap + step / 2;
    const float base = std::max(events_.back()->getPositionY(), lowest);
    if (base == events_.back()->getPositionY()) {
        return base;
    }
    float y = base;
    // Runs from the newest line to the oldest, so with a base of 176 and a step of 40 the older
    // ones go to 216, 256 and so on.
    for (auto box = events_.rbegin(); box != events_.rend(); ++box, y += step) {
        (*box)->slideTo({(*box)->getPositionX(), y});
    }
    return base;
}

// The list's reference keeps the box alive while it leaves its parent. Erasing may destroy it, so
// that comes last.
void BattleTexts::removeExpireMessage(Node* box) {
    box->removeFromParent();
    std::erase_if(events_, [box](const Ref<EventMessage>& event) { return event.get() == box; });
}

void BattleTexts::delConstEvtMsg() {
    if (Node* box = constantEvent_) {
        constantEvent_.reset();
        removeExpireMessage(box);
    }
}

// Banners

void BattleTexts::PcsMsg(std::string_view key, const Keywords& keywords) {
    showMessage(MessageType::Process, key, keywords);
}

// Banners stack: the newest hides the one before it, which delPcsMsg brings back when the newest
// ends.
void BattleTexts::showBanner(std::string_view key, ColorLabelBMFont* label) {
    if (!banners_.empty()) {
        banners_.back()->setVisible(false);
    }
    ProcessMessage* banner = layer().addChild(ProcessMessage::create(label), table_z::kPopup);
    banner->setKind(bannerKind(key));
    banner->runAction(interfaceAnim());
    banners_.emplace_back(banner);
}

void BattleTexts::delPcsMsg(PhaseEndTypeOnPlaying ended) {
    if (!banners_.empty()) {
        banners_.back()->removeFromParent();
        banners_.pop_back();
    }
    if (!banners_.empty()) {
        banners_.back()->setVisible(true);
    }
    // Turns off the outer glow of every seat except the one whose turn it is, even when there was
    // no banner to end.
    for (HeroLayer* panel : seatLayer().getHeros()) {
        if (panel->getSeat() != state().turnSeat) {
            panel->setOutLumia(ColorType::Off);
        }
    }
    // Depends on the order of PhaseEndTypeOnPlaying: each value up to and including PhaseEndRob
    // clears the area effect.
    if (ended <= PhaseEndRob) {
        effects().removeAoeCardEffect();
    }
}

// The history

void BattleTexts::record(std::string_view key, const Keywords& keywords) {
    showMessage(MessageType::History, key, keywords);
}

void BattleTexts::heroResult(int seat, bool won) {
    record(won ? "RL_HERO_WIN" : "RL_HERO_LOSE", {{"player1", coloredHero(seat)}});
}

std::string BattleTexts::heroNameBySeat(int seat) const {
    const HeroLayer* panel = heroBySeat(seat);
    return panel != nullptr ? heroNameById(panel->getHeroID()) : std::string();
}

// A seat without a panel asks for hero 0 and still gives a coloured string, unlike heroNameBySeat,
// which gives the empty text.
std::string BattleTexts::coloredHero(int seat) const {
    const HeroLayer* panel = heroBySeat(seat);
    return getColorStringForPlayer(panel != nullptr ? panel->getHeroID() : 0);
}

} // namespace grumbleton
