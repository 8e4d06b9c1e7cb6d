/*
 * Lays out a panel of text from top to bottom and makes it high enough for its content. Each
 * update method clears the panel, adds its nodes without a position, collects them as items, sizes
 * the panel with growTo and then places the items with stackFrom. That order matters: y counts
 * upwards from the panel's foot, so positions taken from the top are right only once the height is
 * settled. A change of height afterwards needs another stackFrom.
 */
#include "widgets/CardCharacterDescribeLayer.h"

#include <algorithm>
#include <vector>

#include "data/CardTable.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroTable.h"
#include "foundation/Build.h"

namespace grumbleton {
namespace {

constexpr int kStoryHeadingText = 20;
constexpr float kMargin = 6;
constexpr float kGap = 5;
constexpr float kBuyControlsHeight = 45;
/// Between the foot of the story's dark ground and the foot of the panel.
constexpr float kGroundMargin = 2;
constexpr float kRageTextScale = 1.25F / 1.4F;
constexpr Size kCardViewSize{392, 165};

constexpr Color kHeadingColor{236, 218, 142};
constexpr Color kSkillColor{36, 15, 1};
constexpr Color kStoryColor{255, 209, 99};
constexpr Color kEnhancedColor{255, 0, 0};
constexpr Color kPromptColor{110, 85, 25};
constexpr Color kCornerTipColor{172, 219, 235};

/// One item of a column, and how far it stands right of and below its turn.
struct Item {
    // The node has to be a direct child of the panel, since stackFrom sets its position in the
    // panel's space. Indent and drop move this node alone; the items below it do not follow.
    Node* node;
    float indent = 0;
    float drop = 0;
};

// Counts a gap after the last item too, and leaves drops out, so callers add room for those. Items
// 20 and 30 high give 20 + 5 + 30 + 5 = 60.
float heightOf(const std::vector<Item>& items) {
    float height = 0;
    for (const Item& item : items) {
        height += item.node->getBoundingBox().size.height + kGap;
    }
    return height;
}

// Places nodes by their centres, using the box after scaling. From a top of 100, an item 20 high
// without drop gets its centre at 90, and the next one starts at 75.
void stackFrom(float top, const std::vector<Item>& items) {
    for (const Item& item : items) {
        const Size size = item.node->getBoundingBox().size;
        item.node->setPosition(kMargin + item.indent + size.width / 2,
                               top - size.height / 2 - item.drop);
        top -= size.height + kGap;
    }
}

} // namespace

CardCharacterDescribeLayer* CardCharacterDescribeLayer::create(Size viewSize) {
    auto* panel = make<CardCharacterDescribeLayer>(viewSize);
    panel->clear();
    return panel;
}

CardCharacterDescribeLayer* CardCharacterDescribeLayer::create(const GeneralCardInfo* card,
                                                               bool enhanced) {
    CardCharacterDescribeLayer* panel = create(kCardViewSize);
    panel->updateLayerShowGeneralCardContent(card, enhanced);
    return panel;
}

CardCharacterDescribeLayer* CardCharacterDescribeLayer::create(const GameRageSkillInfo* skill,
                                                               Size viewSize, bool enhanced) {
    CardCharacterDescribeLayer* panel = create(viewSize);
    if (enhanced) {
        panel->updateLayerRageSkillEnhanceLayerRageSkillInfoContent(skill);
    } else {
        panel->updateLayerShowGeneralCardContent(skill);
    }
    return panel;
}

CardCharacterDescribeLayer* CardCharacterDescribeLayer::create(
    std::uint32_t heroId, const std::string& story, const ArrayList<HeroSkillInfo*>& skills,
    Size viewSize) {
    CardCharacterDescribeLayer* panel = create(viewSize);
    panel->updateLayerShowHeroCardContent(heroId, story, skills);
    return panel;
}

void CardCharacterDescribeLayer::clear() {
    removeAllChildren();
    setContentSize(ViewSize_);
}

// The view's height is the lower limit, so growTo(0) sets the panel back to exactly that height.
void CardCharacterDescribeLayer::growTo(float height) {
    setContentSize({ViewSize_.width, std::max(height, ViewSize_.height)});
}

// The bar gets no useful position here; stackFrom gives it one. The label starts 80 points in and
// is fitted to the bar's width less 100, which keeps 20 points free at the right.
Sprite* CardCharacterDescribeLayer::addHeading(const std::string& text) {
    Sprite* bar = addSprite(this, "ui_bg_manual_skill&cardname.png", {});
    addColorLabel(bar, text, {80, bar->getHeight() / 2},
                  {.font = kFontBody,
                   .scale = 1.65F / 1.4F,
                   .color = kHeadingColor,
                   .anchor = kAnchorLeft,
                   .fitWidth = bar->getWidth() - 100});
    return bar;
}

void CardCharacterDescribeLayer::updateLayerShowHeroCardContent(
    std::uint32_t heroId, const std::string& story, const ArrayList<HeroSkillInfo*>& skills) {
    clear();
    const HeroCardInfo* hero = gameData().heroes().getSingleHeroDetailInfo(heroId);
    if (hero == nullptr) {
        return;
    }
    constexpr float kHeadingIndent = -20;
    constexpr float kTextIndent = 24;
    const auto addText = [this](const std::string& text, float scale, Color color) {
        return addColorLabel(
            this, text, {},
            {.font = kFontBody, .scale = scale, .color = color, .width = ViewSize_.width - 60});
    };

    // The first skill's name heads the descriptions of all the skills; without skills the bar
    // stays, with an empty text.
    Sprite* heading = addHeading(skills.empty() ? "" : skills.front()->getHeroSkillName());
    Sprite* icon = addSprite(heading, hero->getHeroCardSkillImageName(), {}, {.scale = 0.55F});
    // The icon is a child of the bar and so moves with it. Its scaled width sets its centre: 40
    // points wide puts it at x = 38, its left edge 18 points in.
    icon->setPosition(icon->getBoundingBox().size.width / 2 + 18, heading->getHeight() / 2);

    std::vector<Item> items{{heading, kHeadingIndent}};
    for (const HeroSkillInfo* skill : skills) {
        items.push_back({addText(skill->getHeroSkillDescriptionList(), 1.45F / 1.4F, kSkillColor),
                         kTextIndent});
    }
    const TextList& texts = languageText().getGameManualLayerContentTextInfo();
    items.push_back({addHeading(texts[kStoryHeadingText]), kHeadingIndent, 5});
    Label* storyLabel = addText(story, 1, kStoryColor);
    items.push_back({storyLabel, kTextIndent, 15});

    const float buyRoom = hero->getHeroBoughtStatus() ? 0 : kBuyControlsHeight;
    // The 18 covers the story's drop of 15 and 3 points below it. The gap that heightOf counts
    // after the last item is taken off again.
    growTo(heightOf(items) + 18 - kGap + buyRoom);
    stackFrom(getHeight(), items);

    // Gold letters need a dark ground. It reaches 6 points past the story's letters, and the
    // story's box ends 3 points above the panel's foot (or the room for buying): the panel grows
    // by what the ground would lose there, so that a view scrolled to its end shows the story and
    // its ground whole.
    const float groundHeight = storyLabel->getDrawnSize().height + 12;
    // How high the ground's lower edge stands above the room for buying. If the story's box is as
    // high as its letters and the panel fits tightly, the edge is at 3 - 6 = -3, and the panel
    // grows by 2 + 3 = 5.
    const float groundFoot = storyLabel->getPositionY() - groundHeight / 2 - buyRoom;
    if (groundFoot < kGroundMargin) {
        growTo(getHeight() + kGroundMargin - groundFoot);
        // The items hang from the top, so the added height lifts them all and opens the room at
        // the foot. The ground is added only after this, because it takes the story's final
        // position.
        stackFrom(getHeight(), items);
    }
    addPanel(this, "ui_frame_portrait_tips.png", {getWidth() - 24, groundHeight},
             {getWidth() / 2, storyLabel->getPositionY()}, {.z = -1});
}

void CardCharacterDescribeLayer::updateLayerShowGeneralCardContent(const GeneralCardInfo* card,
                                                                   bool enhanced) {
    clear();
    if (card == nullptr) {
        return;
    }
    LabelOptions text{.font = kFontBody, .scale = 1.35F / 1.4F, .width = ViewSize_.width - 30};
    Sprite* left =
        addSprite(this, card->getGeneralCardBottomLeftTipImageName(), {}, {.scale = 1.5F});
    // Raised by 10, which makes up for the 10 points that stackFrom is started below the top: the
    // icon touches the panel's upper edge while the text keeps its distance.
    std::vector<Item> items{{left, 0, -10}};
    for (const std::string& line : enhanced ? card->getGeneralCardEnhancedIntroductionInfo()
                                            : card->getGeneralCardIntroductionInfo()) {
        // Only the icon is in the list at this point, so this picks the first line of the enhanced
        // text.
        const bool isRed = enhanced && items.size() == 1;
        text.color = isRed ? kEnhancedColor : kBlack;
        ColorLabelBMFont* label = addColorLabel(this, line, {}, text);
        // The red line keeps its hue on the paper by a dark outline.
        label->setOutline(isRed ? Outline::Always : Outline::Never);
        items.push_back({label});
    }
    text.color = kPromptColor;
    ExLabelBMFont* prompt = addLabel(this, card->getGeneralCardPromptInfo(), {}, text);
    prompt->setLineBreakWithoutSpace(true);
    items.push_back({prompt, 0, 5});

    const float estimate = heightOf(items) + 25;
    // An estimate of 160 in a view 165 high keeps 165, while 170 gives 180. The 10 extra points
    // match those left free at the top, so a panel that has grown keeps 25 points under the
    // prompt.
    growTo(estimate < ViewSize_.height ? 0 : estimate + 10);
    stackFrom(getHeight() - 10, items);

    // Added after stacking, because it copies the height at which the left icon ended up. It stays
    // out of the items, as it shares that icon's row.
    Sprite* right =
        addSprite(this, card->getGeneralCardBottomRightTipImageName(),
                  {ViewSize_.width * 7 / 8 - 150, left->getPositionY()}, {.scale = 1.5F});
    // The left text has to end before the right icon, and the right text before the edge of the
    // view.
    addCornerTip(left, card->getGeneralCardBottomLeftTipText(), right->getBoundingBox().minX());
    addCornerTip(right, card->getGeneralCardBottomRightTipText(), ViewSize_.width);
}

// `room` is the x where the space ends, not a width. An icon ending at 50 with room 190 puts the
// text at 52 and fits it to 190 - 52 - 5 = 133 points.
void CardCharacterDescribeLayer::addCornerTip(Sprite* icon, const std::string& text, float room) {
    const float x = icon->getBoundingBox().maxX() + 2;
    addLabel(this, text, {x, icon->getPositionY() - 2},
             {.scale = 1.35F,
              .color = kCornerTipColor,
              .anchor = kAnchorLeft,
              .fitWidth = room - x - kGap});
}

void CardCharacterDescribeLayer::updateLayerShowGeneralCardContent(const GameRageSkillInfo* skill) {
    clear();
    if (skill != nullptr) {
        // This label is never shown. It is made only to read its text back, which a plain label
        // then draws in one colour.
        const std::string plain =
            ColorLabelBMFont::create(skill->getRageSkillEnhancedIntroductionInfo(), kFontBody)
                ->getString();
        showRageSkillText(ExLabelBMFont::create(plain, kFontBody, ViewSize_.width - 30));
    }
}

void CardCharacterDescribeLayer::updateLayerRageSkillEnhanceLayerRageSkillInfoContent(
    const GameRageSkillInfo* skill) {
    clear();
    if (skill != nullptr) {
        showRageSkillText(ColorLabelBMFont::create(skill->getRageSkillEnhancedIntroductionInfo(),
                                                   kFontBody, kBlack, ViewSize_.width - kMargin));
    }
}

// The scale has to be set before the height is read, since the box includes it. In a view 165
// high, text of 160 keeps the panel at 165, and text of 170 makes it 185.
void CardCharacterDescribeLayer::showRageSkillText(Node* label) {
    label->setColor(kBlack);
    addNode(this, label, {}, {.scale = kRageTextScale});
    const float height = label->getBoundingBox().size.height;
    growTo(height > ViewSize_.height ? height + 15 : 0);
    stackFrom(getHeight(), {{label}});
}

} // namespace grumbleton
