/*
 * Lays out another seat's cards in three zones and collects the player's picks as marks. A first
 * tap focuses a card and takes back its mark if it had one; a second tap marks it. When
 * `countToPick_` marks are reached the choice is sent at once, and before that `confirmable_`
 * reports whether there is anything to confirm. Hand cards are kept in `handCards_`, while
 * equipment and delayed cards share `cards_` in that order, which is how a card's place is found
 * again.
 */
#include <algorithm>

#include "battle/panels/choices/CardSelectInterface.h"
#include "battle/panels/choices/ChoiceParts.h"
#include "foundation/Build.h"
#include "widgets/CardSprite.h"
#include "widgets/UIData.h"

namespace grumbleton {
namespace {

/// Where a picked card lay, as the game host numbers the places.
enum Place : std::uint8_t { kHand, kWeapon, kArmour, kOffensiveHorse, kDefensiveHorse, kJudgement };

struct Zone {
    Point offset; ///< Of its centre, from the middle of the bottom edge.
    int cells;
    const char* caption;
};

// `cells` is how many cards fit side by side; a zone keeps its width even when it holds fewer
// cards or none.
constexpr Zone kHandZone{{0, 520}, 8, "gameui_drawscard_txt_hand.png"};
constexpr Zone kEquipmentZone{{-205, 352}, 4, "gameui_drawscard_txt_equip.png"};
constexpr Zone kJudgeZone{{258, 352}, 3, "gameui_drawscard_txt_curse.png"};

// Called only for cards from the equipment zone, so whatever is not one of the three named types
// counts as a defensive horse.
Place equipmentPlace(CardId id) {
    switch (subTypeByCardId(id)) {
    case CardSubTypeWeapon:
        return kWeapon;
    case CardSubTypeArmour:
        return kArmour;
    case CardSubTypeOffensiveHorse:
        return kOffensiveHorse;
    default:
        return kDefensiveHorse;
    }
}

/// Another seat's hand, equipment and delayed cards, of which the player picks a number.
class SeatCardsPopup : public CardSelectInterface {
public:
    SeatCardsPopup(const std::string& title, const CardIds& hand, const CardIds& equipment,
                   const CardIds& judgeCards, int countToPick)
        : CardSelectInterface(168, "UiString_GameManualLanguageTextInfo_WKTNP"),
          equipmentCount_(equipment.count()),
          countToPick_(countToPick) {
        const CardUIData layout;
        const Size card = Sprite::create("cards_back.png")->getContentSize() * layout.handRow.scale;
        cell_ = {card.width + 2, card.height + 2};
        // Equipment must be added before the delayed cards: `placeOf` takes the first
        // `equipmentCount_` entries of `cards_` for equipment.
        addZone(kHandZone, hand, layout.handRow.scale, handCards_);
        addZone(kEquipmentZone, equipment, layout.equipmentRow.scale, cards_);
        addZone(kJudgeZone, judgeCards, layout.judgeRow.scale, cards_);
        addTitle(title, 630);
    }

private:
    void addZone(const Zone& zone, const CardIds& ids, float scale, ArrayList<CardSprite*>& list) {
        const Point centre = zone.offset + Point{winWidth() / 2, 0};
        newBack(zone, centre);
        // More cards than cells overlap, from the first cell to the last.
        const double squeeze = std::min(1.0, (zone.cells - 1.0) / std::max(1, ids.count() - 1));
        for (int index = 0; index < ids.count(); ++index) {
            // Example: 15 cards in 8 cells give a squeeze of 7 / 14 = 0.5, so they run from 3.5
            // cells left of the centre to 3.5 right. Three cards are not squeezed and fill the
            // first three cells from the left. The lower bound of 1 on the divisor covers a single
            // card.
            const Point offset{(index * squeeze - (zone.cells - 1) / 2.0) * cell_.width, 0};
            CardSprite* card =
                adoptCard(CardSprite::create(ids[index], kChoiceItemPriority, false));
            list.add(addNode(this, card, centre + offset, {.scale = scale, .z = kCardZ}));
        }
    }

    void newBack(const Zone& zone, Point centre) {
        const Size size{cell_.width * static_cast<float>(zone.cells) + 24, cell_.height + 16};
        addPanel(this, "gameui_drawscard_bg.png", size, centre, {.z = 1});
        addSprite(this, zone.caption, centre + Point{32 - size.width / 2, size.height / 2},
                  {.scale = 1.2F, .z = 6});
    }

    void onCardTapped(CardSprite* card) override {
        if (busy_ || isSent()) {
            // Clears the count so that an ignored tap is not taken later for the first of two.
            card->setSelectItemClickedTimes(0);
            return;
        }
        // Under the guide lock the card's own tap count decides; otherwise `isSecondTap` does,
        // looking across the cards of all zones.
        bool second = card->getSelectItemClickedTimes() >= 2;
        if (!getGuideLockFlag()) {
            setCardsTouchable(true);
            second = isSecondTap(allCards(), card);
        }
        // Goes on either kind of tap, so at most one card is outlined; `focus` then puts it on the
        // new card.
        removeAndForget(outline_);
        if (second) {
            pick(card);
        } else {
            focus(card);
        }
    }

    void focus(CardSprite* card) {
        oneTap_(this);
        hint_->popIn();
        // Reported only when the last mark has been taken back, as the remaining marks can still
        // be confirmed.
        if (unmark(card) && markCount() == 0) {
            confirmable_(false, false);
        }
        outline_ =
            addParticles(card, kGoldSparkle, card->getContentCenter(), 0, card->getScale() * 2.25F);
        describe(*card);
    }

    void pick(CardSprite* card) {
        card->setSelectItemClickedTimes(0);
        hint_->fadeAway();
        // For a tenth of a second further taps are dropped, so that a quick extra tap does not at
        // once focus the card again and take back its mark.
        busy_ = true;
        runAfter(0.1F, {this, [this] { busy_ = false; }});

        const CardId id = card->getCardId();
        // A card lying face down has no known id and is marked with 0, together with its place.
        mark(card, "YES", {placeOf(card), id == kCardBackId ? CardId{0} : id});
        // With 3 to pick, the first mark makes the choice confirmable, the second changes nothing
        // and the third sends it. With 1 to pick it is sent straight away.
        if (markCount() >= countToPick_) {
            setCardsTouchable(false);
            sendHandCard();
        } else if (markCount() == 1) {
            confirmable_(true, false);
        }
    }

    /// By zone, since any card may lie in the hand, and a skill can turn any into a delayed one.
    Place placeOf(CardSprite* card) const {
        // With two pieces of equipment, indices 0 and 1 are equipment and 2 onwards are delayed
        // cards. A card not in the list is from the hand.
        const int index = cards_.indexOf(card);
        if (index < 0) {
            return kHand;
        }
        return index < equipmentCount_ ? equipmentPlace(card->getCardId()) : kJudgement;
    }

    int equipmentCount_;
    int countToPick_;
    Size cell_;
    bool busy_ = false;
    WeakRef<Node> outline_;
};

} // namespace

CardSelectInterface* CardSelectInterface::create(const std::string& title, int handCount,
                                                 const CardIds& equipment,
                                                 const CardIds& judgeCards, int countToPick,
                                                 const CardIds& shownHand) {
    CardIds hand = shownHand;
    // Five cards in hand of which two are shown become two faces followed by three backs. A
    // negative count is treated as an empty hand, and shown cards beyond the count are cut off.
    hand.elements().resize(std::max(0, handCount), kCardBackId);
    return make<SeatCardsPopup>(title, hand, equipment, judgeCards, countToPick);
}

} // namespace grumbleton
