/*
 * Turns the seat panels into plain SeatView values, has the scan functions judge them, and paints
 * the verdicts back onto the table. A card or a special target type picks the scan, and offer then
 * highlights a seat or hangs a prohibit icon on it. Each offer first clears what the last one
 * left, so marks of two scans never mix. Verdicts are matched to panels by index alone, which
 * makes the order of getHeros part of the contract.
 */
#include "battle/table/input/SeatTargeting.h"

#include "battle/SkillTraits.h"
#include "battle/panels/AllHeroLayer.h"
#include "battle/panels/HeroLayer.h"
#include "battle/panels/SelectItem.h"
#include "battle/table/input/AnswerState.h"
#include "battle/table/show/TableTips.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "foundation/Build.h"

namespace grumbleton {
namespace {

// The language list holds two texts for each reason, and reasons count from 1: reason 1 reads
// entries 0 and 1, reason 3 reads 4 and 5. A reason of 0 would wrap round, as the index is
// unsigned.
void addDisTargetTip(DisTargetIcon& icon, TargetTip reason) {
    const TextList& tipTexts = languageText().getDisTargetTips();
    const std::size_t title = 2 * static_cast<std::size_t>(reason) - 2;
    icon.getTip().addAll({tipTexts[title], tipTexts[title + 1]});
}

// An empty slot reads as ANYCARD, so the view needs no optional for its equipment.
CARDDETAILTYPE kindIn(const HeroLayer& panel, CardSubType slot) {
    const std::optional<CardId> card = panel.equippedCard(slot);
    return card ? detailTypeById(*card) : ANYCARD;
}

} // namespace

SeatView SeatTargeting::viewOf(const HeroLayer& panel) const {
    SeatView view{.health = panel.getHealth(),
                  .maxHealth = panel.getMaxHealth(),
                  .rage = panel.getCurrentRage(),
                  .maxRage = panel.getMaxRage(),
                  .handCount = panel.getCardNumb(),
                  .weapon = kindIn(panel, CardSubTypeWeapon),
                  .armour = kindIn(panel, CardSubTypeArmour),
                  .offensiveHorse = kindIn(panel, CardSubTypeOffensiveHorse),
                  .defensiveHorse = kindIn(panel, CardSubTypeDefensiveHorse),
                  .skills = panel.getAbilityIdList(),
                  .rageSkill = panel.getRageAbility(),
                  .rageSkillEnhanced = panel.isRageSkillEnhanced(),
                  .luckyLottery = panel.getIsLuckyLottery(),
                  .russianRoulette = panel.getIsRussianRoulette()};
    // Read off the bar, so that a skill which starts the battle open counts as well.
    view.rageSkillOpen =
        view.rage >= rageCondition(view.rageSkill).threshold(view.rageSkillEnhanced);
    // Here the panel is asked about each card, whereas kindIn works from the id alone.
    for (const CardId id : panel.judgeCards()) {
        view.judgeKinds.add(panel.checkIsCardJudge(id));
    }
    return view;
}

// Takes every panel in turn without skipping one: offer uses a view's index to find its panel
// again.
SeatViews SeatTargeting::livingSeats() const {
    SeatViews seats;
    for (const HeroLayer* panel : seatLayer().getHeros()) {
        seats.push_back(viewOf(*panel));
    }
    return seats;
}

// Nothing and zero differ: nothing means that the card takes no chosen target, zero that no seat
// can be chosen. Without a scan, offer does not run, so earlier marks stay until targetCancel is
// called.
std::optional<int> SeatTargeting::cardTarget(CardId id) {
    const std::optional<TargetScan> scan =
        scanCardTargets(livingSeats(), id, answer().strengthened);
    return scan ? std::optional(offer(*scan)) : std::nullopt;
}

int SeatTargeting::specialTarget(SpecialTargetType type) {
    return offer(scanSpecialTargets(livingSeats(), type));
}

// Under auto-play the old marks still go, but the loop never starts and the count is 0. A verdict
// that is neither selectable nor prohibited leaves its seat unmarked.
int SeatTargeting::offer(const TargetScan& scan) {
    targetCancel();
    for (int place = 0; place < std::ssize(scan) && !state().autoPlay; ++place) {
        HeroLayer* const panel = seatLayer().getHeros()[place];
        if (scan[place].offer == TargetVerdict::Offer::Selectable) {
            panel->setHighLight(true, state().localRole);
            selectable_.add(panel);
        } else if (scan[place].offer == TargetVerdict::Offer::Prohibited) {
            showDisTargetIcon(*panel, scan[place].tips);
        }
    }
    return selectable_.count();
}

void SeatTargeting::showDisTargetIcon(const HeroLayer& panel,
                                      const std::vector<TargetTip>& reasons) {
    DisTargetIcon* const icon = DisTargetIcon::create("gameui_sequence_selectprohibit.png");
    for (const TargetTip reason : reasons) {
        addDisTargetTip(*icon, reason);
    }
    icon->setHoldForTip({&tips(), &TableTips::showDisTagetTip},
                        {&tips(), &TableTips::delDisTagetTip});
    layer().addChildAt(icon, panel.getPosition() - Point{0, 20}, table_z::kMessages);
    // Kept as a weak reference because the icon is a child of the layer; targetCancel takes it
    // down.
    prohibitIcons_.emplace_back(icon);
}

void SeatTargeting::targetCancel() {
    // The exchange empties the member before the loop, so a second call finds nothing to undo.
    for (HeroLayer* panel : std::exchange(selectable_, {})) {
        panel->setHighLight(false, state().localRole);
    }
    if (!prohibitIcons_.empty()) {
        // A finger may be resting on one, and its release would never arrive.
        tips().delDisTagetTip();
    }
    for (WeakRef<Node>& icon : std::exchange(prohibitIcons_, {})) {
        removeAndForget(icon);
    }
    hideNotCanPlayCard();
}

void SeatTargeting::hideNotCanPlayCard() {
    removeAndForget(noTargetBox_);
}

void SeatTargeting::showNotCanPlayCard() {
    constexpr float kWidth = 190;
    constexpr float kMargin = 14;
    hideNotCanPlayCard();
    Node* const box = layer().addChildAt(Node::create(), winCenter() + Point{-190, 65}, 300);
    box->setScale(1.25F);
    // The label comes before its panel because the panel takes its height from the drawn text. The
    // text wraps at 190 - 2 * 14 = 162, and a text 40 high gives a panel 68 high, before the box's
    // scale of 1.25.
    const ExLabelBMFont* text = addLabel(box, languageText().getNotCanPlayCard(), {},
                                         {.font = kFontBody,
                                          .scale = 0.75F,
                                          .width = kWidth - 2 * kMargin,
                                          .alignment = TextAlignment::Center,
                                          .z = 1});
    addPanel(box, "gameui_drawscard_bg.png", {kWidth, text->getDrawnSize().height + 2 * kMargin},
             {});
    noTargetBox_ = box;
}

} // namespace grumbleton
