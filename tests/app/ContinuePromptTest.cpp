#include <algorithm>
#include <chrono>
#include <utility>

#include "app/loading/ContinuePrompt.h"
#include "data/GameManualLanguageTextInfo.h"
#include "engine/motion/ArmatureData.h"
#include "support/GameTest.h"

namespace grumbleton {
namespace {

using ContinuePromptTest = GameTest;

/// The strip's ends fade out; the words keep at least this far inside them.
constexpr float kStripEnd = 16;

// The words pop in at their full width, then swell, while their strip appears under them: at no
// frame of it do they reach past the strip's ends, in any language and either look.
TEST_F(ContinuePromptTest, TheWordsStayOnTheirStripWhileBothAppear) {
    const auto strip = engine::ArmatureData::read("ui_game_prompt.ExportJson");
    const float frame = std::chrono::duration<float>(engine::kFrameDuration).count();
    for (const auto& [look, movement] : {std::pair{ContinuePrompt::Look::Green, "appear"},
                                         std::pair{ContinuePrompt::Look::Gold, "appear_y"}}) {
        const engine::MovementData* appear = strip.find(movement);
        ASSERT_NE(appear, nullptr);
        ASSERT_EQ(appear->tracks.size(), 1U);
        const engine::TrackData& track = appear->tracks.front();
        const float width =
            track
                .fit(Sprite::create(strip.pictures.at(static_cast<std::size_t>(track.picture)))
                         ->getContentSize())
                .width;
        for (const char* language : {"en", "ch", "fra", "it", "de", "es", "ned", "ru"}) {
            SCOPED_TRACE(language);
            useLanguage(language);
            runScene(Scene::create());
            auto* prompt = add(ContinuePrompt::create(look), winCenter());
            const Node* words = findByText(languageText().getClickScreenContinueLable(), prompt);
            ASSERT_NE(words, nullptr);
            for (float time = 0; time <= appear->duration; time += frame) {
                step();
                // The strip may stand one frame behind the words or ahead of them.
                const float stripWidth =
                    width * std::min({track.scaleX.at(time, 1), track.scaleX.at(time + frame, 1),
                                      track.scaleX.at(time + 2 * frame, 1)});
                EXPECT_LE(words->getWidth() * words->getScaleX(), stripWidth - 2 * kStripEnd)
                    << movement << " at " << time + frame << " s";
            }
        }
    }
}

} // namespace
} // namespace grumbleton
