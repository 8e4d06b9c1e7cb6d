#include "app/dialogs/GameAnnouncementDetailInfoLayer.h"

#include "data/DataRow.h"
#include "data/DataSource.h"
#include "engine/text/RichText.h"
#include "foundation/labels/SuperRichText.h"
#include "foundation/scroll/VerticalScrollView.h"
#include "support/GameTest.h"

namespace grumbleton {
namespace {

constexpr int kParagraphTag = 4131;
/// The column's width less the paragraphs' margin.
constexpr float kRowWidth = 555;

using AnnouncementTest = GameTest;

std::size_t rowsWritten(const std::string& paragraph) {
    std::size_t rows = 1;
    for (std::size_t at = paragraph.find("<br/>"); at != std::string::npos;
         at = paragraph.find("<br/>", at + 1)) {
        ++rows;
    }
    return rows;
}

// A paragraph's rows do not wrap by width: a translated row that is too long is cut at the
// column's edge, or split after so many bytes, which strands a word or two on a row of its own
// and pushes the last notice out of sight.
TEST_F(AnnouncementTest, EveryLanguageShowsEachWrittenRowWholeAndEveryNoticeInView) {
    for (const char* language : {"en", "ch", "fra", "it", "de", "es", "ned", "ru"}) {
        SCOPED_TRACE(language);
        useLanguage(language);
        auto* notices = add(GameAnnouncementDetailInfoLayer::create());
        std::vector<std::string> written;
        for (const DataRow& notice : gameData()
                                         .source()
                                         .dictionary("GameAnnouncementDetailInfo.plist")
                                         .rows("GameAnnouncementContentDetailInfo")) {
            written.push_back(notice.readStringForPlistKey("GameAnnouncementContentInfoText"));
        }
        std::vector<SuperRichText*> shown;
        for (SuperRichText* text : findAll<SuperRichText>(notices)) {
            if (text->getTag() == kParagraphTag) {
                shown.push_back(text);
            }
        }
        ASSERT_EQ(shown.size(), written.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const std::vector<engine::RichText*> rows = findAll<engine::RichText>(shown[i]);
            EXPECT_EQ(rows.size(), rowsWritten(written[i])) << written[i];
            for (const engine::RichText* row : rows) {
                EXPECT_LE(row->getContentSize().width, kRowWidth) << written[i];
            }
        }
        // The last row stands above the bottom of the view before anything is scrolled.
        const auto* view = find<VerticalScrollView>(notices);
        ASSERT_NE(view, nullptr);
        EXPECT_GE(findAll<engine::RichText>(shown.back()).back()->convertToWorldSpace({}).y,
                  view->convertToWorldSpace({}).y);
        notices->removeFromParent();
        step();
    }
}

} // namespace
} // namespace grumbleton
