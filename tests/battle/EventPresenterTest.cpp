#include <gmock/gmock.h>

#include <cmath>
#include <ranges>

#include "battle/SkillTraits.h"
#include "battle/panels/AllHeroLayer.h"
#include "battle/panels/HeroBuffNode.h"
#include "battle/panels/HeroMask.h"
#include "battle/table/TableFrame.h"
#include "battle/table/TableTags.h"
#include "battle/table/input/AnswerButtons.h"
#include "battle/table/input/AnswerPrompts.h"
#include "battle/table/opening/TableOpening.h"
#include "battle/table/show/JudgeQueue.h"
#include "battle/table/show/TableEffects.h"
#include "battle/table/talk/BattleTexts.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "engine/render/Damage.h"
#include "engine/render/Renderer.h"
#include "foundation/touch/ClickableButtonSprite.h"

#include "harness/StagedEvents.h"
#include "support/GameTest.h"

namespace grumbleton {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr CardId kBash = deckCard(BASH);
constexpr CardId kBeer = deckCard(BEER, CardSuitHeart);
constexpr CardId kStool = deckCard(BARSTOOL);
constexpr CardId kDart = deckCard(DART);
constexpr CardId kLaxative = deckCard(LAXATIVE);
constexpr CardId kRoulette = deckCard(RUSSIANROULETTE);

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

TEST_F(EventPresenterTest, LocalCardsLeaveTheHandEvenWhenTheyWereNeverLifted) {
    start({.hand = {kBash, kStool, kLaxative, kDart, kBeer}});
    events().PlayerPlayOneCard(0, {kStool}, {}, false);
    events().PlayerPlayOneCard(0, {kLaxative}, {2}, false);
    events().PlayerPlayOneCard(0, {kDart}, {}, false);
    events().PlayerPlayOneCard(0, {kBash}, {1}, false);
    wait(1);

    EXPECT_THAT(hand(), ElementsAre(kBeer));
    EXPECT_EQ(seat(0).getCardNumb(), 1);
    EXPECT_EQ(seat(0).equippedCard(CardSubTypeWeapon), kDart);
    EXPECT_THAT(seat(2).judgeCards(), ElementsAre(kLaxative));
    EXPECT_THAT(centre(), ElementsAre(kStool, kBash));
}

TEST_F(EventPresenterTest, TheLightMovesToTheSeatWhoseTurnStartsInHalfASecondOfHeldSteps) {
    start();
    table().frame().showHeroMask(1);
    wait(1);
    const int lit = table().state().background->opacity;
    ASSERT_EQ(seat(1).getHero_Mask()->getOpacity(), lit);

    table().frame().showHeroMask(2);
    std::vector<int> coming;
    std::vector<int> going;
    for (int frame = 0; frame < 20; ++frame) {
        step();
        coming.push_back(seat(2).getHero_Mask()->getOpacity());
        going.push_back(seat(1).getHero_Mask()->getOpacity());
    }
    EXPECT_EQ(table().frame().getHighlightedSeat(), 2);
    EXPECT_EQ(coming.back(), lit);
    EXPECT_EQ(going.back(), 0);
    // A light as large as a seat's part of the table changes at most every other frame.
    for (const std::vector<int>* fade : {&coming, &going}) {
        EXPECT_TRUE(std::ranges::is_sorted(*fade) || std::ranges::is_sorted(*fade, std::greater{}));
        for (std::size_t frame = 1; frame + 1 < fade->size(); ++frame) {
            EXPECT_FALSE((*fade)[frame - 1] != (*fade)[frame] &&
                         (*fade)[frame] != (*fade)[frame + 1])
                << "frame " << frame;
        }
    }
}

TEST_F(EventPresenterTest, TakenCardsChangeOnlyTheCountsOfThePlacesTheyLeaveAndReach) {
    start({.hand = {kBash}});
    seat(1).setEquipment(CardSubTypeWeapon, kStool);
    seat(1).addJudgeCard(LAXATIVE, kLaxative, false);

    events().playerPickOneCardOrMore(1, 0, {kStool, kLaxative, kBeer});
    EXPECT_THAT(hand(), ElementsAre(kBash, kStool, kLaxative, kBeer));
    EXPECT_EQ(seat(1).getCardNumb(), 3);
    EXPECT_FALSE(seat(1).equippedCard(CardSubTypeWeapon));
    EXPECT_THAT(seat(1).judgeCards(), IsEmpty());

    events().playerPickOneCardOrMore(0, 2, {kBash});
    events().playerPickOneCardOrMore(2, 3, {kDart});
    EXPECT_FALSE(isShowing(kDart)) << "a card between two other seats stays secret";
    EXPECT_EQ(seat(0).getCardNumb(), 3);
    EXPECT_EQ(seat(2).getCardNumb(), 4);
    EXPECT_EQ(seat(3).getCardNumb(), 5);
    wait(3);
    EXPECT_FALSE(isShowing(kBash));
}

TEST_F(EventPresenterTest, JudgementsThatArriveTogetherAreShownInTurn) {
    start();
    layAndJudge(1, LAXATIVE, kLaxative, kBash, true);
    judge(2, kRoulette, kBeer, false);

    wait(2.2F);
    EXPECT_TRUE(isShowing(kBash));
    EXPECT_THAT(seat(1).judgeCards(), ElementsAre(kLaxative));
    wait(1.6F);
    EXPECT_THAT(seat(1).judgeCards(), IsEmpty());
    EXPECT_FALSE(isShowing(kBeer));
    ASSERT_TRUE(judgementsIdle(4));
    EXPECT_THAT(centre(), ElementsAre(kLaxative, kBash, kBeer));
}

// Every step of the dimming's fade lays each part of the table again over the whole window: it
// darkens in three steps held for two frames each.
TEST_F(EventPresenterTest, TheJudgementsDimmingDarkensInHeldSteps) {
    start();
    seat(1).addJudgeCard(LAXATIVE, kLaxative, false);
    turnJudgement(table(), 1, kLaxative, kBash);
    constexpr int kDimTag = 1025;
    std::vector<int> fade;
    while (fade.size() < 8) {
        step();
        if (const auto* dim = findIf<ColorLayer>(
                [](const ColorLayer& layer) { return layer.getTag() == kDimTag; })) {
            fade.push_back(dim->getOpacity());
        }
    }
    EXPECT_THAT(fade, ElementsAre(67, 67, 133, 133, 200, 200, 200, 200));
}

// The gavel, the captions and the card are drawn over the picture of the table dimmed while what
// lies under them goes on moving, and while the dimming fades to make room for a question; the
// gavel's sparks saturate against the table as they do drawn whole.
TEST_F(EventPresenterTest, AJudgementOverThePictureOfTheTableLooksAsWhenDrawnWhole) {
    start();
    seat(1).addJudgeCard(LAXATIVE, kLaxative, false);
    turnJudgement(table(), 1, kLaxative, kBash);
    constexpr Size kPixels{512, 384};
    constexpr int kRounding = 4;
    pixelsUnlikeWhole(kPixels, kRounding);
    for (int frame = 0; frame < 100; ++frame) {
        if (frame == 60) {
            table().judgements().makeRoomForAnswer();
        }
        step();
        ASSERT_EQ(pixelsUnlikeWhole(kPixels, kRounding), 0) << "frame " << frame;
    }
    // The dimming divides the scene in place of the seats' divide.
    EXPECT_FALSE(table().frame().getAboveSeats()->isDrawnApart());
    const auto* gavel = findIf<Armature>(
        [](const Armature& armature) { return armature.getName() == "judge_animation_start"; });
    ASSERT_NE(gavel, nullptr);
    EXPECT_THAT(gavel->convertToWorldSpaceFromAnchor({}), isNear(winCenter()));
}

// The rampage shakes and swells the table for 0.8 s while its smoke and the glow behind its name
// hold their poses for a twentieth of a second each, and leaves its crack; the bluff spins its
// runes and flies its shards over the table while the target's portrait sparkles. Large pictures
// that are mostly transparent are drawn as the parts of them that show something, and what lies
// above the seats over a picture of the table and the seats, except while the quake moves them
// all. The window, drawn again only where pieces changed, must still show every pose as the table
// drawn whole does.
TEST_F(EventPresenterTest, ShowsDrawnWhereTheyChangedLookAsWhenDrawnWhole) {
    constexpr Size kPixels{512, 384};
    constexpr int kRounding = 4;
    struct Show {
        CARDDETAILTYPE kind;
        bool enhanced;
        int frames;
    };
    for (const auto& [show, enhanced, frames] :
         {Show{RAMPAGE, false, 72}, Show{BLUFF, false, 60}, Show{BLUFF, true, 60}}) {
        SCOPED_TRACE(testing::Message()
                     << "show " << static_cast<int>(show) << (enhanced ? " enhanced" : ""));
        start();
        pixelsUnlikeWhole(kPixels, kRounding);
        table().effects().bigCardEffect(show, enhanced, &seat(1));
        Node* const aboveSeats = table().frame().getAboveSeats();
        for (int frame = 0; frame < frames; ++frame) {
            step();
            ASSERT_EQ(pixelsUnlikeWhole(kPixels, kRounding), 0) << "frame " << frame;
            // The quake is over after its 32 frames.
            EXPECT_EQ(aboveSeats->isDrawnApart(), show != RAMPAGE || frame >= 31) << frame;
        }
    }
}

// An area card's quake shakes the table with a fresh offset on every frame, its reach growing
// from nothing to 13 over 0.8 s, and puts it back where it was at the end.
TEST_F(EventPresenterTest, TheQuakeGrowsFromNothingAndPutsTheTableBack) {
    start();
    Node* const background = table().frame().getBackground();
    ASSERT_NE(background, nullptr);
    const Point rest = background->getPosition();
    table().effects().bigCardEffect(RAMPAGE, false, &seat(1));
    std::vector<Point> offsets;
    for (int frame = 1; frame <= 32; ++frame) {
        step();
        const Point offset = background->getPosition() - rest;
        const float reach = 13.0F * static_cast<float>(frame) / 32 + 0.01F;
        EXPECT_LE(std::abs(offset.x), reach) << "frame " << frame;
        EXPECT_LE(std::abs(offset.y), reach) << "frame " << frame;
        offsets.push_back(offset);
    }
    EXPECT_THAT(background->getPosition(), isNear(rest));
    // Each frame of the shake lands somewhere new.
    for (std::size_t frame = 1; frame + 1 < offsets.size(); ++frame) {
        EXPECT_FALSE(offsets[frame] == offsets[frame - 1]) << "frame " << frame;
    }
}

// The rampage's crack, over much of the table, outlasts the play and then fades too slowly to
// change from one frame to the next: in poses held for two frames, and it goes on time.
TEST_F(EventPresenterTest, TheCrackAnAreaCardLeavesFadesInHeldPosesAndGoes) {
    start();
    table().effects().bigCardEffect(RAMPAGE, false, &seat(1));
    wait(2);
    const auto isCrack = [](const Armature& armature) {
        return armature.getName() == "cardeffect_aoe_01_earthquake" &&
               armature.getCurrentMovement() == "stay_b";
    };
    const auto* crack = findIf<Armature>(isCrack);
    ASSERT_NE(crack, nullptr);
    const Ref<Node> area(crack->getParent());
    endThePlay();
    wait(1);
    std::vector<int> fade;
    for (int frame = 0; frame < 32; ++frame) {
        fade.push_back(area->getOpacity());
        step();
    }
    EXPECT_GT(fade.front(), 200);
    EXPECT_LT(fade.back(), 40);
    for (std::size_t frame = 1; frame + 1 < fade.size(); ++frame) {
        EXPECT_TRUE(fade[frame - 1] == fade[frame] || fade[frame] == fade[frame + 1]) << frame;
    }
    wait(0.3F);
    EXPECT_EQ(findIf<Armature>(isCrack), nullptr);
}

/// The fingerprints of what `node`'s tree draws, in drawing order.
std::vector<std::uint64_t> drawnLook(Node& node) {
    DrawnPieces pieces;
    Renderer noting;
    noting.notePieces(&pieces);
    node.visit(noting, {});
    noting.flush();
    std::vector<std::uint64_t> look;
    for (const DrawnPieces::Piece& piece : pieces.pieces()) {
        look.push_back(piece.fingerprint);
    }
    return look;
}

// The answer buttons' sparkles are hundreds of soft glows that hardly move: they hold each pose
// for two frames, so that the part of the window round the buttons is drawn again half as often,
// the window drawn where they changed shows what the table drawn whole does, and they still end
// and go when their time is up.
TEST_F(EventPresenterTest, TheAnswerButtonsSparklesHoldEachPoseForTwoFrames) {
    constexpr Size kPixels{512, 384};
    start();
    table().buttons().setConfirmBtnEnable(true);
    table().buttons().setCancelBtnEnable(true);
    const auto sparkles = [this] {
        return findAll<ParticleSystem>() | std::views::filter([](const ParticleSystem* each) {
                   return each->getFileName().starts_with("particle_gameui_button_0");
               });
    };
    wait(0.5F); // The buttons fade in.
    ASSERT_EQ(std::ranges::distance(sparkles()), 2);
    pixelsUnlikeWhole(kPixels, 0);
    for (ParticleSystem* sparkle : sparkles()) {
        std::vector<std::uint64_t> before = drawnLook(*sparkle);
        int changes = 0;
        constexpr int kFrames = 16;
        for (int frame = 0; frame < kFrames; ++frame) {
            step();
            std::vector<std::uint64_t> now = drawnLook(*sparkle);
            ASSERT_FALSE(now.empty());
            changes += now != std::exchange(before, now) ? 1 : 0;
            ASSERT_EQ(pixelsUnlikeWhole(kPixels, 0), 0) << "frame " << frame;
        }
        EXPECT_EQ(changes, kFrames / 2) << sparkle->getFileName();
    }
    wait(1.5F);
    EXPECT_EQ(std::ranges::distance(sparkles()), 0);
}

TEST_F(EventPresenterTest, AKnockedOutPlayerIsToldWhetherItsSideCanStillWin) {
    const std::string stillWins = languageText().getGameUITipTitleInfoTxt()[31];
    const std::string cannotWin = gameString("UiString_KnockedOutBadBartender");
    ASSERT_FALSE(cannotWin.empty());
    for (const GameRole role : {GameRoleGuard, GameRoleIntruder, GameRoleTraitor}) {
        SCOPED_TRACE(static_cast<int>(role));
        start();
        table().opening().updateAllRole({{.seat = 0, .role = role}});
        wait(3);
        ASSERT_NE(findByPicture("gameui_ownbg_02.png"), nullptr);
        events().changePlayerStatus(0, PlayerStatusDead, 0);
        wait(0.5F);
        const std::vector<std::string> texts = visibleTexts();
        const bool traitor = role == GameRoleTraitor;
        EXPECT_EQ(std::ranges::count(texts, stillWins), traitor ? 0 : 1);
        EXPECT_EQ(std::ranges::count(texts, cannotWin), traitor ? 1 : 0);
        // The skill button went with the seat, and its empty well with it.
        EXPECT_EQ(findByPicture("gameui_ownbg_02.png"), nullptr);
        // A death that ends the game brings the result board at once: the notice's "watch"
        // would be untrue there, and would show through the board's dimmer.
        ASSERT_NE(findByPicture("ui_bg_rpg_starlist_txtbg.png"), nullptr);
        table().hideAnswerBar();
        wait(0.1F);
        EXPECT_EQ(std::ranges::count(visibleTexts(), traitor ? cannotWin : stillWins), 0);
        EXPECT_EQ(findByPicture("ui_bg_rpg_starlist_txtbg.png"), nullptr);
        EXPECT_EQ(findByPicture("gameui_hosting_01.png"), nullptr);
        leaveTable();
    }
}

TEST_F(EventPresenterTest, AJudgementIsMarkedByHowTheJudgedSeatFares) {
    struct Case {
        CardId delayed;
        bool takesEffect;
        const char* mark;
    };
    const Case cases[]{
        {kLaxative, true, "effect_no"},
        {kLaxative, false, "effect_yes"},
        {kRoulette, true, "effect_no"},
        {kRoulette, false, "effect_yes"},
        {deckCard(LUCKYLOTTERY), true, "effect_yes"},
    };
    start();
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.delayed << " " << test.takesEffect);
        seat(0).addJudgeCard(detailTypeById(test.delayed), test.delayed, false);
        turnJudgement(table(), 0, test.delayed, kBash);
        settleJudgement(table(), 0, test.delayed, test.takesEffect);
        std::string shown;
        ASSERT_TRUE(waitUntil(
            [&] {
                findIf<CardSprite>([&](const CardSprite& card) {
                    if (const auto* mark = card.getChildByTag<Sprite>(card_tag::kChoiceMark)) {
                        shown = mark->getPictureName();
                    }
                    return !shown.empty();
                });
                return shown.starts_with(test.mark);
            },
            4))
            << shown;
        ASSERT_TRUE(judgementsIdle(4));
        endThePlay();
    }
}

TEST_F(EventPresenterTest, AJudgementCardThatIsTakenOrReplacedIsNeitherLostNorDoubled) {
    start();
    settleJudgement(table(), 1, kLaxative, true);
    turnJudgement(table(), 1, kLaxative, kBash);
    judge(1, kLaxative, kBeer, false);
    ASSERT_TRUE(waitUntil([&] { return isShowing(kBeer); }));
    table().zones().cardFromTableToHeroOrPoint({kBeer}, 0, false, false);

    ASSERT_TRUE(judgementsIdle(10));
    EXPECT_THAT(centre(), ElementsAre(kBash));
    EXPECT_THAT(hand(), ElementsAre(kBeer));
}

TEST_F(EventPresenterTest, ARoulettePassesTheDeadAndThoseWhoHoldOne) {
    start();
    seat(2).addJudgeCard(RUSSIANROULETTE, deckCard(RUSSIANROULETTE, CardSuitHeart), false);
    events().changePlayerStatus(3, PlayerStatusDead, 0);
    table().judgements().addJudgeCard(1, RUSSIANROULETTE, kRoulette, true);
    table().judgements().disJudge(false, 1, kRoulette);
    wait(2);

    EXPECT_THAT(seat(1).judgeCards(), IsEmpty());
    EXPECT_THAT(seat(4).judgeCards(), ElementsAre(kRoulette));
    EXPECT_EQ(table().seatLayer().getHeros().count(), 4);
}

// The rules pass a roulette on at once; the table shows each pass in turn. A seat that dies
// meanwhile throws the roulette from where the table still shows it, and the passes still to be
// shown find it gone.
TEST_F(EventPresenterTest, ARouletteThrownBeforeItsPassesAreShownLeavesFromWhereItLies) {
    start({.hand = {kBash, kBeer}});
    layAndJudge(2, RUSSIANROULETTE, kRoulette, kBeer, false);
    events().PlayerDisCard(0, {kBash, kRoulette});

    EXPECT_THAT(hand(), ElementsAre(kBeer));
    EXPECT_EQ(seat(0).getCardNumb(), 1);
    EXPECT_THAT(seat(2).judgeCards(), IsEmpty());
    ASSERT_TRUE(judgementsIdle(6));
    for (const int number : {0, 1, 2, 3, 4}) {
        EXPECT_THAT(seat(number).judgeCards(), IsEmpty()) << number;
    }
    EXPECT_EQ(std::ranges::count(centre(), kRoulette), 1);
}

// So too for a roulette that a seat takes into its hand from the one that the rules passed it to,
// by a Pickpocket or an enhanced Bluff, before the pass is shown.
TEST_F(EventPresenterTest, ARouletteTakenBeforeItsPassIsShownLeavesFromWhereItLies) {
    start({.hand = {kBeer}});
    layAndJudge(2, RUSSIANROULETTE, kRoulette, kBash, false);
    events().playerPickOneCardOrMore(3, 0, {kRoulette});

    EXPECT_THAT(seat(2).judgeCards(), IsEmpty());
    ASSERT_TRUE(judgementsIdle(6));
    wait(1);
    for (const int number : {0, 1, 2, 3, 4}) {
        EXPECT_THAT(seat(number).judgeCards(), IsEmpty()) << number;
    }
    EXPECT_THAT(hand(), testing::UnorderedElementsAre(kBeer, kRoulette));
    EXPECT_EQ(seat(0).getCardNumb(), 2);
}

// The rules pass a roulette to the next seat alive when it is judged. That seat may die before the
// pass is shown, the game ending with it, so that its throw is never told: the roulette goes with
// it, and neither stays where it was judged nor lands on a seat further on.
TEST_F(EventPresenterTest, ARoulettePassedToASeatThatDiesBeforeThePassIsShownGoesWithIt) {
    struct Case {
        int seats;
        int judged;
        int dies;
    };
    for (const auto& [seats, judged, dies] : {Case{5, 2, 3}, Case{2, 0, 1}}) {
        SCOPED_TRACE(testing::Message() << seats << " seats");
        start({.seats = seats});
        layAndJudge(judged, RUSSIANROULETTE, kRoulette, kBeer, false);
        events().changePlayerStatus(dies, PlayerStatusDead, 0);

        ASSERT_TRUE(judgementsShown(6));
        for (int number = 0; number < seats; ++number) {
            EXPECT_THAT(seat(number).judgeCards(), IsEmpty()) << number;
        }
        EXPECT_EQ(std::ranges::count(centre(), kRoulette), 1);
        leaveTable();
    }
}

// The rules pass a roulette over a seat that holds one. That roulette may leave the seat before the
// pass is shown, thrown (as the seat dies, or not) or taken by another: the pass still goes over
// the seat, to the one that the rules chose. So too where the seat's roulette is one that the rules
// passed to it, the table still showing it on the seat before as that pass waits: it lay on the
// seat for the passes settled after its own.
TEST_F(EventPresenterTest, ARoulettePassedOverASeatStillGoesOverItWhenTheSeatsRouletteLeavesFirst) {
    constexpr CardId kSecondRoulette = deckCard(RUSSIANROULETTE, CardSuitHeart);
    struct Case {
        const char* name;
        bool passedToIt;
        bool thrown;
        bool dies;
    };
    for (const Case& test : {Case{"its own, the seat dies", false, true, true},
                             Case{"its own, taken", false, false, false},
                             Case{"passed to it, thrown", true, true, false},
                             Case{"passed to it, the seat dies", true, true, true},
                             Case{"passed to it, taken", true, false, false}}) {
        SCOPED_TRACE(test.name);
        start();
        if (test.passedToIt) {
            layAndJudge(1, RUSSIANROULETTE, kRoulette, kBeer, false);
            layAndJudge(1, RUSSIANROULETTE, kSecondRoulette, kBeer, false);
            expectPassedOverSeatTwo(kRoulette, kSecondRoulette, test.thrown, test.dies);
        } else {
            seat(2).addJudgeCard(RUSSIANROULETTE, kSecondRoulette, false);
            layAndJudge(1, RUSSIANROULETTE, kRoulette, kBeer, false);
            expectPassedOverSeatTwo(kSecondRoulette, kRoulette, test.thrown, test.dies);
        }
        leaveTable();
    }
}

// A roulette laid on a seat lay there only for the passes settled after it was laid, whether it is
// new to the table or laid again where it was judged before: as it leaves, the passes settled
// before still find the seat free. Here seat 0's roulette went to seat 1, and on from there over
// seat 2, which died meanwhile, to seat 3.
TEST_F(EventPresenterTest, ARouletteLaidOnASeatLayThereOnlyForThePassesSettledAfter) {
    constexpr CardId kSecondRoulette = deckCard(RUSSIANROULETTE, CardSuitHeart);
    for (const bool laidAgain : {false, true}) {
        SCOPED_TRACE(laidAgain);
        start({.hand = {kSecondRoulette}});
        if (laidAgain) {
            events().PlayerPlayOneCard(0, {kSecondRoulette}, {1}, false);
            judge(1, kSecondRoulette, kBeer, false);
            events().playerPickOneCardOrMore(2, 0, {kSecondRoulette});
        }
        layAndJudge(0, RUSSIANROULETTE, kRoulette, kBeer, false);
        events().changePlayerStatus(2, PlayerStatusDead, 0);
        judge(1, kRoulette, kBeer, false);
        events().PlayerPlayOneCard(0, {kSecondRoulette}, {1}, false);
        events().PlayerDisCard(1, {kSecondRoulette});

        ASSERT_TRUE(judgementsShown(12));
        for (const int number : {0, 1, 2, 4}) {
            EXPECT_THAT(seat(number).judgeCards(), IsEmpty()) << number;
        }
        EXPECT_THAT(seat(3).judgeCards(), ElementsAre(kRoulette));
        EXPECT_EQ(std::ranges::count(centre(), kRoulette), 0);
        EXPECT_EQ(std::ranges::count(centre(), kSecondRoulette), 1);
        leaveTable();
    }
}

// Nor is it there for the passes settled before it was laid, which the table shows after, nor for
// a step settled before that passes the seat's roulette. Here seat 0's roulette went to seat 1, hit
// there or was passed on by an enhanced Hierophant in its turn, and seat 1 then laid another.
TEST_F(EventPresenterTest, ARouletteLaidOnASeatIsNotThereForThePassesSettledBefore) {
    constexpr CardId kSecondRoulette = deckCard(RUSSIANROULETTE, CardSuitHeart);
    for (const bool hits : {true, false}) {
        SCOPED_TRACE(hits);
        start({.hand = {kSecondRoulette}});
        layAndJudge(0, RUSSIANROULETTE, kRoulette, kBeer, false);
        events().phaseChange(1, GamePhaseJudge);
        if (hits) {
            judge(1, kRoulette, kBash, true);
        } else {
            events().PlayerUseSkill(1, SkillHierophant, {}, {1}, true);
        }
        events().PlayerPlayOneCard(0, {kSecondRoulette}, {1}, false);

        ASSERT_TRUE(judgementsShown(10));
        for (const int number : {0, 3, 4}) {
            EXPECT_THAT(seat(number).judgeCards(), IsEmpty()) << number;
        }
        EXPECT_THAT(seat(1).judgeCards(), ElementsAre(kSecondRoulette));
        EXPECT_EQ(seat(2).judgeCards(), hits ? CardIds{} : CardIds{kRoulette});
        EXPECT_EQ(std::ranges::count(centre(), kRoulette), hits ? 1 : 0);
        EXPECT_EQ(std::ranges::count(centre(), kSecondRoulette), 0);
        leaveTable();
    }
}

// A roulette that the rules take from a seat lay on each seat of its way there for the passes
// settled while it did, whether it came to the seat by a pass still to be shown, of a judgement or
// of a step that the table learns the roulette of only when it is shown. Here seat 1's roulette
// went on to seat 2 once the roulettes of seats 2 and 3 had been thrown, and was thrown from there;
// seat 0's had gone before, over seats 1 to 3, to seat 4.
TEST_F(EventPresenterTest,
       ARouletteTakenFromASeatLayOnEachSeatOfItsWayForThePassesSettledMeanwhile) {
    constexpr CardId kPassed = deckCard(RUSSIANROULETTE, CardSuitHeart);
    constexpr CardId kSecond = deckCard(RUSSIANROULETTE, CardSuitDark, 8);
    constexpr CardId kThird = deckCard(RUSSIANROULETTE, CardSuitDark, 9);
    for (const char* const way : {"judged", "bluffed", "enhanced Hierophant"}) {
        SCOPED_TRACE(way);
        start();
        seat(1).addJudgeCard(RUSSIANROULETTE, kRoulette, false);
        seat(2).addJudgeCard(RUSSIANROULETTE, kSecond, false);
        seat(3).addJudgeCard(RUSSIANROULETTE, kThird, false);
        layAndJudge(0, RUSSIANROULETTE, kPassed, kBeer, false);
        events().PlayerDisCard(2, {kSecond});
        events().PlayerDisCard(3, {kThird});
        events().phaseChange(1, GamePhaseJudge);
        if (way == std::string_view{"judged"}) {
            judge(1, kRoulette, kBeer, false);
        } else if (way == std::string_view{"bluffed"}) {
            table().prompts().noactivePlayCardByType(1, BLUFF, BluffCauseRussianRoulette, 1);
            events().PlayerPlayOneCard(1, {deckCard(BLUFF)}, {}, false);
        } else {
            events().PlayerUseSkill(1, SkillHierophant, {}, {1}, true);
        }
        events().PlayerDisCard(2, {kRoulette});

        ASSERT_TRUE(judgementsShown(10));
        for (const int number : {0, 1, 2, 3}) {
            EXPECT_THAT(seat(number).judgeCards(), IsEmpty()) << number;
        }
        EXPECT_THAT(seat(4).judgeCards(), ElementsAre(kPassed));
        for (const CardId card : {kRoulette, kSecond, kThird}) {
            EXPECT_EQ(std::ranges::count(centre(), card), 1) << card;
        }
        leaveTable();
    }
}

// An enhanced Hierophant's roulette passes on unjudged in its turn; its other delayed cards stay.
// A roulette that the rules passed to it shows that pass first.
TEST_F(EventPresenterTest, AnEnhancedHierophantPassesOnlyItsRouletteOnceThePassToItIsShown) {
    for (const bool passShownFirst : {true, false}) {
        SCOPED_TRACE(passShownFirst);
        start();
        seat(1).addJudgeCard(LAXATIVE, kLaxative, false);
        layAndJudge(0, RUSSIANROULETTE, kRoulette, kBeer, false);
        if (passShownFirst) {
            ASSERT_TRUE(judgementsIdle(6));
        }
        events().phaseChange(1, GamePhaseJudge);
        events().PlayerUseSkill(1, SkillHierophant, {}, {1}, true);

        ASSERT_TRUE(judgementsShown(6));
        EXPECT_THAT(seat(0).judgeCards(), IsEmpty());
        EXPECT_THAT(seat(1).judgeCards(), ElementsAre(kLaxative));
        EXPECT_THAT(seat(2).judgeCards(), ElementsAre(kRoulette));
        EXPECT_EQ(std::ranges::count(centre(), kLaxative), 0);
        leaveTable();
    }
}

// A Hierophant also keeps the card turned for a judgement of its own that takes effect, cast just
// as its roulette's pass is: that cast passes nothing. An enhanced one's roulette passes on at its
// own cast, after the laxative judged before it; a plain one's is judged, and thrown as it hits.
TEST_F(EventPresenterTest, AHierophantKeepingAJudgementCardPassesNoRoulette) {
    constexpr CardId kTurned = deckCard(BASH, CardSuitDark);
    for (const bool enhanced : {false, true}) {
        SCOPED_TRACE(enhanced);
        start();
        seat(1).addJudgeCard(LAXATIVE, kLaxative, false);
        seat(1).addJudgeCard(RUSSIANROULETTE, kRoulette, false);
        const auto keepTurned = [&] {
            events().PlayerUseSkill(1, SkillHierophant, {}, {1}, enhanced);
            table().zones().cardFromTableToHeroOrPoint({kTurned}, 1, false, false);
        };
        events().phaseChange(1, GamePhaseJudge);
        judge(1, kLaxative, kTurned, true);
        keepTurned();
        events().phaseChange(1, GamePhaseJudge);
        if (enhanced) {
            events().PlayerUseSkill(1, SkillHierophant, {}, {1}, true);
        } else {
            judge(1, kRoulette, kTurned, true);
            keepTurned();
        }

        ASSERT_TRUE(judgementsShown(10));
        EXPECT_THAT(seat(1).judgeCards(), IsEmpty());
        EXPECT_EQ(seat(2).judgeCards(), enhanced ? CardIds{kRoulette} : CardIds{});
        EXPECT_EQ(std::ranges::count(centre(), kRoulette), enhanced ? 0 : 1);
        EXPECT_EQ(std::ranges::count(centre(), kLaxative), 1);
        leaveTable();
    }
}

// The rules run ahead of the table, which shows judgements one after another. What they did in
// the meantime must not be undone when a judgement's turn comes: a card turned before a shuffle
// left the pile before it, and a seat whose roulette has passed on may lay another at once.
TEST_F(EventPresenterTest, WhatTheRulesDidWhileAJudgementWaitedStaysWhenItIsShown) {
    constexpr CardId kSecondRoulette = deckCard(RUSSIANROULETTE, CardSuitHeart);
    start({.hand = {kSecondRoulette}});
    table().zones().setDeckWashNum(10);
    seat(2).addJudgeCard(LAXATIVE, kLaxative, false);
    seat(0).addJudgeCard(RUSSIANROULETTE, kRoulette, false);
    judge(2, kLaxative, kBash, false);
    judge(0, kRoulette, kBeer, false);
    table().zones().setDeckWashNum(30); // Reshuffled without the two turned cards.
    events().PlayerPlayOneCard(0, {kSecondRoulette}, {0}, false);

    ASSERT_TRUE(judgementsShown(8));
    EXPECT_EQ(table().zones().getDeckNumb(), 30);
    EXPECT_THAT(seat(0).judgeCards(), ElementsAre(kSecondRoulette));
    EXPECT_THAT(seat(1).judgeCards(), ElementsAre(kRoulette));
    EXPECT_THAT(seat(2).judgeCards(), IsEmpty());
    EXPECT_THAT(hand(), IsEmpty());
    for (const CardId card : {kRoulette, kSecondRoulette}) {
        const auto shown = findAll<Sprite>(seat(card == kRoulette ? 1 : 0).getHeroBuffNode());
        EXPECT_TRUE(std::ranges::all_of(shown, &Node::isVisible)) << card;
    }
}

// A judged delayed card goes to the discards at once for the rules, and a small draw pile may
// deal it again while the table still shows it on the seat, waiting for the judgement's turn. Its
// throw from the hand is then a throw from the hand, for the local seat and for any other.
TEST_F(EventPresenterTest, ADelayedCardDealtAgainBeforeItsJudgementIsShownLeavesFromTheHand) {
    for (const int owner : {0, 2}) {
        SCOPED_TRACE(testing::Message() << "seat " << owner);
        start({.hand = {kBash}});
        layAndJudge(owner, LAXATIVE, kLaxative, kBeer, true);
        if (owner == 0) {
            events().addSelfCards({kLaxative}, false);
        } else {
            events().addOthCards(1, owner);
        }
        const int held = seat(owner).getCardNumb();
        events().PlayerDisCard(owner, {kLaxative});

        ASSERT_TRUE(judgementsShown(8));
        EXPECT_EQ(seat(owner).getCardNumb(), held - 1);
        EXPECT_THAT(seat(owner).judgeCards(), IsEmpty());
        EXPECT_THAT(hand(), ElementsAre(kBash));
        leaveTable();
    }
}

// So too for a card laid on the same seat again: the judgement's show takes the first one away, not
// the second.
TEST_F(EventPresenterTest, ADelayedCardLaidAgainBeforeItsJudgementIsShownStays) {
    start();
    layAndJudge(0, LAXATIVE, kLaxative, kBeer, true);
    events().PlayerPlayOneCard(2, {kLaxative}, {0}, false);

    ASSERT_TRUE(judgementsShown(8));
    EXPECT_THAT(seat(0).judgeCards(), ElementsAre(kLaxative));
}

TEST_F(EventPresenterTest, OnlyAPlainBluffInTheJudgePhaseDropsADelayedCard) {
    start();
    seat(1).addJudgeCard(LAXATIVE, kLaxative, false);
    const auto bluff = [&](GamePhase phase, bool enhanced) {
        events().phaseChange(1, phase);
        table().prompts().noactivePlayCardByType(1, BLUFF, BluffCauseLaxative, 1);
        events().PlayerPlayOneCard(1, {deckCard(BLUFF)}, {}, enhanced);
        return seat(1).judgeCards().empty();
    };
    EXPECT_FALSE(bluff(GamePhasePlay, false));
    EXPECT_FALSE(bluff(GamePhaseJudge, true));
    EXPECT_TRUE(bluff(GamePhaseJudge, false));
}

// The rules pass a roulette on at once, and the table shows the pass after the judgement before
// it; a card laid on the next seat meanwhile is shown at once, ahead of the roulette. A Bluff in
// that seat's judge phase cancels the card that its prompt named, whatever the table's order, and
// only after the pass has been shown.
TEST_F(EventPresenterTest, ABluffInTheJudgePhaseCancelsTheCardItsPromptNamed) {
    for (const bool passShownFirst : {true, false}) {
        SCOPED_TRACE(passShownFirst);
        start({.hand = {kLaxative}});
        layAndJudge(0, RUSSIANROULETTE, kRoulette, kBeer, false);
        events().PlayerPlayOneCard(0, {kLaxative}, {1}, false);
        if (passShownFirst) {
            ASSERT_TRUE(judgementsIdle(6));
        }
        events().phaseChange(1, GamePhaseJudge);
        table().prompts().noactivePlayCardByType(1, BLUFF, BluffCauseRussianRoulette, 1);
        events().PlayerPlayOneCard(1, {deckCard(BLUFF)}, {}, false);

        ASSERT_TRUE(judgementsShown(6));
        EXPECT_THAT(seat(0).judgeCards(), IsEmpty());
        EXPECT_THAT(seat(1).judgeCards(), ElementsAre(kLaxative));
        EXPECT_THAT(seat(2).judgeCards(), ElementsAre(kRoulette));
        leaveTable();
    }
}

TEST_F(EventPresenterTest, HitsShowANumberOnlyOncePlayHasBegun) {
    start();
    events().playerLostBlood(1, -2, false);
    EXPECT_EQ(findByPicture("gameui_hit2.png"), nullptr);
    staged_->startTurn(2);
    events().playerLostBlood(1, -2, false);
    events().playerLostBlood(2, -7, false);
    EXPECT_NE(findByPicture("gameui_hit2.png"), nullptr);
    wait(2);
    EXPECT_EQ(events().heroDying(), &seat(1));
}

TEST_F(EventPresenterTest, TheRageSkillOpensAndClosesAtItsThreshold) {
    start();
    const int threshold = rageCondition(SkillLovers).normal;
    events().changeRage(0, threshold - 1);
    EXPECT_EQ(table().state().activeRageSkill, kSkillNone);
    events().changeRage(0, 1);
    EXPECT_EQ(table().state().activeRageSkill, SkillLovers);
    events().changeRage(0, -1);
    EXPECT_EQ(table().state().activeRageSkill, kSkillNone);
}

TEST_F(EventPresenterTest, EventsAboutUnknownSeatsCardsAndSkillsAreSkipped) {
    start({.hand = {kBash}});
    events().phaseChange(9, GamePhasePlay);
    events().PlayerPlayOneCard(9, {kBash}, {0}, false);
    events().PlayerPlayOneCard(1, {kSkillMadeCardId}, {0}, false);
    events().PlayerPlayOneCard(1, {}, {}, false);
    events().PlayerPlayOneCard(2, {deckCard(PICKPOCKET)}, {77}, true);
    events().PlayerUseSkill(1, static_cast<SkillIDS>(999), {kBeer}, {}, false);
    events().PlayerUseSkill(1, SkillPoolCue, {kSkillMadeCardId}, {77}, false);
    events().playerPickOneCardOrMore(0, 9, {kBash});
    events().playerLostBlood(9, -1, false);
    events().changePlayerStatus(9, PlayerStatusDead, 0);
    turnJudgement(table(), 1, kLaxative, kSkillMadeCardId);

    EXPECT_TRUE(table().judgements().isIdle());
    EXPECT_THAT(hand(), ElementsAre(kBash));
    EXPECT_EQ(seat(1).getCardNumb(), 4);
}

// Also fails when an effect names a picture, a movement or a sound that is not baked.
TEST_F(EventPresenterTest, EveryCardAndSkillEffectEndsAndLeavesTheSeatsInPlace) {
    start();
    staged_->startTurn(1);
    const int before = looseEffects();
    const Point place = seat(2).getPosition();
    for (const bool enhanced : {false, true}) {
        for (int kind = BASH; kind < ANYCARD; ++kind) {
            const auto type = static_cast<CARDDETAILTYPE>(kind);
            const CardId id = type > VULTURE && type != SENIORDODGE
                                  ? Card::makeID(CardTypeAbility, type, CardSuitDark, 14)
                                  : deckCard(type);
            events().PlayerPlayOneCard(1, {id}, {2, 1}, enhanced);
            events().changeRage(2, enhanced ? -1 : 1);
            events().playerLostBlood(2, -1, false);
            events().playerLostBlood(2, 1, enhanced);
            events().playerPickOneCardOrMore(2, 1, {kBash});
            events().PlayerDisCard(2, {kBeer});
            events().addOthCards(2, 2);
            wait(isAoe(type) ? 2 : 0.1F);
            endThePlay();
        }
    }
    for (std::uint16_t skill = 0; skill < kSkillCount; ++skill) {
        events().PlayerUseSkill(1, static_cast<SkillIDS>(skill), {kDart}, {2}, skill % 2 == 0);
        step();
        endThePlay();
    }
    wait(12);

    EXPECT_EQ(looseEffects(), before);
    EXPECT_LT(table().seatLayer().getPosition().distanceTo(winCenter()), 0.5F);
    EXPECT_LT(seat(2).getPosition().distanceTo(place), 0.5F);
}

} // namespace
} // namespace grumbleton
