// The delayed cards: how they come to lie on a seat, and how they leave it.

#include <algorithm>

#include "battle/HeldPoses.h"
#include "battle/panels/AllHeroLayer.h"
#include "battle/panels/HeroBuffNode.h"
#include "battle/panels/HeroLayer.h"
#include "battle/table/show/EffectPieces.h"
#include "battle/table/show/EventPresenter.h"
#include "battle/table/show/JudgeQueue.h"
#include "battle/table/show/TableEffects.h"
#include "foundation/Build.h"
#include "foundation/Effects.h"

namespace grumbleton {
namespace {

constexpr float kSettleSeconds = 1.6F;

struct DelayedCardLook {
    const char* word;
    const char* wordParticles;
};

DelayedCardLook lookOf(CARDDETAILTYPE kind, bool enhanced) {
    if (kind == LAXATIVE) {
        return enhanced
                   ? DelayedCardLook{"cardeffect_19_word_enhance.png",
                                     "particle_somnolence_word_enhance_01.plist"}
                   : DelayedCardLook{"cardeffect_19_word.png", "particle_somnolence_word_01.plist"};
    }
    return enhanced ? DelayedCardLook{"cardeffect_20_word_enhance.png",
                                      "particle_somnolence_death_word_enhance_01.plist"}
                    : DelayedCardLook{"cardeffect_20_word.png",
                                      "particle_somnolence_death_word_01.plist"};
}

Sprite* addEmblem(Node* table, CARDDETAILTYPE kind, bool enhanced) {
    if (kind == LAXATIVE) {
        return addSprite(table, enhanced ? "bigicon_card19_enhance.png" : "bigicon_card19.png",
                         winCenter(), {.z = table_z::kFlight});
    }
    Sprite* const revolver =
        loopFrames(table, numberedFrames("bigicon_anim_card20_%04d.png", 1, 2, 0.08F), winCenter(),
                   table_z::kFlight);
    revolver->runAction(repeatForever(sequence(rotateBy(0.1F, -25), rotateBy(0.1F, 25))));
    return revolver;
}

/// The card's emblem swells in the centre and flies to the place where it will lie.
void showDelayedCard(Node* table, CARDDETAILTYPE kind, bool enhanced, Point place) {
    const auto burst = [table](const char* file) {
        return burstParticles(table, file, winCenter(), table_z::kFlight);
    };
    const DelayedCardLook look = lookOf(kind, enhanced);
    addFloatingWord(table, look.word, winCenter() + Point{0, 128});
    // A cloud of smoke over a third of the window, as soft as the rampage's puff, and the aura and
    // sparks over it: all three held on the same frames, so that the frames between draw again
    // only what moves over them.
    Node* const aura = holdPoses(
        burst(enhanced ? "particle_somnolence_enhance_01.plist" : "particle_somnolence.plist"));
    Node* const trail = holdPoses(burst(look.wordParticles));
    holdPoses(
        burst(enhanced ? "particle_somnolence_enhance_02.plist" : "particle_somnolence2.plist"));
    if (kind != LAXATIVE && kind != RUSSIANROULETTE) {
        return;
    }

    const Action swell = sequence(scaleTo(0.3F, 1), delay(0.4F));
    const Action settle = sequence(swell, spawn(moveTo(0.6F, place), scaleTo(0.6F, 0.4F)),
                                   spawn(scaleTo(1, 0.2F), fadeOut(0.5F)), removeSelf());
    Sprite* const emblem = addEmblem(table, kind, enhanced);
    emblem->setScale(0.1F);
    emblem->setRotation(7.5F);
    emblem->runAction(settle);
    aura->runAction(settle);
    trail->runAction(sequence(swell, moveTo(0.6F, place), fadeOut(0.5F), removeSelf()));
}

void lightningEffect(Node* table, const HeroLayer& panel) {
    playFramesOnce(table, numberedFrames("cardeffect_20_target%04d.png", 1, 13, 0.08F),
                   portraitPosition(panel), table_z::kFlight);
}

} // namespace

void JudgeQueue::addJudgeCard(int seat, CARDDETAILTYPE kind, CardId id, bool enhanced) {
    for (Entry& entry : messages_) {
        entry.relaid = entry.relaid || isResultFor(entry, seat, id);
    }
    if (detailTypeById(id) == RUSSIANROULETTE) {
        rouletteLaid_[id] = queued_;
        rouletteCame_[id] = ++told_;
    }
    layJudgeCard(seat, kind, id, enhanced);
}

void JudgeQueue::layJudgeCard(int seat, CARDDETAILTYPE kind, CardId id, bool enhanced) {
    HeroLayer* const panel = heroBySeat(seat);
    if (panel == nullptr) {
        return;
    }
    // Laid again while the seat shows it still, for a judgement that waits: for the rules it lies
    // there now after the seat's other delayed cards.
    panel->getHeroBuffNode()->moveJudgeCardLast(id);
    panel->addJudgeCard(kind, id, enhanced);
    if (kind == RUSSIANROULETTE) {
        panel->setIsRussianRoulette(true);
    }
    layer().runAfter(kSettleSeconds,
                     {this, [=, this] { addJudgeCardCallBack(seat, kind, id, enhanced); }});
    const Node* const stack = panel->getHeroBuffNode();
    showDelayedCard(&layer(), kind, enhanced,
                    stack != nullptr ? invertPosition(stack) : panel->getPosition());
}

void JudgeQueue::addJudgeCardCallBack(int seat, CARDDETAILTYPE kind, CardId id, bool enhanced) {
    // A card that has left in the meantime must not come back.
    HeroLayer* const panel = heroBySeat(seat);
    if (panel->checkIsCardJudge(id) == kind) {
        panel->addJudgeCard(kind, id, enhanced);
    }
}

std::vector<int> JudgeQueue::livingSeats() const {
    std::vector<int> seats;
    for (const HeroLayer* const panel : seatLayer().getHeros()) {
        seats.push_back(panel->getSeat());
    }
    return seats;
}

void JudgeQueue::disJudge(bool result, int seat, CardId id, const SeatsThen& seats) {
    HeroLayer* const panel = heroBySeat(seat);
    const CARDDETAILTYPE kind = panel != nullptr ? panel->checkIsCardJudge(id) : ANYCARD;
    if (kind == ANYCARD) {
        return;
    }
    if (kind == RUSSIANROULETTE && !result) {
        lightningMove(*panel, id, seats);
        return;
    }
    if (kind == RUSSIANROULETTE) {
        lightningEffect(&layer(), *panel);
    } else if (result) {
        effects().targetEffect(LAXATIVE, false, *panel);
    }
    dropJudge(*panel, id);
}

const HeroLayer* JudgeQueue::passTarget(int from, CardId id, const SeatsThen& seats) const {
    const std::vector<int>& living = seats.living;
    const auto found = std::ranges::find(living, from);
    if (found == living.end()) {
        return nullptr;
    }
    const auto start = static_cast<std::size_t>(found - living.begin());
    for (std::size_t offset = 1; offset < living.size(); ++offset) {
        const HeroLayer* const next = heroBySeat(living[(start + offset) % living.size()]);
        if (next != nullptr && !holdsRoulette(*next, seats.number)) {
            return next;
        }
    }
    // The rules look on from the next seat round to its own. Finding none free but its own, they
    // lay it there again, after the seat's other delayed cards; finding none at all, when a play
    // laid a second there as every seat held one, they give it to the next seat, which holds two.
    const HeroLayer* const own = heroBySeat(from);
    if (own == nullptr || !holdsRoulette(*own, seats.number, id)) {
        return own;
    }
    return heroBySeat(living[(start + 1) % living.size()]);
}

void JudgeQueue::lightningMove(HeroLayer& panel, CardId id, const SeatsThen& seats) {
    const HeroLayer* const next = passTarget(panel.getSeat(), id, seats);
    // Passed back to its own seat, or on, it came last to its seat now.
    rouletteCame_[id] = seats.told;
    if (next == nullptr) {
        return;
    }
    // The seat that the rules passed it to has died since, and its cards went with it; as the
    // game ends, that is not told.
    if (!next->getIsSelfAlive()) {
        dropJudge(panel, id);
        return;
    }
    if (next == &panel) {
        panel.getHeroBuffNode()->moveJudgeCardLast(id);
        return;
    }
    panel.removeJudgeCard(id);
    layJudgeCard(next->getSeat(), RUSSIANROULETTE, id, false);
}

bool JudgeQueue::holdsRoulette(const HeroLayer& panel, std::uint64_t number, CardId except) const {
    const auto shown = [&](CardId id) {
        return id != except && panel.checkIsCardJudge(id) == RUSSIANROULETTE &&
               !laidSince(id, number);
    };
    return std::ranges::any_of(panel.judgeCards(), shown) ||
           std::ranges::any_of(leftRoulettes_, [&](const LeftRoulette& roulette) {
               return roulette.id != except && roulette.seat == panel.getSeat() &&
                      roulette.liesFor(number);
           });
}

std::uint64_t JudgeQueue::cameAt(CardId id) const {
    const auto came = rouletteCame_.find(id);
    return came != rouletteCame_.end() ? came->second : 0;
}

bool JudgeQueue::laidSince(CardId id, std::uint64_t number) const {
    const auto laid = rouletteLaid_.find(id);
    return laid != rouletteLaid_.end() && laid->second >= number;
}

JudgeQueue::LeftRoulette* JudgeQueue::leftRoulette(
    const std::function<bool(const LeftRoulette&)>& which, std::uint64_t number) {
    const auto found = std::ranges::find_if(leftRoulettes_, [&](const LeftRoulette& roulette) {
        return roulette.liesFor(number) && which(roulette);
    });
    return found != leftRoulettes_.end() ? &*found : nullptr;
}

void JudgeQueue::passLeftRoulette(LeftRoulette& roulette, bool tookEffect, const SeatsThen& seats) {
    if (tookEffect) {
        // Off the seats for the passes after.
        std::erase_if(leftRoulettes_,
                      [&](const LeftRoulette& other) { return &other == &roulette; });
    } else {
        rouletteCame_[roulette.id] = seats.told;
        if (const HeroLayer* const next = passTarget(roulette.seat, roulette.id, seats)) {
            // On a seat that has died since, it lay there until then.
            roulette.seat = next->getSeat();
        }
    }
}

void JudgeQueue::dropJudge(HeroLayer& panel, CardId id, CardSprites* thrown) {
    events().throwOnTable(id, panel, thrown);
    panel.removeJudgeCard(id);
}

void JudgeQueue::bluffPendingCard(bool enhanced) {
    const CARDDETAILTYPE kind = std::exchange(state().judgeBluffKind, ANYCARD);
    const int seat = state().turnSeat;
    if (state().turnPhase != GamePhaseJudge || enhanced || kind == ANYCARD) {
        return;
    }
    failOnceShown(seat, kind);
}

void JudgeQueue::passRouletteUnjudged(int seat) {
    failOnceShown(seat, RUSSIANROULETTE);
}

void JudgeQueue::failOnceShown(int seat, CARDDETAILTYPE kind) {
    // The table shows a seat's delayed cards in the order in which their arrivals were shown, and
    // a roulette's pass is shown only after the judgement before it, so neither the place in that
    // list nor the list of this moment need be the rules'. The kind, and what came before, are.
    afterShown([this, seat, kind](const SeatsThen& seats) {
        if (kind == RUSSIANROULETTE) {
            passFirstRoulette(seat, seats);
            return;
        }
        const HeroLayer* const panel = heroBySeat(seat);
        if (panel == nullptr) {
            return;
        }
        for (const CardId id : panel->judgeCards()) {
            if (panel->checkIsCardJudge(id) == kind) {
                disJudge(false, seat, id, seats);
                return;
            }
        }
    });
}

void JudgeQueue::passFirstRoulette(int seat, const SeatsThen& seats) {
    // It may have left the table since. A roulette laid since, shown at once, came after it; one
    // passed to the seat before is shown only as that pass is, after one laid since: the order in
    // which the table shows them is not the rules'.
    const auto came = [this](const LeftRoulette& roulette) { return cameAt(roulette.id); };
    LeftRoulette* firstLeft = nullptr;
    for (LeftRoulette& roulette : leftRoulettes_) {
        if (roulette.seat == seat && roulette.liesFor(seats.number) &&
            (firstLeft == nullptr || came(roulette) < came(*firstLeft))) {
            firstLeft = &roulette;
        }
    }
    const HeroLayer* const panel = heroBySeat(seat);
    const CardIds held = panel != nullptr ? panel->judgeCards() : CardIds{};
    const CardId* firstShown = nullptr;
    for (const CardId& id : held) {
        if (panel->checkIsCardJudge(id) == RUSSIANROULETTE && !laidSince(id, seats.number) &&
            (firstShown == nullptr || cameAt(id) < cameAt(*firstShown))) {
            firstShown = &id;
        }
    }
    if (firstLeft != nullptr &&
        (firstShown == nullptr || came(*firstLeft) <= cameAt(*firstShown))) {
        passLeftRoulette(*firstLeft, false, seats);
    } else if (firstShown != nullptr) {
        disJudge(false, seat, *firstShown, seats);
    }
}

} // namespace grumbleton
