/*
 * Builds a rules overlay and the scrollable pages shown in it. Opening lays out the side panel and
 * then shows the videos page, so the overlay starts with content. A page button leads to showPage,
 * which drops the old page, fills a new one from the game data and wraps it in a scroll view. Page
 * height is settled while the page is filled, so the scroll view must be sized afterwards. A
 * tapped video passes from the page's callback to the menu's and on to the opener. Closing blocks
 * further page changes until the fade ends and the overlay removes itself.
 */
#include "meta/manual/GameMenualRuleSubmenuLayer.h"

#include <algorithm>

#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "foundation/Build.h"
#include "foundation/labels/ExLabelBMFont.h"
#include "foundation/scroll/ExtScrollView.h"
#include "foundation/sound/ExtSimpleAudioEngine.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "foundation/touch/ZoomInOutButtonSprite.h"
#include "meta/manual/ManualTexts.h"

namespace grumbleton {
namespace {

using namespace manualText;

constexpr Color kTitleColor{199, 234, 255};
constexpr Color kParagraphColor{106, 177, 219};
constexpr float kTextWidth = 660;
constexpr float kPanelScale = 1.84F;
constexpr float kBaseScale = 1.14F;
constexpr int kShadeTopTag = 2323;
constexpr int kShadeBottomTag = 4131;

} // namespace

// A page

void GameManualRuleDisplaylayer::updateGameRuleShowContentInfo(
    const std::vector<RuleArticle>& articles) {
    // Lays everything out downwards from y = 0 at negative positions, because the total height is
    // known only at the end, then lifts it all by that height. An empty list leaves a blank page
    // of the view's size.
    removeAllChildren();
    float depth = 5;
    // Takes the distance down from the top and returns the drawn height, by which the caller moves
    // its own cursor on.
    const auto addText = [&](const std::string& text, Color color, float scale, float below) {
        ExLabelBMFont* label = addLabel(this, text, {10, -below},
                                        {.font = kFontBody,
                                         .scale = scale / 1.4F,
                                         .color = color,
                                         .anchor = kAnchorTopLeft,
                                         .width = kTextWidth});
        return label->getDrawnSize().height;
    };
    for (const RuleArticle& article : articles) {
        // With a title 40 high at depth 5, the first paragraph starts at 60. If that is 100 high,
        // d becomes 170, and a separator 10 high leaves the next article at 190.
        float d = depth + addText(article.title, kTitleColor, 2.05F, depth) + 15;
        for (const std::string& paragraph : article.paragraphs) {
            d += addText(paragraph, kParagraphColor, 1.35F, d) + 10;
        }
        Sprite* line = addSprite(this, "gameui_tips_line.png", {0, 0});
        line->setScaleX(1.5F);
        // Three quarters of the width is half of the width scaled by 1.5, which puts the left end
        // of the centred line at x = 0.
        line->setPosition({line->getWidth() * 0.75F, -d - line->getHeight() / 2});
        depth = d + line->getHeight() + 10;
    }
    // A short page still fills the view: depth 190 gives height 605, so a title laid at -5 ends up
    // at 600, just under the top edge.
    const float height = std::max(depth, kViewSize.height);
    for (Node* child : getChildren()) {
        child->setPositionY(child->getPositionY() + height);
    }
    setContentSize({kViewSize.width, height});
}

void GameManualRuleDisplaylayer::updateGameRuleShowContentInfoWhenInstructionalVideoBtnCLickedEnd(
    int priority, VideoCallback callback) {
    removeAllChildren();
    onVideo_ = std::move(callback);
    const ArrayList<YouTobeVideoConfigInfo> videos =
        gameData().scenery().getGameRuleLayerYouTobeVideoConfigInfoArrayList();
    videos_.assign(videos.begin(), videos.end());
    const float h = Sprite::create("ui_teaching_video_bg.png")->getHeight();
    const float height = std::max(kViewSize.height, h * 2 * static_cast<float>(videos_.size()));
    setContentSize({kViewSize.width, height});
    if (videos_.empty()) {
        // The first entry's frame says that there is nothing to play, so the page is not bare.
        Sprite* frame =
            addSprite(this, "ui_teaching_video_bg.png", {kViewSize.width / 2 - 10, height},
                      {.scale = 2, .anchor = kAnchorTop});
        addLabel(frame, languageText().getGameManualLayerContentTextInfo()[kNoVideos],
                 frame->getContentCenter(),
                 {.font = kFontBody,
                  .scale = 0.65F,
                  .color = kParagraphColor,
                  .fitWidth = frame->getWidth() - 30});
    }
    for (std::size_t k = 0; k < videos_.size(); ++k) {
        // The menu passes -26, which its scroll view also uses, so these buttons get -27 and do
        // not share a priority with the view that holds them.
        auto* button =
            ZoomInOutButtonSprite::create("ui_teaching_video_bg.png", priority - 1, true, false);
        button->setScaleFactor(0.95F);
        button->setTouchRectScale(2);
        // The handler captures its own copy, so it does not depend on videos_ keeping its contents
        // or its storage.
        const YouTobeVideoConfigInfo video = videos_[k];
        button->setOnClick({this, [this, video] { onVideo_(video); }});
        addNode(this, button,
                {kViewSize.width / 2 - 10, height - (h + 10) * 2 * static_cast<float>(k)},
                {.scale = 2, .anchor = kAnchorTop});
        addLabel(button, video.caption, {45, h / 2},
                 {.font = kFontBody,
                  .scale = 0.65F,
                  .color = kParagraphColor,
                  .anchor = kAnchorLeft,
                  .fitWidth = button->getWidth() - 60});
        Sprite* play = addSprite(button, "ui_video_pictureplay.png", {0, h / 2}, {.scale = 0.5F});
        play->setPositionX(play->getWidth() / 4);
    }
}

// The menu

GameMenualRuleSubmenuLayer::GameMenualRuleSubmenuLayer() : DialogLayer(kPriority) {}

bool GameMenualRuleSubmenuLayer::init() {
    if (!DialogLayer::init()) {
        return false;
    }
    const float w = winWidth();
    const float h = winHeight();
    auto* backdrop = ColorLayer::create({0, 0, 0, 0});
    // Lets the backdrop's opacity carry over to the board, so closing needs no separate fade for
    // the board.
    backdrop->setCascadeOpacityEnabled(true);
    backdrop_ = addChildAt(backdrop, {});
    Sprite* board = addSprite(backdrop, "ui_background_Scoreboard.png", {w / 2 + 120, h / 2});
    // The board is turned by 90 degrees, so the first factor stretches it vertically on screen and
    // the second horizontally.
    board->setScale(2, 3.05F);
    board->setRotation(90);
    board->setOpacity(0);
    // The same shade serves both edges of the page, with -1 mirroring the lower one. At z 255 they
    // lie over the page, which has z 2.
    for (const auto& [tag, y, flip] : {std::tuple{kShadeTopTag, h / 2 + 302, 1.0F},
                                       std::tuple{kShadeBottomTag, h / 2 - 272, -1.0F}}) {
        Sprite* shade = addSprite(this, "ui_shady_excessive.png", {board->getPositionX(), y},
                                  {.z = 255, .tag = tag});
        shade->setScale(42, flip);
        shade->setOpacity(0);
        shade->runAction(fadeTo(0.35F, 200));
    }

    Node* panel = Node::create();
    panel->setCascadeOpacityEnabled(true);
    for (int j = 0; j < 6; ++j) {
        Sprite* piece = addSprite(
            panel,
            j < 5 ? "ui_background_systemmenu_b_01.png" : "ui_background_systemmenu_b_02.png",
            {0, 0}, {.scale = kPanelScale, .anchor = kAnchorTop});
        // Each piece is offset by multiples of its own height, so the two images must be equally
        // tall for the column to join without a gap.
        piece->setPosition(
            {w / 2 - 385, h - piece->getHeight() * kPanelScale * static_cast<float>(j)});
    }
    const TextList& texts = languageText().getGameManualLayerContentTextInfo();
    // The first four must stay in the order of Page, since the button index is cast to a page
    // below; the fifth belongs to the close button.
    const std::string captions[] = {
        texts[kRulesVideos], languageText().getUIStringManualCardTabBasicRule(),
        languageText().getUIStringManualCardTabGlossary(),
        languageText().getUIStringManualCardTabRage(), texts[kRulesClose]};
    float y = h - 150;
    for (int i = 0; i < 5; ++i) {
        Sprite* base = addSprite(panel, "ui_button_shop_bg.png", {w / 2 - 385, y},
                                 {.scale = kBaseScale, .z = 1});
        auto* button = ClickableButtonSprite::create(
            i < 4 ? "ui_button_shop_PopUpBox_buy_diamond.png"
                  : "ui_button_shop_PopUpBox_buy_exit.png",
            ClickableButtonLabelStyle{.text = captions[i], .scale = 1.6F}, "", kButtonPriority,
            true, true);
        addNode(panel, button, base->getPosition(), {.z = 2});
        // buttons_ and bases_ have four slots, so index 4, the close button, must not be stored in
        // them.
        if (i < 4) {
            const auto page = static_cast<Page>(i);
            button->setOnClick({this, [this, page] { showPage(page); }});
            buttons_[i] = button;
            bases_[i] = base;
        } else {
            button->setOnClick({this, [this] { onResponseCloseBtnClickedEnd(); }});
            close_ = button;
        }
        y -= base->getHeight() * kBaseScale + 35;
    }
    marker_ = addSprite(panel, "ui_button_bg_pitchon.png", bases_[0]->getPosition(),
                        {.scale = kBaseScale, .z = 3});
    panel->setOpacity(0);
    // The panel starts left of its place by w / 2 - 150, and the moves below bring it to x = 0.
    // With w = 1280 it goes from -490 to 0, then to -10 and back to 0.
    panel_ = addNode(this, panel, {150 - w / 2, 0}, {.z = 3});

    backdrop->runAction(fadeTo(0.35F, 200));
    board->runAction(fadeTo(0.35F, 255));
    panel->runAction(spawn(
        fadeTo(0.35F, 255),
        sequence(easeBounceIn(moveBy(0.25F, {w / 2 - 150, 0})),
                 easeBounceIn(moveBy(0.15F, {-10, 0})), easeBounceIn(moveBy(0.15F, {10, 0})))));
    // Must come after the marker and the bases are set, as showPage moves the one onto the other.
    showPage(Page::Videos);
    return true;
}

// Ignores the page already shown and any request made while closing, so a repeated tap neither
// rebuilds the page nor resets its scroll position.
void GameMenualRuleSubmenuLayer::showPage(Page page) {
    if (shown_ == page || closing_) {
        return;
    }
    if (Node* old = getChildByTag(kPageTag)) {
        // The old page gives up its tag first, so that kPageTag stands for the new page alone.
        old->setTag(kNoTag);
        old->removeFromParent();
    }
    // Nothing has been shown yet when init opens the first page, so that one appears without the
    // sound.
    if (shown_) {
        playSound(sounds::kSelection);
    }
    shown_ = page;
    marker_->setPosition(bases_[static_cast<int>(page)]->getPosition());
    auto* content = GameManualRuleDisplaylayer::create();
    const TextTables& texts = gameData().texts();
    switch (page) {
    case Page::Videos:
        // The menu's onVideo_ is read at the tap, not here, so a delegate registered after init
        // has built this page is still the one called.
        content->updateGameRuleShowContentInfoWhenInstructionalVideoBtnCLickedEnd(
            kButtonPriority,
            {this, [this](const YouTobeVideoConfigInfo& video) { onVideo_(video); }});
        break;
    case Page::Goal:
        content->updateGameRuleShowContentInfo(texts.getGameGeneralRuleInfo());
        break;
    case Page::Preparation:
        content->updateGameRuleShowContentInfo(texts.getGameReadyRuleInfo());
        break;
    case Page::Play:
        content->updateGameRuleShowContentInfo(texts.getGameManualGlossaryInfo());
        break;
    }
    const Size view = content->getViewSize();
    auto* scroll = ExtScrollView::create(view, content, kButtonPriority);
    scroll->setDirection(ScrollDirection::Vertical);
    scroll->setContentSize(content->getContentSize());
    // Starts at the top of the page: content 1000 high in the 605 view gets offset -395. The
    // offset is at most 0, because a page is at least as high as the view.
    scroll->setContentOffset({0, view.height - content->getContentSize().height});
    addNode(this, scroll, {winWidth() / 2 - 220, 96}, {.z = 2, .tag = kPageTag});
}

void GameMenualRuleSubmenuLayer::onResponseCloseBtnClickedEnd() {
    if (closing_) {
        return;
    }
    // Set before the animations start, so a second tap cannot start them again and showPage adds
    // no page to the vanishing menu.
    closing_ = true;
    playSound(sounds::kCloseWindow);
    panel_->runAction(spawn(fadeTo(0.15F, 0), easeSineIn(moveBy(0.15F, {-300, 0}))));
    // The shades are children of the menu and not of the backdrop, so they need fades of their
    // own.
    for (const int tag : {kShadeTopTag, kShadeBottomTag}) {
        if (Node* shade = getChildByTag(tag)) {
            shade->runAction(fadeTo(0.15F, 0));
        }
    }
    if (Node* page = getChildByTag(kPageTag)) {
        page->setCascadeOpacityEnabled(true);
        page->runAction(fadeTo(0.15F, 0));
    }
    // Removal waits for this fade. The other closing animations also last 0.15 seconds, so
    // lengthening one of them alone would cut it off.
    backdrop_->runAction(sequence(fadeTo(0.15F, 0), call({this, [this] { removeFromParent(); }})));
}

} // namespace grumbleton
