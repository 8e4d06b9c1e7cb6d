#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/StandingTable.h"
#include "foundation/Build.h"
#include "meta/shop/membership/VipPrivilegePage.h"
#include "support/GameTest.h"
#include "widgets/TitleRibbon.h"

namespace grumbleton {
namespace {

class VipPageTest : public GameTest {};

// The page's title, "VIP3" and the word for privileges, stands on the red band of its ribbon in
// every language, at most of its size: clear of the medal at its left, and within the band above
// the ribbon's forked right end.
TEST_F(VipPageTest, TheTitleStandsBetweenTheRibbonsMedalAndItsForkedEnd) {
    for (const char* language : {"en", "de", "fra", "es", "it", "ned", "ru", "ch"}) {
        switchLanguage(language);
        Node* page = add(createVipPrivilegePage(3, {}), winCenter());
        Sprite* ribbon = findByPicture(kTitleRibbon, page);
        const Node* medal = findByPicture("ui_frame_name_01.png", page);
        ASSERT_NE(ribbon, nullptr);
        ASSERT_NE(medal, nullptr);
        const std::string& privileges = languageText().getGameGamePlayerVIPLevelTextInfo()[8];
        const auto* vip = dynamic_cast<const Label*>(findByText("VIP3", ribbon));
        const auto* word = dynamic_cast<const Label*>(findByText(privileges, ribbon));
        ASSERT_NE(vip, nullptr) << language;
        ASSERT_NE(word, nullptr) << language << ' ' << privileges;
        const Rect band = titleRibbonBand(*ribbon);
        const float bandEnd = ribbon->convertToWorldSpace({band.maxX(), band.center().y}).x;
        EXPECT_GE(lettersOf(*vip).minX(), medal->getWorldBoundingBox().maxX()) << language;
        EXPECT_GE(lettersOf(*word).minX(), lettersOf(*vip).maxX()) << language;
        EXPECT_LE(lettersOf(*word).maxX(), bandEnd) << language;
        EXPECT_GE(word->getScale(), 0.85F * 2) << language;
        page->removeFromParent();
    }
}

// The notes that a privilege needs a higher level hold their word for "required" at its size, on
// a plate as wide as it needs, in every language; the small notes on the VIP heroes keep their
// plate's width, so that neighbouring notes do not overlap.
TEST_F(VipPageTest, ABoxsLockNoteHoldsItsWordAtItsSize) {
    constexpr float kRequiredScale = 1.65F;
    for (const char* language : {"en", "de", "fra", "es", "it", "ned", "ru", "ch"}) {
        switchLanguage(language);
        Node* page = add(createVipPrivilegePage(1, {}), winCenter());
        const std::string& required = languageText().getGameGamePlayerVIPLevelTextInfo()[23];
        auto* whole = ExLabelBMFont::create(required, kFontCaption);
        whole->setScale(kRequiredScale);
        int notes = 0;
        for (Sprite* note : findAll<Sprite>(page)) {
            if (note->getPictureName() != "ui_shop_vip_lock_.png" || note->getScale() < 1) {
                continue;
            }
            const auto* word = dynamic_cast<const Label*>(findByText(required, note));
            ASSERT_NE(word, nullptr) << language;
            EXPECT_GE(word->getDrawnSize().width, 0.95F * whole->getDrawnSize().width)
                << language << ' ' << required;
            EXPECT_LE(word->getBoundingBox().maxX(), note->getContentSize().width) << language;
            ++notes;
        }
        EXPECT_GT(notes, 0) << language;
        page->removeFromParent();
    }
}

} // namespace
} // namespace grumbleton
