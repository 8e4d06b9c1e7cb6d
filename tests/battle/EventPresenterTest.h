#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <map>
#include <ranges>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/panels/AllHeroLayer.h"
#include "battle/panels/HeroBuffNode.h"
#include "battle/table/TableFrame.h"
#include "battle/table/show/JudgeQueue.h"
#include "battle/table/talk/BattleTexts.h"
#include "harness/StagedEvents.h"
#include "support/GameTest.h"

namespace grumbleton {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr CardId kBash = deckCard(BASH);
constexpr CardId kBeer = deckCard(BEER, CardSuitHeart);
constexpr CardId kStool = deckCard(BARSTOOL);
constexpr CardId kDart = deckCard(DART);
constexpr CardId kLaxative = deckCard(LAXATIVE);
constexpr CardId kRoulette = deckCard(RUSSIANROULETTE);
constexpr CardId kSecondRoulette = deckCard(RUSSIANROULETTE, CardSuitHeart);

/// A staged table of eight seats, with the steps and checks that the tests of its shows share.
class EventPresenterTest : public GameTest {
protected:
    /// One table at a time, as in the game: a test that starts again leaves none behind.
    void start(Staging staging = {}) {
        if (staged_ != nullptr) {
            staged_->removeFromParent();
        }
        staged_ = StagedTable::show(*this, staging);
    }
    GameLayer& table() const { return staged_->table(); }
    EventPresenter& events() const { return table().events(); }
    HeroLayer& seat(int number) const { return *table().heroBySeat(number); }
    CardIds hand() const { return toIdList(table().zones().hand()); }
    CardIds centre() const { return toIdList(table().zones().tableCards()); }

    bool isShowing(CardId id) const {
        return findIf<CardSprite>([id](const CardSprite& card) { return card.getCardId() == id; });
    }
    void endThePlay() {
        table().texts().delPcsMsg(PhaseEndAreaEffect);
        table().zones().cleanUpTable();
    }
    /// Lays the delayed card on the seat, and has the rules judge it with the card turned.
    void layAndJudge(int number, CARDDETAILTYPE kind, CardId card, CardId turned,
                     bool takesEffect) {
        seat(number).addJudgeCard(kind, card, false);
        judge(number, card, turned, takesEffect);
    }
    /// Has the rules judge the seat's delayed card with the card turned.
    void judge(int number, CardId card, CardId turned, bool takesEffect) {
        turnJudgement(table(), static_cast<std::uint8_t>(number), card, turned);
        settleJudgement(table(), static_cast<std::uint8_t>(number), card, takesEffect);
    }
    /// The ways in which a seat's roulette leaves it unhit in its judge phase, for `passRoulette`.
    static constexpr std::array<std::string_view, 3> kRoulettePasses = {"judged", "bluffed",
                                                                        "enhanced Hierophant"};
    /// The seat's roulette passes on as `way` says: judged and missed, answered by a Bluff, or
    /// passed by the seat's enhanced Hierophant.
    void passRoulette(int number, std::string_view way, CardId roulette) {
        if (way == "judged") {
            judge(number, roulette, kBeer, false);
        } else if (way == "bluffed") {
            table().prompts().noactivePlayCardByType(number, BLUFF, BluffCauseRussianRoulette, 1);
            events().PlayerPlayOneCard(number, {deckCard(BLUFF)}, {}, false);
        } else {
            events().PlayerUseSkill(number, SkillHierophant, {},
                                    {static_cast<std::uint8_t>(number)}, true);
        }
    }
    /// Whether the table has shown every judgement waiting, within that many seconds.
    bool judgementsIdle(float seconds) {
        return waitUntil([&] { return table().judgements().isIdle(); }, seconds);
    }
    /// As judgementsIdle, and then what those judgements moved has come to rest.
    bool judgementsShown(float seconds) {
        if (!judgementsIdle(seconds)) {
            return false;
        }
        wait(2);
        return true;
    }
    /// Seat 2's roulette `leaving` is thrown (as the seat dies, when `dies`) or taken into the
    /// local hand before the pass of `passed` from seat 1 over seat 2 is shown: once shown, it lies
    /// on seat 3, and only a thrown roulette on the table.
    void expectPassedOverSeatTwo(CardId leaving, CardId passed, bool thrown, bool dies) {
        if (thrown) {
            events().PlayerDisCard(2, {leaving});
            if (dies) {
                events().changePlayerStatus(2, PlayerStatusDead, 0);
            }
        } else {
            events().playerPickOneCardOrMore(2, 0, {leaving});
        }
        ASSERT_TRUE(judgementsShown(8));
        EXPECT_THAT(seat(1).judgeCards(), IsEmpty());
        EXPECT_THAT(seat(2).judgeCards(), IsEmpty());
        EXPECT_THAT(seat(3).judgeCards(), ElementsAre(passed));
        EXPECT_EQ(std::ranges::count(centre(), passed), 0);
        EXPECT_EQ(std::ranges::count(centre(), leaving), thrown ? 1 : 0);
    }
    /// Seats 0 to 4, those the table has, show the delayed cards that `zones` gives them, and none
    /// else; the table's centre holds each card of `inCentre` as many times as it says.
    void expectJudgeZones(const std::map<int, CardIds>& zones,
                          const std::map<CardId, int>& inCentre) {
        for (int number = 0; number < 5 && table().heroBySeat(number) != nullptr; ++number) {
            const auto shown = zones.find(number);
            EXPECT_EQ(seat(number).judgeCards(), shown != zones.end() ? shown->second : CardIds{})
                << number;
        }
        for (const auto& [card, times] : inCentre) {
            EXPECT_EQ(std::ranges::count(centre(), card), times) << card;
        }
    }
    /// The seat's delayed cards in the order that its row shows them, from the bottom up.
    CardIds shownRow(int number) const {
        std::vector<std::pair<float, CardId>> places;
        for (const HeroBuffCardInfo& card : seat(number).getHeroBuffNode()->getBuffList()) {
            const Sprite* const picture = card.getBuffSprite();
            places.emplace_back(picture->getPositionY(), card.getCardId());
        }
        std::ranges::sort(places);
        CardIds ids;
        for (const auto& place : places) {
            ids.add(place.second);
        }
        return ids;
    }
    /// Leaves the table, for a case that starts again.
    void leaveTable() {
        staged_->removeFromParent();
        wait(0.1F);
    }
    /// Armatures, particles and pictures that lie on the table itself.
    int looseEffects() const {
        return static_cast<int>(std::ranges::count_if(table().getChildren(), [](Node* node) {
            return dynamic_cast<CardSprite*>(node) == nullptr;
        }));
    }

    /// Null once the table is gone, as when a test removes it or the scene goes.
    WeakRef<StagedTable> staged_;
};

} // namespace grumbleton
