#include "EventPresenterTest.h"

#include <gmock/gmock.h>

#include <cmath>
#include <ranges>

#include "battle/SkillTraits.h"
#include "battle/panels/AllHeroLayer.h"
#include "battle/panels/HeroMask.h"
#include "battle/table/TableFrame.h"
#include "battle/table/TableTags.h"
#include "battle/table/input/AnswerButtons.h"
#include "battle/table/opening/TableOpening.h"
#include "battle/table/show/JudgeQueue.h"
#include "battle/table/show/TableEffects.h"
#include "battle/table/talk/BattleTexts.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "engine/render/Damage.h"
#include "engine/render/Renderer.h"
#include "foundation/touch/ClickableButtonSprite.h"

namespace grumbleton {
namespace {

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

// However many cards a play holds, the centre is laid out once for it, and it holds no more cards
// than a deck: the rest of a play are left where they were. A host that sent plays of hundreds of
// cards stalled the table for minutes.
TEST_F(EventPresenterTest, APlayIsLaidOutOnceAndTheCentreHoldsNoMoreThanADeck) {
    CardIds play;
    for (int count = 0; count < 200; ++count) {
        play.add(count % 2 == 0 ? kBash : kBeer);
    }
    for (const int player : {1, 0}) {
        SCOPED_TRACE(player);
        start({.hand = player == 0 ? play : CardIds{}});
        const CardZones& zones = table().zones();
        const int before = zones.centreLayings();
        events().PlayerDisCard(player, play);
        EXPECT_EQ(zones.centreLayings(), before + 1);
        EXPECT_EQ(centre().count(), 104);
        wait(1);
        events().PlayerDisCard(player, play);
        wait(1);
        EXPECT_EQ(zones.centreLayings(), before + 1);
        EXPECT_EQ(centre().count(), 104);
        EXPECT_EQ(hand().count(), player == 0 ? 96 : 0);
    }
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
