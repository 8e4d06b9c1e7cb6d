/*
 * Builds the row of suggestions shown after a defeat. addGuideCards chooses the kinds, creates a
 * card for each, starts its entrance and locks those that isOpen turns down. A card takes its
 * target view, icon and texts from kSuggestions, and the view travels as the button's tag so that
 * one click callback can serve all cards. Which kinds can open at all depends on the set behind
 * GuideCard::offered(), which has to be filled before the cards are made.
 */
#include "modes/results/GuideCard.h"

#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/ModeTable.h"
#include "data/StoryTable.h"
#include "foundation/Build.h"
#include "foundation/touch/ZoomInOutButtonSprite.h"

namespace grumbleton {
namespace {

// `heading` and `text` are indexes into the same list of defeat guide texts.
struct Suggestion {
    GameDisplayerLayerEnum view;
    const char* icon;
    float iconScale;
    int heading;
    int text;
};

/// By GuideCard::Kind.
constexpr Suggestion kSuggestions[] = {
    {GameDisplayerLayerEnum::Academy, "ui_button_mainmenu_navigation_06college.png", 1, 3, 0},
    {GameDisplayerLayerEnum::Manual, "ui_button_mainmenu_navigation_04Manual.png", 1, 4, 1},
    {GameDisplayerLayerEnum::ShopToSpecialCards, "ui_icon_cardscheat_000.png", 2.8F, 5, 2},
};

// An index into the practice mode's reward texts, a different list from the one that kSuggestions
// uses.
constexpr int kLockedText = 7;
/// The lines keep inside the banner picture: at 146 they would meet its edges.
constexpr float kTextWidth = 132;
constexpr Color kLockedColor{100, 100, 100};

/// Offered by the lobby, and the academy only once the story's stars have opened it.
bool isOpen(GuideCard::Kind kind) {
    // Comes first, so a kind that was never offered stays locked whatever the star count. With an
    // empty set every card is locked.
    if (!GuideCard::offered().contains(kind)) {
        return false;
    }
    const StoryTable& story = gameData().story();
    return kind != GuideCard::Kind::Academy ||
           story.starCount(GameType::Story) >=
               story.getSpecifiedGameModeNeedRPGStarNumber(RPGUnlockGameModeEnum::Academy);
}

} // namespace

// Created on the first call and returned by reference, so a change made through it is seen by all
// later calls.
std::set<GuideCard::Kind>& GuideCard::offered() {
    static std::set<Kind> kinds;
    return kinds;
}

GuideCard::GuideCard(Kind kind, int priority, NodeCallback click)
    : Sprite("ui_mainmenu_topbg_left_head01.png") {
    // The enum value is the row number: a new Kind needs its row at the same position in the
    // table.
    const Suggestion& suggestion = kSuggestions[static_cast<int>(kind)];
    const Point centre = getContentCenter();
    button_ = addNode(
        this,
        ZoomInOutButtonSprite::create("ui_buttonbg_mainmenu_function.png", priority, false, false),
        {centre.x, getContentSize().height - 20}, {.tag = static_cast<int>(suggestion.view)});
    button_->setOnClick(std::move(click));
    icon_ = addSprite(button_, suggestion.icon, button_->getContentCenter(),
                      {.scale = suggestion.iconScale});

    const auto& texts = languageText().getGameLoseGuideInfoTxt();
    heading_ = addLabel(this, texts[suggestion.heading], {centre.x, centre.y + 15},
                        {.scale = 1.6F, .fitWidth = kTextWidth});
    text_ = addLabel(
        this, texts[suggestion.text], {centre.x, centre.y - 38},
        {.scale = 1.3F, .width = kTextWidth, .alignment = TextAlignment::Center, .fitHeight = 70});
    text_->setLineBreakWithoutSpace(true);
}

// Sets the small scale at once, so the card is already tiny during the 0.2 second wait before it
// grows.
void GuideCard::popIn(float peakScale, float scale) {
    setScale(0.1F);
    runAction(sequence(delay(0.2F), scaleTo(0.2F, peakScale), scaleTo(0.04F, scale)));
}

// Replaces the heading but leaves the suggestion text as it was. There is no way back here: a card
// that opens later has to be created anew.
void GuideCard::lock() {
    button_->setIsCanTouch(false);
    heading_->setString(languageText().getPVCPracticeDojoModeSelectlayerRewardText()[kLockedText]);
    for (Node* part : std::initializer_list<Node*>{this, button_, icon_, heading_, text_}) {
        part->setColor(kLockedColor);
    }
    allowLayout(engine::LayoutLicence::Greyed, "a suggestion that is not open yet is greyed");
}

void addGuideCards(Node* board, Point center, int priority, NodeCallback click) {
    constexpr float kSpacing = 200;
    std::vector kinds{GuideCard::Kind::Academy, GuideCard::Kind::Manual};
    if (gameData().modes().getLevelClockInfo()->getGameSpecifiedCardBtnClockFlag()) {
        kinds.push_back(GuideCard::Kind::SpecialCards);
    }
    // Half of the row's width to the left of the centre: two cards stand at -100 and 100, three at
    // -200, 0 and 200.
    Point place = center - Point{kSpacing * static_cast<float>(kinds.size() - 1) / 2, 0};
    for (const GuideCard::Kind kind : kinds) {
        // `click` is copied rather than moved, because each card in the loop needs its own.
        GuideCard* card = board->addChildAt(GuideCard::create(kind, priority, click), place);
        card->popIn(1.2F, 1);
        if (!isOpen(kind)) {
            card->lock();
            // Added after lock(), so the padlock is not among the parts that lock() greys.
            addSprite(card->getButton(), "ui_mainmenu_modelock.png",
                      card->getButton()->getContentCenter());
        }
        place.x += kSpacing;
    }
}

} // namespace grumbleton
