/*
 * Opens the list of fight records with made-up defences and attacks and works it by touch. Two
 * callbacks report back into the fixture: one notes the player whose revenge was asked for, the
 * other counts requests to close. The defences are shown first, and the attacks after a tap on
 * their tab.
 */
#include <gmock/gmock.h>

#include "foundation/touch/ClickableButtonSprite.h"
#include "foundation/touch/ZoomInOutButtonSprite.h"
#include "modes/threev3/Asynchronous3V3FightRecordLayer.h"
#include "support/GameTest.h"
#include "widgets/GameUiTip.h"

namespace grumbleton {
namespace {

using Record = Game3V3ModeSinglFightRecordInfo;
using Row = Asynchronous3V3FightSingleRecordSprite;
using Records = Asynchronous3V3FightRecordLayer;

constexpr std::uint16_t kLeader = 12;
constexpr std::uint16_t kLeft = 13;

// The line-up is added leader first, though his slot is 2, so list order and standing order
// differ. The age of 12,300 seconds is what the row shows as "3 h 25 min ago".
Record fight(std::uint8_t kind, std::uint16_t player, std::int16_t change, std::uint8_t revenge) {
    Record record{.kind = kind,
                  .playerID = player,
                  .nickName = "Player " + std::to_string(player),
                  .creditChange = change,
                  .revengeState = revenge,
                  .ageSeconds = 3 * 3600 + 25 * 60};
    record.lineUp.add({.heroID = kLeader, .level = 3, .slot = 2});
    record.lineUp.add({.heroID = kLeft, .level = 4, .slot = 1});
    record.lineUp.add({.heroID = 14, .level = 5, .slot = 3});
    return record;
}

class FightRecordsTest : public GameTest {
protected:
    // Takes both lists by value and moves them on, so a test can write them in place. Closing is
    // only counted; the layer stays up.
    Records* open(ArrayList<Record> defences, ArrayList<Record> attacks) {
        auto* records =
            add(Records::create(std::move(defences), std::move(attacks), [this](Node* row) {
                avenged_.push_back(static_cast<Row*>(row)->getPlayerId());
            }));
        records->registerBtnClickedEndEventDelegate([this](Node*) { ++closes_; });
        wait(0.6F);
        return records;
    }
    std::vector<Row*> rows() { return findAll<Row>(); }

    std::vector<std::uint16_t> avenged_;
    int closes_ = 0;
};

TEST_F(FightRecordsTest, ADefenceOffersRevengeWhileItIsOpenAndAnAttackNever) {
    // 40,001 lies above 32,767, so an id squeezed into a signed 16-bit number on its way to the
    // callback would come out wrong.
    open({fight(Record::kDefence, 40'001, -20, Record::kRevengeOpen),
          fight(Record::kDefence, 7, 0, 1)},
         {fight(Record::kAttack, 9, 25, Record::kRevengeOpen)});
    ASSERT_EQ(rows().size(), 2U);
    EXPECT_THAT(visibleTexts(rows()[0]),
                testing::IsSupersetOf({"Defence broken", "-20", "3 h 25 min ago", "Revenge"}));
    // A change of 0 still gets a plus sign, and revenge that isn't open leaves a text in place of
    // the button.
    EXPECT_THAT(visibleTexts(rows()[1]),
                testing::IsSupersetOf({"Defence broken", "+0", "Revenge not possible"}));
    EXPECT_NE(findByPicture("ui_bg_3v3_defensiverecords_01.png", rows()[1]), nullptr);

    tap(findByTag<ClickableButtonSprite>(Row::kRevengeButtonTag, rows()[0]));
    EXPECT_EQ(avenged_, (std::vector<std::uint16_t>{40'001})) << "the whole 16-bit id";

    tapText("Attacks");
    ASSERT_EQ(rows().size(), 1U);
    EXPECT_THAT(visibleTexts(rows()[0]), testing::IsSupersetOf({"Attack won", "+25"}));
    // This attack carries the open revenge state as well, so it is the kind of fight that rules
    // the button out.
    EXPECT_EQ(findByTag<ClickableButtonSprite>(Row::kRevengeButtonTag, rows()[0]), nullptr);
    EXPECT_EQ(closes_, 0);
}

TEST_F(FightRecordsTest, TheLeaderStandsSecondAndShowsHisTipWhilePressed) {
    open({fight(Record::kDefence, 5, 12, 2)}, {});
    Row* row = rows().at(0);
    Node* leader = findByTag<ZoomInOutButtonSprite>(kLeader, row);
    Node* left = findByTag<ZoomInOutButtonSprite>(kLeft, row);
    ASSERT_NE(leader, nullptr);
    // Slot 1 stands to the left of slot 2, although the leader was added first.
    EXPECT_LT(centerOf(left).x, centerOf(leader).x);
    EXPECT_NE(findByPicture("ui_frame_3v3_defensiverecords_kinghero.png", leader), nullptr);

    // The touch is held, not tapped, because the tip lasts only until the release.
    press(centerOf(leader));
    EXPECT_NE(find<GameUiTip>(), nullptr);
    EXPECT_EQ(row->getCurrentSelectedHeroInfo().heroID, kLeader);
    release();
    EXPECT_EQ(find<GameUiTip>(), nullptr);
}

TEST_F(FightRecordsTest, AnEmptyListSaysSoAndATapOutsideCloses) {
    open({}, {});
    EXPECT_NE(findByText("No fights yet."), nullptr);
    tap({4, 4});
    EXPECT_EQ(closes_, 1);
}

} // namespace
} // namespace grumbleton
