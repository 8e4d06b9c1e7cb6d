/*
 * Walks the player through the pictures and texts that explain a game mode. The mode picks a
 * topic, which gives the title, the pages and the settings key that is marked on opening. The two
 * buttons move `pageIndex_` and have the page rebuilt; at the last page the right button changes
 * its picture, word and callback, and going back restores them. `panel_` must exist before a page
 * is drawn or closing by outside touches is turned on, since both use it.
 */
#include "widgets/GamePlayExplainLayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

#include "base/SettingsStore.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/SceneryTable.h"
#include "data/TextTables.h"
#include "foundation/dialogs/Popups.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "widgets/PictureListKeeper.h"

namespace grumbleton {
namespace {

constexpr int kPreviousText = 8;
constexpr int kNextText = 9;
constexpr int kStartText = 10;
constexpr int kCloseText = 12;

constexpr int kGuideZ = -1;
constexpr int kTitleZ = 2;
constexpr int kButtonZ = 15;
constexpr float kButtonTextScale = 1.5F;
/// The arrow of a page button fills this much of the face at one end. The word keeps clear of that
/// much on both sides, so that it stays centred on the face.
constexpr float kArrowSpan = 34;
constexpr Color kPagingColor{193, 161, 100};
constexpr Color kFinishColor{199, 255, 200};

// Several modes may share a topic. Those with the same `seenKey` are marked as seen together.
struct Topic {
    std::size_t index; ///< Of its title and of its pages.
    const char* seenKey;
};

/// By mode.
constexpr std::array<Topic, 10> kTopics{{
    {4, "GameSpecifiedCardBtnFirstClickedFlag"},
    {1, "GamePVP5PeopleModeBtnFirstClickedFlag"},
    {1, "GamePVP5PeopleModeBtnFirstClickedFlag"},
    {1, "GamePVP5PeopleModeBtnFirstClickedFlag"},
    {3, "GamePVP1V1FreeModeBtnFirstClickedFlag"},
    {3, "GamePVP1V1FreeModeBtnFirstClickedFlag"},
    {0, "GamePVCPracticeDojoModeBtnFirstClickedFlag"},
    {2, "GamePVC1V1FreeModeBtnFirstClickedFlag"},
    {4, "GameAcademyBtnFirstClickedFlag"},
    {5, "GameAsynchronousModeBtnFirstClickedFlag"},
}};

// A page's texts stand in a row of captions or alone as a foot line; each wraps, and at worst
// shrinks, to the width it has before its neighbour or the panel's frame.
constexpr float kFrameMargin = 30;
constexpr float kLabelGap = 8;
constexpr float kLabelHeight = 96;

} // namespace

// Finds half the free width and doubles it, because a text is centred on its place; x counts from
// the panel's middle. In a panel of 662, places at -150 and 150 on one line have 151 to the frame
// but 146 to the neighbour's share, so both get 292. A lone place at 0 gets 602.
float explanationTextRoom(const std::vector<Point>& places, std::size_t index, float panelWidth) {
    const Point place = places.at(index);
    float half = panelWidth / 2 - kFrameMargin - std::abs(place.x);
    for (std::size_t other = 0; other < places.size(); ++other) {
        // A neighbour is a place with exactly the same y, so a foot line does not narrow the
        // captions above it.
        if (other != index && places[other].y == place.y) {
            half = std::min(half, (std::abs(places[other].x - place.x) - kLabelGap) / 2);
        }
    }
    // A place beyond the margin would give a negative width, which is raised to zero.
    return 2 * std::max(half, 0.0F);
}

namespace {

const Topic* topicOf(PVPModeSelectRoomType mode) {
    // A negative mode turns into a huge index here, so the one comparison covers both ends of the
    // table.
    const auto index = static_cast<std::size_t>(mode);
    return index < kTopics.size() ? &kTopics[index] : nullptr;
}

/// Reads "{x,y}"; anything else is the origin.
Point parsePoint(const std::string& text) {
    // Extraction skips blanks, so "{ 120, -40 }" reads the same as "{120,-40}". A number that
    // cannot be read fails the stream and gives the origin.
    std::istringstream stream(text);
    char open = 0;
    char comma = 0;
    Point point;
    stream >> open >> point.x >> comma >> point.y;
    return stream && open == '{' && comma == ',' ? point : Point{};
}

const std::string& buttonText(int index) {
    return languageText().getMissionShowLayerContentTextInfo()[index];
}

} // namespace

GamePlayExplainLayer::GamePlayExplainLayer(PVPModeSelectRoomType mode, NodeCallback finish)
    : DialogLayer(kPriority), mode_(mode), finish_(std::move(finish)) {}

std::string GamePlayExplainLayer::seenKey(PVPModeSelectRoomType mode) {
    const Topic* topic = topicOf(mode);
    return topic != nullptr ? topic->seenKey : "";
}

bool GamePlayExplainLayer::onInitDialog() {
    addChild(PictureListKeeper::create("GamePlayExplainLayerLoadImageResourceNameList"));
    std::string title;
    if (const Topic* topic = topicOf(mode_)) {
        title = languageText().getGameBtnExplainLabelInfo()[topic->index];
        const auto& topics = gameData().texts().getGamePlayExplainLayerLabelInfoArray();
        // A topic without an entry leaves `pages_` empty: no page is drawn, and the first press on
        // the right button offers the finish.
        if (topic->index < topics.size()) {
            pages_ = topics[topic->index].items();
        }
        // Marked on opening, so a player who leaves before the last page has seen the topic too.
        SettingsStore::shared().setBoolForKey(topic->seenKey, true);
        SettingsStore::shared().flush();
    }

    const float middle = winWidth() / 2;
    panel_ = addPanel(this, "ui_frame_style_01b.png", {662, 430}, {middle + 24, 378});
    leftButton_ = addPageButton(middle - 324, kPreviousText, kLeftButtonTag);
    leftButton_->setOnClick({this, &GamePlayExplainLayer::onResponseLeftPageSpriteClickedEnd});
    setCanGoBack(false);
    rightButton_ = addPageButton(middle + 368, kNextText, kRightButtonTag);
    // Both buttons use the same picture; mirroring turns this one's arrow the other way.
    rightButton_->setFlipX(true);
    offerNextPage();

    addSprite(this, "ui_label_manual_heronamebg.png", {middle + 24, 607},
              {.scale = 1.2F, .z = kTitleZ});
    addLabel(this, title, {middle + 24, 618},
             {.font = kFontTitle, .scale = 1.85F, .fitWidth = 340, .z = kTitleZ});
    addSprite(this, "ui_img_tutorial_girl.png", {middle - 354, 288}, {.scale = 1.4F, .z = kGuideZ});
    showDetailGamePlayExplainRaidersLabelInfo();
    return true;
}

ClickableButtonSprite* GamePlayExplainLayer::addPageButton(float x, int text, int tag) {
    auto* button = ClickableButtonSprite::create("ui_button_next.png", ClickableButtonLabelStyle{},
                                                 "", getButtonPriority(), true, true);
    button->replaceClickedLabelContent(buttonText(text), kPagingColor, kButtonTextScale, 1);
    // The arrow's span is kept clear at both ends: a face of 200 leaves 132 for the word.
    button->getLabel()->shrinkToFit(button->getWidth() - 2 * kArrowSpan);
    return addChildAt(button, {x, 160}, kButtonZ, tag);
}

void GamePlayExplainLayer::showDetailGamePlayExplainRaidersLabelInfo() {
    // An index past the end keeps the page already on show, so this check must come before the
    // removal.
    if (pageIndex_ >= pages_.size()) {
        return;
    }
    removeAndForget(page_);
    page_ = addChild(Node::create());
    const DataRow& page = pages_[pageIndex_];
    addSprite(page_.get(), page.readStringForPlistKey("ImageName"), {winWidth() / 2 + 16, 378},
              {.scale = 1.8F});
    const std::vector<std::string> labels = page.readArrayForPlistKey("CurrentImagelabelInfo");
    std::vector<Point> places;
    // The list alternates a text with its place, so entry 4 belongs to place 2, and a last text
    // without a place is skipped. The places are collected in a pass of their own, because a
    // text's width depends on its neighbours.
    for (std::size_t text = 0; text + 1 < labels.size(); text += 2) {
        places.push_back(parsePoint(labels[text + 1]));
    }
    for (std::size_t text = 0; text + 1 < labels.size(); text += 2) {
        const float room = explanationTextRoom(places, text / 2, panel_->getWidth());
        ExLabelBMFont* label =
            addLabel(page_.get(), labels[text], panel_->getPosition() + places[text / 2],
                     {.font = kFontBody,
                      .scale = 6.0F / 7,
                      .alignment = TextAlignment::Center,
                      .fitWidth = room,
                      .fitHeight = kLabelHeight});
        label->setBalancedLines(true);
    }
}

void GamePlayExplainLayer::onResponseLeftPageSpriteClickedEnd() {
    playSound(sounds::kButton);
    if (pageIndex_ > 0) {
        --pageIndex_;
        showDetailGamePlayExplainRaidersLabelInfo();
        // The right button may have become the finish; one page back there is again a page to turn
        // to.
        offerNextPage();
    }
    setCanGoBack(pageIndex_ > 0);
}

void GamePlayExplainLayer::onResponseRightPageSpriteClickedEnd() {
    playSound(sounds::kButton);
    if (pageIndex_ < pages_.size()) {
        ++pageIndex_;
        showDetailGamePlayExplainRaidersLabelInfo();
        setCanGoBack(true);
    }
    // With three pages, the second press reaches index 2, and 2 + 1 >= 3 offers the finish.
    if (pageIndex_ + 1 >= pages_.size()) {
        offerFinish();
    }
}

void GamePlayExplainLayer::offerNextPage() {
    rightButton_->updateButtonSpriteBackGroundImage("ui_button_next.png");
    rightButton_->replaceClickedLabelContent(buttonText(kNextText), kPagingColor, kButtonTextScale,
                                             1);
    rightButton_->setOnClick({this, &GamePlayExplainLayer::onResponseRightPageSpriteClickedEnd});
}

void GamePlayExplainLayer::offerFinish() {
    rightButton_->updateButtonSpriteBackGroundImage("ui_button_next_start.png");
    // The word follows `closesOnOutsideTap_` as it stands now; changing the flag later does not
    // relabel the button by itself.
    rightButton_->replaceClickedLabelContent(
        buttonText(closesOnOutsideTap_ ? kCloseText : kStartText), kFinishColor, kButtonTextScale,
        1);
    // From here a press goes straight to the owner's callback and no longer runs the page handler,
    // until `offerNextPage` puts that back.
    rightButton_->setOnClick(finish_);
}

void GamePlayExplainLayer::setCanGoBack(bool possible) {
    leftButton_->setVisible(possible);
    leftButton_->setIsCanTouch(possible);
}

void GamePlayExplainLayer::setMarkCurrentLayerWhetherCanClickBlankAreaCloseFlag(bool closes) {
    closesOnOutsideTap_ = closes;
    setOutsideTap(closes ? panel_.get() : nullptr,
                  {this, &GamePlayExplainLayer::playAnimiateWhenCloseCurrentLayer});
}

void GamePlayExplainLayer::playAnimiateWhenCloseCurrentLayer() {
    closeOnce(sounds::kCloseWindow);
}

void GamePlayExplainLayer::removeThisLayerWhenClickCloseButtonCallBack() {
    // The owner is told first, while the layer is still attached; once removed, it may be
    // destroyed.
    onClosed_(this);
    removeFromParent();
}

} // namespace grumbleton
