#include "lobby/settings/SettingLayer.h"

#include <algorithm>

#include "data/GameManualLanguageTextInfo.h"
#include "engine/text/BitmapFont.h"
#include "foundation/labels/ExLabelBMFont.h"
#include "foundation/labels/SharedScale.h"
#include "lobby/LobbyTest.h"
#include "lobby/settings/SettingsFlow.h"

namespace grumbleton {
namespace {

using enum SettingLayer::Text;

/// A language, and wordings of one caption in each row that are too long for their buttons.
struct LongWording {
    const char* language;
    const char* redeemCode;
    const char* about;
};

class SettingLayerTest : public LobbyTest, public testing::WithParamInterface<LongWording> {
protected:
    SettingLayerTest() : LobbyTest(HarnessOptions{.language = GetParam().language}) {
        LobbyFlows::shared().add<SettingsFlow>();
    }
};

// Captions that stand side by side are set at one size, the smallest that fits them all, so that
// a long wording does not leave its caption smaller than its neighbours.
TEST_P(SettingLayerTest, EachRowOfButtonsSetsItsCaptionsAtOneSize) {
    logIn();
    enter();
    const TextList& shipped = languageText().getSettingLayerLabelInfo();
    std::vector<std::string> texts(shipped.begin(), shipped.end());
    texts[kRedeemCode] = GetParam().redeemCode;
    texts[kAbout] = GetParam().about;
    gameData().language().setSettingLayerLabelInfo(texts);
    tap(findByPicture("ui_button_mainmenu_navigation_06Setting.png"));
    wait(1);
    auto* screen = find<SettingLayer>();
    ASSERT_NE(screen, nullptr) << describe();

    const auto caption = [&](int entry) -> ExLabelBMFont* {
        for (ExLabelBMFont* label : findAll<ExLabelBMFont>(screen)) {
            if (label->getString() == texts[entry]) {
                return label;
            }
        }
        return nullptr;
    };
    for (const auto& [row, full] :
         {std::pair{std::vector{kAnnouncement, kRedeemCode, kCommunity}, 1.3F},
          std::pair{std::vector{kHelp, kAbout}, 1.4F}}) {
        std::vector<float> sizes;
        for (const int entry : row) {
            const ExLabelBMFont* label = caption(entry);
            ASSERT_NE(label, nullptr) << texts[entry];
            sizes.push_back(drawnScale(*label));
            EXPECT_LE(label->getDrawnSize().width, label->getParent()->getWidth() - 24 + 0.5F)
                << texts[entry];
        }
        // The long wording had to shrink, and took its neighbours with it.
        EXPECT_LT(*std::min_element(sizes.begin(), sizes.end()), full * 0.95F);
        for (const float size : sizes) {
            EXPECT_NEAR(size, sizes.front(), 1e-3F);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    LongWords, SettingLayerTest,
    testing::Values(LongWording{"de", "Geschenkgutschein einlösen",
                                "Die Vorgeschichte der Schenke"},
                    LongWording{"ru", "Ввести подарочный код", "Предыстория трактира"},
                    LongWording{"fra", "Utiliser un code cadeau", "L'histoire de la taverne"},
                    LongWording{"ned", "Cadeaucode inwisselen", "Het verhaal van de herberg"}),
    [](const testing::TestParamInfo<LongWording>& info) { return info.param.language; });

} // namespace
} // namespace grumbleton
