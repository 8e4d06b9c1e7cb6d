/*
 * Builds the announcement dialog from a data file in a fixed order: frame and button, title, then
 * the content, for which fonts are registered, a column is laid out and a scroll view is put
 * around it. The button only reports to the owner through onClose_; the dialog goes when the owner
 * calls the closing animation.
 */
#include "app/dialogs/GameAnnouncementDetailInfoLayer.h"

#include <algorithm>

#include "app/dialogs/DialogParts.h"
#include "base/SearchPaths.h"
#include "data/DataSource.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "engine/text/FontFactory.h"
#include "foundation/labels/SuperRichText.h"
#include "foundation/scroll/VerticalScrollView.h"

namespace grumbleton {
namespace {

constexpr const char* kFile = "GameAnnouncementDetailInfo.plist";
constexpr const char* kHeadingKey = "GameAnnouncementTitleInfoText";
constexpr const char* kParagraphKey = "GameAnnouncementContentInfoText";
constexpr int kPriority = -131;
// This and the next are positions in the settings layer's text list, so they must change along
// with it.
constexpr int kTitleText = 32;
constexpr int kConfirmText = 33;
constexpr int kFrontZ = 2;
constexpr int kHeadingTag = 2323;
constexpr int kParagraphTag = 4131;
constexpr Size kViewSize{565, 400};
constexpr Size kHeadingSize{550, 35};
constexpr float kGapBelowHeading = 35;
/// Keeps a paragraph nearer to its own heading than to the next.
constexpr float kParagraphLift = 18;

// Has to run before createColumn, so that the fonts exist under their names when the rich texts
// are made.
void registerFonts(const DataRow& file) {
    for (const DataRow& font : file.rows("GameAnnouncementContentConfigInfo")) {
        FontFactory::instance()->create_font(font.plainText("GameAnnouncementFontSignalName"),
                                             font.plainText("GameAnnouncementContentFontName"),
                                             font.real("GameAnnouncementFontSize"),
                                             font.integer("GameAnnouncementFontStyle"));
    }
}

/// The headings and paragraphs in a column at least as high as the view.
Node* createColumn(const DataRow& file) {
    Node* column = Layer::create();
    // The nodes first hang from y 0, and are lifted once the height is known.
    float depth = 0;
    // The depth is the height used so far. A block may have a heading, a paragraph or both, and
    // only what it has adds to it.
    for (const DataRow& block : file.rows("GameAnnouncementContentDetailInfo")) {
        if (block.has(kHeadingKey)) {
            // The first strip is placed at y -35, and the depth after it is 35 + 35 = 70.
            Node* strip =
                addPanel(column, "ui_daily_frame_rewards.png", kHeadingSize,
                         {kViewSize.width / 2, -depth - kHeadingSize.height}, {.tag = kHeadingTag});
            auto* heading = SuperRichText::create(block.readStringForPlistKey(kHeadingKey), 24, 30);
            // A rich text hangs half a row below its own rectangle.
            addNode(strip, heading, strip->getContentCenter() + Point{0, heading->getHeight() / 2},
                    {.anchor = kAnchorCenter});
            depth += kGapBelowHeading + kHeadingSize.height;
        }
        if (block.has(kParagraphKey)) {
            auto* text = SuperRichText::create(block.readStringForPlistKey(kParagraphKey), 20, 80);
            // The text is placed by its bottom left corner, so its height counts first. A
            // paragraph 100 high below one heading makes the depth 170 and lies at 18 - 170 =
            // -152.
            depth += text->getHeight();
            addNode(column, text, {10, kParagraphLift - depth},
                    {.anchor = Point{0, 0}, .tag = kParagraphTag});
        }
    }
    // Without the minimum, a short announcement would start low in the view instead of at its top.
    // A depth of 170 gives a height of 400.
    const float height = std::max(depth, kViewSize.height);
    column->setContentSize({kViewSize.width, height});
    // Lifts direct children only; a heading's text moves with its strip. At height 400 the lift is
    // 415, which takes a strip from -35 to 380 and a paragraph from -152 to 263.
    for (Node* node : column->getChildren()) {
        node->setPositionY(node->getPositionY() + height + 15);
    }
    return column;
}

} // namespace

GameAnnouncementDetailInfoLayer::GameAnnouncementDetailInfoLayer() : DialogLayer(kPriority) {}

bool GameAnnouncementDetailInfoLayer::exists() {
    // The file is looked for first, and read only if found. One that is there but has no entries
    // counts as no announcement.
    return SearchPaths::shared().find(kFile) && !gameData().source().dictionary(kFile).empty();
}

bool GameAnnouncementDetailInfoLayer::init() {
    if (!DialogLayer::init()) {
        return false;
    }
    Node* paper = addPanel(this, "ui_bg_rpgai_paper.png", {745, 616}, winCenter());
    addPanel(this, "ui_frame_secondpopup_04.png", {620, 445}, winCenter() + Point{-5, 18});
    addConfirmButton(paper, 26, languageText().getSettingLayerLabelInfo()[kConfirmText],
                     getButtonPriority(),
                     {this, &GameAnnouncementDetailInfoLayer::closeCurrentLayerFromParent});
    addTitle();
    addContent();
    return true;
}

void GameAnnouncementDetailInfoLayer::addTitle() {
    const float middle = winWidth() / 2;
    // Each side comes twice, which lays two starbursts on the same spot. Side 1 is the left one,
    // turned by 20; side -1 is the right one, turned by -20 and mirrored by its negative scale.
    for (const float side : {1.0F, 1.0F, -1.0F, -1.0F}) {
        Sprite* starburst = addSprite(this, "ui_Scoreboard_rpg_starburst_win.png",
                                      {side > 0 ? middle - 380 : middle + 385, 625},
                                      {.anchor = Point{0, 0}, .z = kFrontZ});
        starburst->setRotation(20 * side);
        starburst->setScaleX(side);
    }
    addSprite(this, "ui_profie_medal_05.png", {middle, 660}, {.z = kFrontZ})->setScaleY(1.2F);
    addLabel(this, languageText().getSettingLayerLabelInfo()[kTitleText], {middle, 660},
             {.font = kFontTitle, .scale = 1.5F, .fitWidth = 320, .z = kFrontZ});
}

void GameAnnouncementDetailInfoLayer::addContent() {
    const DataRow file = gameData().source().dictionary(kFile);
    registerFonts(file);
    Node* column = createColumn(file);
    auto* view = VerticalScrollView::createWithBar(column, kViewSize, getButtonPriority());
    // The column is at least as high as the view, so it is larger than the view only when the text
    // runs over.
    view->setExContentSize(column->getContentSize());
    view->setScrollBarVisible(false);
    addChildAt(view, {winWidth() / 2 - 285, 205}, kFrontZ);
}

void GameAnnouncementDetailInfoLayer::closeCurrentLayerFromParent() {
    playSound(sounds::kButton);
    // Called without a test for an empty callback, so the owner has to register one before the
    // button can be clicked.
    onClose_(this);
}

void GameAnnouncementDetailInfoLayer::playAnimiateWhenCloseGameAnnouncementDetailInfoLayer() {
    shrinkAway(this);
}

} // namespace grumbleton
