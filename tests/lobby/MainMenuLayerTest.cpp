#include <gmock/gmock.h>

#include "engine/text/BitmapFont.h"
#include "foundation/labels/ExLabelBMFont.h"
#include "lobby/LobbyTest.h"
#include "widgets/GameCurrencySprite.h"

namespace grumbleton {
namespace {

const std::string kEveryStar(30, '7');
const std::vector kButtons{LobbyEntry::Shop,       LobbyEntry::DailyTasks,   LobbyEntry::Ranking,
                           LobbyEntry::Academy,    LobbyEntry::Achievements, LobbyEntry::Manual,
                           LobbyEntry::Promotions, LobbyEntry::DailySignIn};

TEST_F(LobbyTest, EveryButtonOpensItsOwnEntry) {
    ProbeFlow::plan.entries = kButtons;
    ProbeFlow::plan.entries.insert(ProbeFlow::plan.entries.end(),
                                   {LobbyEntry::Settings, LobbyEntry::Mail, LobbyEntry::Lordship,
                                    LobbyEntry::Profile, LobbyEntry::Money});
    logInWith(kEveryStar);
    enter();
    for (const LobbyEntry entry : kButtons) {
        tap(menu().getButton(entry));
    }
    tap(findByPicture("ui_button_mainmenu_navigation_06Setting.png"));
    tap(findByPicture("ui_button_message.png"));
    tap(findByPicture("ui_buttonbg_mainmenu_lordship.png"));
    tap(findByPicture(playerInfo().getImagePath()));
    tap(findByTag(GameCurrencySprite::kDiamondButtonTag, lobby_->getCommonUILayer()));
    EXPECT_EQ(probe().opened, ProbeFlow::plan.entries);
}

// With every offer at once, the column still ends above the toolbar and no button covers another.
TEST_F(LobbyTest, EveryOfferKeepsClearOfTheOtherButtons) {
    const std::vector offers{LobbyEntry::Festival, LobbyEntry::Promotions, LobbyEntry::DailySignIn,
                             LobbyEntry::Praise, LobbyEntry::AITraining};
    ProbeFlow::plan.entries = kButtons;
    ProbeFlow::plan.entries.insert(
        ProbeFlow::plan.entries.end(),
        {LobbyEntry::Festival, LobbyEntry::Praise, LobbyEntry::AITraining});
    logInWith(kEveryStar);
    const GameServerFirstChargeDetailInfo festival{FirstChargeCommodityEnum::FestivalChapter, 0};
    if (!playerInfo().getFirstChargeDetailInfoArrayList().contains(festival)) {
        playerInfo().getFirstChargeDetailInfoArrayList().add(festival);
    }
    enter();
    std::vector<LobbyEntry> all = kButtons;
    all.insert(all.end(), {LobbyEntry::Festival, LobbyEntry::Praise, LobbyEntry::AITraining});
    for (const LobbyEntry offer : offers) {
        const MenuButton* button = menu().getButton(offer);
        ASSERT_NE(button, nullptr) << static_cast<int>(offer);
        const Rect box = button->getWorldBoundingBox();
        EXPECT_GE(box.minY(), 0);
        EXPECT_LE(box.maxX(), winWidth());
        for (const LobbyEntry other : all) {
            if (other != offer) {
                const Rect overlap =
                    box.intersection(menu().getButton(other)->getWorldBoundingBox());
                EXPECT_TRUE(overlap.size.isEmpty())
                    << static_cast<int>(offer) << " covers " << static_cast<int>(other);
            }
        }
    }
}

// With every button at once, in each language, no caption shrinks far below the size that its
// neighbours keep: a long one wraps, or takes the room that its button has beside the others. A
// single long word, which cannot wrap, keeps nearly its height in narrower letters.
class LobbyCaptionsTest : public LobbyTest, public testing::WithParamInterface<const char*> {
protected:
    LobbyCaptionsTest() : LobbyTest(HarnessOptions{.language = GetParam()}) {}

    /// Enters the lobby with every button at once, and gives them.
    std::vector<LobbyEntry> enterWithEveryButton() {
        std::vector<LobbyEntry> all = kButtons;
        all.insert(all.end(), {LobbyEntry::Festival, LobbyEntry::Praise, LobbyEntry::AITraining});
        ProbeFlow::plan.entries = all;
        logInWith(kEveryStar);
        playerInfo().getFirstChargeDetailInfoArrayList().add(
            {FirstChargeCommodityEnum::FestivalChapter, 0});
        enter();
        return all;
    }
};

TEST_P(LobbyCaptionsTest, EveryCaptionKeepsMostOfItsSize) {
    const std::vector<LobbyEntry> all = enterWithEveryButton();
    for (const LobbyEntry entry : all) {
        const MenuButton* button = menu().getButton(entry);
        ASSERT_NE(button, nullptr) << static_cast<int>(entry);
        const ExLabelBMFont* caption = button->getZoomInOutPlusButtonLabel();
        ASSERT_NE(caption, nullptr) << static_cast<int>(entry);
        const bool oneWord = caption->getString().find(' ') == std::string::npos;
        EXPECT_GE(heightKept(*caption), oneWord ? 0.85F : 0.65F) << caption->getString();
    }
}

// The letters of a caption, outline and all, keep to the face of the corner's panel, inside its
// golden rim, and off the picture of the button under them in the column.
TEST_P(LobbyCaptionsTest, CaptionsKeepOffTheRimAndTheButtonBelow) {
    // The panel's face ends this far inside the right edge of the corner's picture.
    constexpr float kRim = 19;
    enterWithEveryButton();
    const float face = menu().getLeftBottomBacksprite()->getWorldBoundingBox().maxX() - kRim;
    for (const LobbyEntry entry : {LobbyEntry::Academy, LobbyEntry::Manual}) {
        const ExLabelBMFont* caption = menu().getButton(entry)->getZoomInOutPlusButtonLabel();
        EXPECT_LE(lettersOf(*caption).maxX(), face) << caption->getString();
    }
    // The festival's caption stands over the offers' button, 100 points below its own.
    const Rect festival =
        lettersOf(*menu().getButton(LobbyEntry::Festival)->getZoomInOutPlusButtonLabel());
    EXPECT_GE(festival.minY(),
              menu().getButton(LobbyEntry::Promotions)->getWorldBoundingBox().maxY());
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, LobbyCaptionsTest,
                         testing::Values("en", "ch", "fra", "it", "de", "es", "ned", "ru"));

} // namespace
} // namespace grumbleton
