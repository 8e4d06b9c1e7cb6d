/*
 * Fills two pop-up panels with text: one tells a hero's name, level and skills, the other a kind
 * of card with its rules and a picture. Both work in the same order: build the lines as labels,
 * measure them with `countTextHeight`, size the background from that, and let `showCardText` place
 * them from the top down. The labels have to exist before the panel, since their wrapped heights
 * decide how tall it gets. `createRageSkillText` and `createCardText` only create lines and leave
 * measuring and placing to the caller.
 */
#include "widgets/GameCardTipInfoLayer.h"

#include <utility>

#include <fmt/format.h>

#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroTable.h"
#include "data/UnitTexts.h"
#include "foundation/Build.h"
#include "widgets/CardSprite.h"

namespace grumbleton {
namespace {

constexpr int kBackgroundZ = 15;
constexpr int kNoSkillsText = 24;
// The scale at which text is drawn at its font's own size: callers' scales are divided by this, so
// 1.4 gives a label scale of 1.
constexpr float kNaturalScale = 1.4F;
constexpr float kLeastHeight = 238;
// Room kept for the panel's edges. Text up to about 238 - 61 = 177 high leaves the panel at its
// least height.
constexpr float kMargins = 61;

constexpr Color kHeroNameColor{140, 240, 152};
constexpr Color kNoSkillsColor{193, 61, 61};
constexpr Color kOwnSkillColor{224, 130, 255};
constexpr Color kFurtherSkillColor{55, 199, 255};
constexpr Color kCurseColor{255, 16, 16};
constexpr Color kSpecialCardColor{142, 202, 249};
constexpr Color kEnhancedColor{224, 130, 255};
constexpr Color kHintColor{255, 216, 74};

struct Entry {
    std::string text;
    Color color = kWhite;
};

/// Story skills have colours of their own; of the rest, the first stands out.
Color skillNameColor(int id, bool& ownSkillSeen) {
    // Returns before the flag is touched, so a curse doesn't use up the colour of the first own
    // skill.
    if (id == 84 || id == 98) {
        return kCurseColor;
    }
    const bool fromStory = id >= 81 && id <= 111 && id != 105;
    // The flag is set only when `fromStory` is false, because `||` stops early. For the ids 90, 5,
    // 6 the colours are further, own, further.
    return fromStory || std::exchange(ownSkillSeen, true) ? kFurtherSkillColor : kOwnSkillColor;
}

// Looks the id up among the rage skills first and among the hero skills only when that fails; an
// id in neither adds nothing. `enhanced` matters to rage skills alone. A hero skill may hide its
// name, but its description is still told.
void describeSkill(std::vector<Entry>& entries, SkillIDS id, Color nameColor, bool enhanced) {
    if (const auto* rage = gameData().cards().getSingleGameRageSkillInfoByGameRageSkillID(id)) {
        entries.push_back({rage->getRageSkillName(), nameColor});
        entries.push_back({enhanced ? rage->getRageSkillEnhancedIntroductionInfo()
                                    : rage->getRageSkillNotEnhancedIntroductionInfo()});
    } else if (const HeroSkillInfo* skill = gameData().heroes().getHeroSingleSkillInfo(id)) {
        if (skill->getNameIsVisible() == 1) {
            entries.push_back({skill->getHeroSkillName(), nameColor});
        }
        entries.push_back({skill->getHeroSkillDescriptionList()});
    }
}

Node* createLine(const Entry& entry, float scale, float width) {
    auto* label = ColorLabelBMFont::create(entry.text, kFontBody, entry.color, width);
    label->setScale(scale);
    label->setAnchorPoint(kAnchorLeft);
    return label;
}

// The height after scaling, which is what the layout has to reckon with: a title at 1.5 takes half
// as much again as its label's own height.
float drawnHeight(const Node* line) {
    return line->getHeight() * line->getScaleY();
}

} // namespace

GameHeroTipInfoLayer::GameHeroTipInfoLayer(std::uint16_t heroId, std::uint8_t level,
                                           ArrayList<SkillIDS> skills)
    : heroId_(heroId), level_(level), skills_(std::move(skills)) {}

bool GameHeroTipInfoLayer::init() {
    const Lines lines = createRageSkillText(kNaturalScale, 420, skills_, heroId_, false);
    // `countTextHeight` adds the spacing after the last line too; the - 10 takes that one off
    // again.
    const bool fits = kLeastHeight - kMargins > countTextHeight(lines, 10) - 10;
    // A tall panel is measured with a spacing of 15, though the lines are set 10 apart, so it
    // gains some room at the bottom with each line. Four lines of 60 give 300 - 27 + 61 = 334.
    const float height = fits ? kLeastHeight : countTextHeight(lines, 15) - 27 + kMargins;
    NineSliceSprite* background = addBackground({522, height}, 1);
    showCardText(background, lines, 37, 72, 10, height);

    if (const HeroCardInfo* hero = gameData().heroes().getSingleHeroDetailInfo(heroId_)) {
        Sprite* skill = Sprite::create(hero->getHeroCardSkillImageName());
        const Point corner{skill->getWidth() / 2 - 45, height - skill->getHeight() / 2 + 40};
        addSprite(background, "gameui_button_heroskill.png", corner);
        addNode(background, skill, corner);

        // The front line is the hero's name, since `createRageSkillText` found the same record and
        // puts it first. Its box is read after `showCardText` has placed it; earlier, the level
        // would not land beside the name.
        const Rect name = lines.front()->getBoundingBox();
        addLabel(background, levelText(level_), {name.maxX() + 20, name.center().y},
                 {.font = kFontAmount, .anchor = kAnchorLeft});
    }
    return true;
}

NineSliceSprite* GameHeroTipInfoLayer::addBackground(Size size, float scale) {
    background_ = addPanel(this, "gameui_drawscard_bg.png", size, winCenter(),
                           {.scale = scale, .z = kBackgroundZ});
    return background_.get();
}

float GameHeroTipInfoLayer::countTextHeight(const Lines& lines, float spacing) {
    float height = 0;
    for (const Node* line : lines) {
        height += spacing + drawnHeight(line);
    }
    return height;
}

// `top` is the gap above the first line and `height` that of the panel, as y grows upwards. Labels
// are anchored at the middle of their left edge, so each is placed half its drawn height below the
// running y.
void GameHeroTipInfoLayer::showCardText(Node* parent, const Lines& lines, float top, float x,
                                        float spacing, float height) {
    float y = height - top;
    for (Node* line : lines) {
        parent->addChildAt(line, {x, y - drawnHeight(line) / 2});
        y -= spacing + drawnHeight(line);
    }
}

GameHeroTipInfoLayer::Lines GameHeroTipInfoLayer::createRageSkillText(
    float scale, float width, const ArrayList<SkillIDS>& skills, int heroId, bool enhanced) {
    std::vector<Entry> entries;
    // A negative id leaves out the hero's name, for a caller that wants the skills alone.
    if (heroId >= 0) {
        if (const HeroCardInfo* hero = gameData().heroes().getSingleHeroDetailInfo(heroId)) {
            entries.push_back({hero->getHeroCardName(), kHeroNameColor});
        }
    }
    if (skills.empty()) {
        const TextList& texts = languageText().getGameGameVarezoProgressInfoLayerTextInfo();
        entries.push_back({texts[kNoSkillsText], kNoSkillsColor});
    }
    // Lives across the whole loop, so that just one skill of the list gets the colour of the own
    // skill.
    bool ownSkillSeen = false;
    for (const SkillIDS id : skills) {
        describeSkill(entries, id, skillNameColor(id, ownSkillSeen), enhanced);
    }

    Lines lines;
    for (const Entry& entry : entries) {
        lines.push_back(createLine(entry, scale / kNaturalScale, width));
    }
    return lines;
}

GameCardTipInfoLayer::GameCardTipInfoLayer(std::uint16_t kind, GeneralCardEnhanceStatusNeum status,
                                           bool isSpecial, bool showEnhance, std::string hint)
    : kind_(static_cast<CARDDETAILTYPE>(kind)),
      status_(showEnhance ? status : GeneralCardEnhanceStatusNeum::Impossible),
      isSpecial_(isSpecial),
      hint_(std::move(hint)) {}

bool GameCardTipInfoLayer::init() {
    constexpr float kWidth = 650;
    constexpr float kSpacing = 5;
    Lines lines = createCardText(kNaturalScale, 482, kind_, status_, isSpecial_);
    if (!hint_.empty()) {
        lines.push_back(createLine({hint_, kHintColor}, 1, 482));
    }
    const float textHeight = countTextHeight(lines, kSpacing);
    const bool fits = kLeastHeight - kMargins > textHeight - 20;
    // Here the text height keeps its last spacing. A text of 300 gives a panel of 346 with 23
    // above it; one of 150 stays at 238 with 44 above.
    const float height = fits ? kLeastHeight : textHeight - 15 + kMargins;
    NineSliceSprite* background = addBackground({kWidth, height}, 1.2F);
    showCardText(background, lines, (height - textHeight) / 2, 128, kSpacing, height);

    // The card's middle lies 22 points inside the panel's left edge, clear of the text's start at
    // 128. As a child it shares the panel's scale of 1.2, so its 0.82 comes out as 0.984.
    auto* card = addNode(background, CardSprite::create(kind_, isSpecial_, status_, 1, false),
                         {kWidth / 2 - 303, height / 2}, {.scale = 0.82F});
    card->setRotation(-8);
    // The card is a mere picture here; left touchable, it could claim touches, even ones that miss
    // it.
    card->setIsCanTouch(false);
    card->setIsCanPlay(true, status_ == GeneralCardEnhanceStatusNeum::Enhanced);
    return true;
}

// Gives the general card's name, or an empty string for a kind without a record.
std::string GameCardTipInfoLayer::cdNameByTp(std::uint16_t kind) {
    const GeneralCardInfo* record = gameData().cards().getSingleGeneralCardInfo(kind);
    return record != nullptr ? record->getGeneralCardName() : std::string();
}

GameCardTipInfoLayer::Lines GameCardTipInfoLayer::createCardText(
    float scale, float width, CARDDETAILTYPE kind, GeneralCardEnhanceStatusNeum status,
    bool isSpecial) {
    const float size = scale / kNaturalScale;
    const float titleSize = size * 1.5F;
    Lines lines;
    // A special card has one text for all statuses. A kind without a special card yields no lines,
    // and does not fall back on the general card's.
    if (isSpecial) {
        if (const SpecialCardInfo* card = specialCardOfKind(kind)) {
            lines = {createLine({card->getSpecialCardName(), kSpecialCardColor}, titleSize, width),
                     createLine({card->getSpecialCardIntroductionInfo(), kSpecialCardColor}, size,
                                width)};
        }
    } else if (const GeneralCardInfo* card = gameData().cards().getSingleGeneralCardInfo(kind)) {
        lines.push_back(createLine({card->getGeneralCardName()}, titleSize, width));
        // The enhanced form adds to what the card does as it is played, so both are told.
        for (const std::string& rule : card->getGeneralCardIntroductionInfo()) {
            lines.push_back(createLine({rule}, size, width));
        }
        if (status == GeneralCardEnhanceStatusNeum::Enhanced) {
            for (const std::string& rule : card->getGeneralCardEnhancedIntroductionInfo()) {
                lines.push_back(createLine({rule, kEnhancedColor}, size, width));
            }
        }
    }
    return lines;
}

} // namespace grumbleton
