/*
 * Builds tips out of a frame, an optional heading and a list of rows, each with an icon, a title,
 * a subtitle and a text. The factory methods turn heroes and skills into `ShowTipInfo` rows and
 * pass them to `ShowCustomizeInfo`. That makes a node per row, and then `upUi` stacks them, since
 * the frame's height is known only when the rows have been measured. Last come the extras: a room
 * player's name and points if a player id is set, and a line with a hero's name, hp and rage if a
 * hero is selected.
 */
#include "widgets/GameUiTip.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "base/Format.h"
#include "data/CardTable.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/GameRoomAllPlayerInfo.h"
#include "data/HeroLevelTable.h"
#include "data/HeroTable.h"
#include "data/Nickname.h"
#include "data/StandingTable.h"
#include "data/UnitTexts.h"
#include "foundation/Build.h"

namespace grumbleton {
namespace {

constexpr float kUsualWidth = 620;
constexpr float kSelectionMinHeight = 280;
constexpr float kHeadingGap = 2;
constexpr int kRageSkillTitleText = 62;

constexpr Color kExtraSkillColor{17, 255, 224};
constexpr Color kSelectedSkillColor{224, 130, 255};
constexpr Color kPlayerColor{0, 184, 201};
constexpr Color kHeroNameColor{140, 240, 152};
constexpr Color kHpColor{6, 255, 0};
constexpr Color kRageColor{255, 153, 0};
constexpr Color kNoRageColor{255, 0, 0};

// A negative id means no hero and is not looked up.
const HeroCardInfo* findHero(int id) {
    return id >= 0 ? gameData().heroes().getSingleHeroDetailInfo(id) : nullptr;
}

std::string heroName(int id) {
    const HeroCardInfo* hero = findHero(id);
    return hero != nullptr ? hero->getHeroCardName() : std::string();
}

// Null both for a missing hero and for a hero without skills, so callers need one check only.
const HeroSkillInfo* firstSkillOf(const HeroCardInfo* hero) {
    if (hero == nullptr) {
        return nullptr;
    }
    const ArrayList<HeroSkillInfo*> skills = hero->getCurrentHeroSkillInfo();
    return skills.empty() ? nullptr : skills.front();
}

// The id is cut to 16 bits: -1 would become 65535. `ShowHeroInfo` therefore asks only for ids
// above 0.
const GameRageSkillInfo* findRageSkill(int id) {
    return gameData().cards().getSingleGameRageSkillInfoByGameRageSkillID(
        static_cast<std::uint16_t>(id));
}

// The row starts in the normal form, and `enhanced` replaces its text, icon and rage cost. The
// title is the same in both forms.
ShowTipInfo rageSkillRow(const GameRageSkillInfo& skill, bool enhanced, float iconScale) {
    ShowTipInfo row(skill.getRageSkillName(), skill.getRageSkillNotEnhancedIntroductionInfo(),
                    skill.getRageSkillNotEnhancedImageName());
    row.setSubtitleTitle(skill.getNotEnhancedNeedRageString());
    if (enhanced) {
        row.setText(skill.getRageSkillEnhancedIntroductionInfo());
        row.setIcoName(skill.getRageSkillEnhancedImageName());
        row.setSubtitleTitle(skill.getEnhancedNeedRageString());
    }
    row.setIcoScale(iconScale);
    return row;
}

// These rows have neither icon nor subtitle, and the negative extra height draws the next row 15
// closer.
ShowTipInfo extraSkillRow(const HeroSkillInfo& skill) {
    ShowTipInfo row(skill.getHeroSkillName(), skill.getHeroSkillDescriptionList());
    row.setTitleColor(kExtraSkillColor);
    row.setTitleScale(1.75F);
    row.setTextScale(1);
    row.setrowHidth(-15);
    return row;
}

/// Null for an empty text.
ColorLabelBMFont* addIfAny(Node* parent, const std::string& text, float x,
                           const LabelOptions& options) {
    // The y of 0 is only a start. The right height depends on the sizes of the other labels, so it
    // is set later through `raiseTo` or `setPosition`.
    return text.empty() ? nullptr : addColorLabel(parent, text, {x, 0}, options);
}

// A label that was left out counts as height 0, so the layout sums need no special cases.
float heightOf(const Label* label) {
    return label != nullptr ? label->getDrawnSize().height : 0;
}

void raiseTo(Node* node, float y) {
    if (node != nullptr) {
        node->setPositionY(y);
    }
}

/// The heights in a row, from its bottom.
struct RowLayout {
    // The title's upper edge, as titles are anchored at their top left corner. The subtitle's
    // value is its middle, and the text's its lower edge.
    float title;
    float subtitle;
    float text = 0;
    float icon;
    float height;
};

// With a title 40 high, a subtitle of 20 at scale 1 and a text of 60, the subtitle's middle is at
// 80, the title's top at 80 + 20 + 30 = 130, and the row is 40 + 10 + 20 + 60 = 130 high.
RowLayout layOutRow(const ShowTipInfo& row, float titleHeight, float subtitleHeight,
                    float textHeight) {
    RowLayout y{};
    y.subtitle = textHeight + subtitleHeight * row.getSubtitleTitleScale() / 2 + 10;
    // The title's middle stands at least 30 above the subtitle's, and far enough for the two lines.
    y.title =
        y.subtitle + titleHeight / 2 + std::max(30.0F, (titleHeight + subtitleHeight) / 2 - 1);
    y.icon = textHeight + 45;
    y.height = titleHeight + 10 + subtitleHeight + textHeight;
    // Without a subtitle the title moves down into the space. A title of 40 over a text of 60
    // would have its top at 120; it comes to 110 beside an icon, and to 100 without one, where the
    // row also shrinks from 110 to 95.
    if (row.getSubtitleTitle().empty()) {
        const bool bare = row.getIcoName().empty();
        y.title -= bare ? 20.0F : 10.0F;
        y.height -= bare ? 15.0F : 0.0F;
    }
    // With no title above it, the text moves up to the top of the row. The lower limit of 0 keeps
    // it from sinking below the row when it is taller than the row.
    if (row.getTitle().empty()) {
        y.height -= subtitleHeight;
        y.text = std::max(y.height - textHeight * row.getTextScale(), 0.0F);
    }
    // A title without a text moves together with its icon: 20 up if it is higher than 70, such as
    // one of several lines, and otherwise 20 down.
    if (row.getText().empty()) {
        const float shift = titleHeight > 70 ? 20 : -20;
        y.title += shift;
        y.icon += shift;
    }
    return y;
}

} // namespace

// `kDefaultWidth` is a marker and not a real width; it is exchanged for the usual one here, so
// `width_` can be used in sums everywhere.
GameUiTip::GameUiTip(std::string title, std::string subtitle, float width, int playerId)
    : playerId_(playerId),
      title_(std::move(title)),
      subtitle_(std::move(subtitle)),
      width_(width == kDefaultWidth ? kUsualWidth : width) {}

bool GameUiTip::init() {
    // The height is provisional, and `upUi` sets the final one.
    frame_ = addPanel(this, "gameui_tips_frame.png", {width_, FrameMinHeight_}, winCenter());
    titleLabel_ =
        addIfAny(frame_.get(), title_, width_ / 2, {.scale = 1.9F, .fitWidth = width_ - 40});
    subtitleLabel_ =
        addIfAny(frame_.get(), subtitle_, width_ / 2, {.font = kFontAmount, .scale = 0.95F});
    if (titleLabel_) {
        headingHeight_ =
            8 + heightOf(titleLabel_.get()) * 1.9F + heightOf(subtitleLabel_.get()) * 0.95F;
    } else {
        // A tip without a title gets an invisible frame, which still carries the rows and sets
        // their places. `showFrameAroundRows` makes it visible again. A subtitle alone adds
        // nothing to the heading's height.
        frame_->setOpacity(0);
    }
    return true;
}

GameUiTip* GameUiTip::createCustomizeTip(std::string title, std::string subtitle, Rows rows,
                                         float width, int playerId) {
    GameUiTip* tip = create(std::move(title), std::move(subtitle), width, playerId);
    tip->ShowCustomizeInfo(std::move(rows));
    return tip;
}

GameUiTip* GameUiTip::createCustomizeTip(int playerId, std::string title, std::string subtitle,
                                         Rows rows) {
    return createCustomizeTip(std::move(title), std::move(subtitle), std::move(rows), kDefaultWidth,
                              playerId);
}

// Level 0 leaves out the level line, and a rage skill id of 0 or less leaves out that skill.
GameUiTip* GameUiTip::createHeroTip(std::uint16_t heroId, std::uint16_t level, int rageSkillId,
                                    std::uint16_t rageLevel, bool showHeroSkill, bool showRageSkill,
                                    const ArrayList<SkillIDS>& extraSkills, int playerId) {
    GameUiTip* tip =
        create(heroName(heroId), level > 0 ? tipLevelText(level) : "", kDefaultWidth, playerId);
    tip->ShowHeroInfo(heroId, rageSkillId, rageLevel, showHeroSkill, showRageSkill, extraSkills);
    return tip;
}

GameUiTip* GameUiTip::createHeroTipManySkill(std::uint16_t heroId, std::uint16_t level,
                                             int playerId, std::uint16_t rageSkillId,
                                             std::uint16_t rageLevel,
                                             const ArrayList<SkillIDS>& extraSkills) {
    return createHeroTip(heroId, level, rageSkillId, rageLevel, true, true, extraSkills, playerId);
}

GameUiTip* GameUiTip::createPokedexRageSkillTip(std::uint16_t heroId, std::uint16_t level,
                                                std::uint16_t rageSkillId, std::uint16_t forms) {
    GameUiTip* tip = create(heroName(heroId), levelText(level));
    tip->ShowRageSkillInfo(rageSkillId, forms);
    return tip;
}

// Title and subtitle are empty, so the frame is not drawn and the hero's name comes from
// `upUiForSelect`. The setters must run before `ShowCustomizeInfo`, because the layout reads the
// minimum height and the hero's values. A negative `hp` or `rage` stands for the highest value
// unlocked. A hero without a skill still gets the name line.
GameUiTip* GameUiTip::createHeroTipForSelect(int heroId, int level, float width, int hp, int rage) {
    GameUiTip* tip = create("", "", width);
    tip->setFrameMinHeight(kSelectionMinHeight);
    tip->setselectheroId(heroId);
    tip->setselectherolv(level);
    tip->setselectherohp(hp);
    tip->setselectherorage(rage);
    Rows rows;
    if (const HeroSkillInfo* skill = firstSkillOf(findHero(heroId))) {
        ShowTipInfo& row = rows.emplace_back(
            fmt::format("[{}]    ({})", skill->getHeroSkillName(), skill->getHeroSkillType()),
            skill->getHeroSkillDescriptionList());
        row.setTitleColor(kSelectedSkillColor);
        row.setTitleScale(1.7F);
    }
    tip->ShowCustomizeInfo(std::move(rows));
    return tip;
}

// Meant to run once per tip: `upUi` adds the player's or the hero's line and enlarges a lone title
// whenever it runs.
void GameUiTip::ShowCustomizeInfo(Rows rows) {
    if (!rows.empty()) {
        // The line is drawn below a row to part it from the next, so the last row has none. This
        // must be set before the nodes are built.
        rows.back().setshowline(false);
    }
    for (const ShowTipInfo& row : rows) {
        rows_.emplace_back(ShowInfoForType(row));
    }
    upUi();
}

void GameUiTip::ShowHeroInfo(std::uint16_t heroId, int rageSkillId, std::uint16_t rageLevel,
                             bool showHeroSkill, bool showRageSkill,
                             const ArrayList<SkillIDS>& extraSkills) {
    Rows rows;
    const HeroCardInfo* hero = findHero(heroId);
    // A skill is found only if the hero is, so `hero` can be used below without another check.
    if (const HeroSkillInfo* skill = showHeroSkill ? firstSkillOf(hero) : nullptr) {
        rows.emplace_back(skill->getHeroSkillName(), skill->getHeroSkillDescriptionList(),
                          hero->getHeroCardSkillImageName())
            .setSubtitleTitle(skill->getHeroSkillType());
    }
    if (const auto* rage =
            showRageSkill && rageSkillId > 0 ? findRageSkill(rageSkillId) : nullptr) {
        // From level 2 on, the enhanced form is shown.
        rows.push_back(rageSkillRow(*rage, rageLevel >= 2, 0.6F));
    }
    for (const SkillIDS id : extraSkills) {
        // An id that the table does not know adds no row.
        if (const HeroSkillInfo* skill = gameData().heroes().getHeroSingleSkillInfo(id)) {
            rows.push_back(extraSkillRow(*skill));
        }
    }
    ShowCustomizeInfo(std::move(rows));
}

void GameUiTip::ShowRageSkillInfo(std::uint16_t rageSkillId, std::uint16_t forms) {
    Rows rows;
    const GameRageSkillInfo* skill = findRageSkill(rageSkillId);
    // One row per wanted form, the normal one first; `kBothForms` matches in both rounds. An
    // unknown skill or another value of `forms` leaves the tip with its heading only.
    for (const int form : {kNormalForm, kEnhancedForm}) {
        if (skill != nullptr && (forms == form || forms == kBothForms)) {
            const TextList& texts = languageText().getGameManualLayerContentTextInfo();
            rows.push_back(rageSkillRow(*skill, form == kEnhancedForm, 0.7F));
            rows.back().setTitle(
                formatText(texts[kRageSkillTitleText], skill->getRageSkillName(), form));
        }
    }
    ShowCustomizeInfo(std::move(rows));
}

Node* GameUiTip::ShowInfoForType(const ShowTipInfo& row) {
    Node* node = frame_->addChild(Node::create());
    // At a width of 620 the text starts at 46.5 and wraps at 527. An icon moves title and subtitle
    // to 126.5, but not the text, which runs below the icon.
    const float margin = width_ * 0.075F;
    const float lineWidth = width_ * 0.85F;
    const float headingX = row.getIcoName().empty() ? margin : margin + 80;

    Label* title = addIfAny(
        node, row.getTitle(), headingX,
        {row.getTitleFont(), row.getTitleScale(), row.getTitleColor(), {0, 1}, lineWidth - 100});
    Label* subtitle = addIfAny(node, row.getSubtitleTitle(), headingX,
                               {row.getSubtitleTitleScaleFont(), row.getSubtitleTitleScale(),
                                row.getSubtitleTitleColor(), kAnchorLeft, lineWidth});
    ColorLabelBMFont* text =
        addIfAny(node, row.getText(), margin,
                 {row.getTextFont(), row.getTextScale(), row.getTextColor(), {0, 0}, lineWidth});
    if (text != nullptr) {
        // Texts in languages that put no spaces between words can then wrap as well.
        text->setLineBreakWithoutSpace(true);
    }

    // Comes after the labels are made, as their heights are known only once they have been
    // wrapped.
    const RowLayout y = layOutRow(row, heightOf(title), heightOf(subtitle), heightOf(text));
    raiseTo(subtitle, y.subtitle);
    raiseTo(text, y.text);
    if (title != nullptr) {
        title->setPosition(Point{headingX, y.title} + row.getTitleOffsetPosition());
        // A tall title would reach down into its subtitle.
        if (subtitle != nullptr) {
            // If the subtitle's top is at 100 and the title's bottom at 95, the title rises by 7,
            // which leaves the gap of 2. A title that is already clear gives a negative number and
            // is not lowered.
            const float into =
                subtitle->getBoundingBox().maxY() + kHeadingGap - title->getBoundingBox().minY();
            title->setPositionY(title->getPositionY() + std::max(into, 0.0F));
        }
    }
    if (!row.getIcoName().empty()) {
        addSprite(node, row.getIcoName(), Point{margin + 32, y.icon} + row.getIcoOffsetPosition(),
                  {.scale = row.getIcoScale()});
    }
    if (row.getshowline()) {
        // The rule hangs 15 below the row's own bottom, about the middle of the 29 that `upUi`
        // leaves between two rows.
        addPanel(node, "gameui_tips_line.png", {width_ * 0.95F, 10}, {width_ / 2, -15});
    }
    // However tight the spacing, the title stays clear of the rule above it.
    const float titleTop = title != nullptr ? y.title - 8 : 0;
    node->setContentSize({width_, std::max(y.height + row.getrowHidth(), titleTop)});
    return node;
}

// With a heading of 120 and one row of 100, the frame is 120 + 50 + 120 = 290 high, unless the
// minimum is more, and the row's bottom stands at 290 - 73 - 129 = 88. Rows are placed from the
// top down in the order they were added.
void GameUiTip::upUi() {
    float height = headingHeight_ + 50;
    for (const WeakRef<Node>& row : rows_) {
        height += row->getHeight() + 20;
    }
    height = std::max(height, FrameMinHeight_);

    float y = height - 73;
    for (const WeakRef<Node>& row : rows_) {
        y -= row->getHeight() + 29;
        row->setPositionY(y);
    }

    const float titleY = height - heightOf(titleLabel_.get()) + 8;
    // A title with no subtitle below it stands 12 lower and, further down, is drawn larger by 0.3.
    raiseTo(titleLabel_.get(), subtitleLabel_ ? titleY : titleY - 12);
    if (subtitleLabel_) {
        float below = titleY - heightOf(subtitleLabel_.get()) * 0.95F - 6;
        if (titleLabel_) { // Never so high that it touches the title.
            below = std::min(below, titleLabel_->getBoundingBox().minY() - kHeadingGap -
                                        subtitleLabel_->getBoundingBox().size.height / 2);
        }
        subtitleLabel_->setPositionY(below);
    } else if (titleLabel_) {
        titleLabel_->setScale(titleLabel_->getScale() + 0.3F);
    }

    // The size has to be set before `upUiForSelect`, which copies it to the tip itself.
    frame_->setContentSize({width_, height});
    upUiForPvp(height);
    upUiForSelect(height);
}

// Fits the frame to what the rows really hold: icons and rules count along with the words, the
// heading does not. If the contents begin at (40, 60) and measure 200 by 100, a margin of 20 moves
// the rows by (-20, -40) and makes the frame 240 by 140.
void GameUiTip::showFrameAroundRows(float margin) {
    std::optional<Rect> words;
    for (const WeakRef<Node>& row : rows_) {
        for (const Node* child : row->getChildren()) {
            Rect box = child->getBoundingBox();
            // A child's box is relative to its row, so the row's position is added to compare
            // boxes of different rows.
            box.origin = box.origin + row->getPosition();
            words = words ? words->united(box) : box;
        }
    }
    // Without a single child in the rows there is nothing to measure, and the frame stays as it
    // was.
    if (!words) {
        return;
    }
    const Point centre = frame_->getPosition();
    const Point shift{margin - words->minX(), margin - words->minY()};
    for (const WeakRef<Node>& row : rows_) {
        row->setPosition(row->getPosition() + shift);
    }
    frame_->setContentSize({words->size.width + 2 * margin, words->size.height + 2 * margin});
    frame_->setPosition(centre);
    frame_->setOpacity(255);
}

// Puts the player's name and, 30 below it, the points at the right edge. A negative player id
// means that the tip is about no one in the room.
void GameUiTip::upUiForPvp(float height) {
    if (playerId_ < 0) {
        return;
    }
    const GameRoomPlayerInfo player =
        gameData().getGameRoomAllPlayerInfoObjectPtr()->getSingleGameRoomPlayerInfoByPlayerID(
            playerId_);
    auto* nickname = LabelTTF::create(getSpecifyLengthNickName(player.nickName, 400), "Heiti SC",
                                      28, {}, TextAlignment::Right);
    nickname->setColor(kPlayerColor);
    addNode(frame_.get(), nickname, {width_ - 20, height - 120},
            {.scale = 0.9F, .anchor = kAnchorRight});
    // The name has been cut to a length already; this also scales down one that is still too wide
    // for its corner.
    nickname->shrinkToFit(200);

    const Label* points = addColorLabel(
        frame_.get(), std::to_string(player.lordshipPoints), {width_ - 20, height - 150},
        {.font = kFontAmount, .color = kPlayerColor, .anchor = kAnchorRight});
    addSprite(frame_.get(), gameData().standing().lordshipImageName(player.lordshipLevel),
              points->getPosition() - Point{points->getWidth() / 2 + 65, 0}, {.scale = 0.55F});
}

void GameUiTip::upUiForSelect(float height) {
    if (selectheroId_ < 0) {
        return;
    }
    const auto heroId = static_cast<std::uint16_t>(selectheroId_);
    const HeroLevelTable& levels = gameData().heroLevels();
    // Zero is a real value and is shown as such; only a negative one is replaced from the level
    // table.
    const int hp = selectherohp_ >= 0
                       ? selectherohp_
                       : levels.getSpecifiedHeroAlreadyUnlockMaxLimitBloodValue(heroId);
    const int rage = selectherorage_ >= 0
                         ? selectherorage_
                         : levels.getSpecifiedHeroAlreadyUnlockMaxRageInitValue(heroId);

    // Each thing in the line stands to the right of the one before.
    Point next{width_ * 0.075F, height - 80};
    const auto advancePast = [&next](const Node* node, float gap) {
        // Measures the drawn right edge, scale included, so a longer name or number pushes on what
        // follows it.
        next.x = node->getBoundingBox().maxX() + gap;
    };
    const auto addFigure = [&](std::string_view icon, const std::string& text, Color color) {
        advancePast(addSprite(frame_.get(), icon, next, {.scale = 0.7F, .anchor = kAnchorLeft}), 2);
        advancePast(
            addLabel(
                frame_.get(), text, next,
                {.font = kFontAmount, .scale = 1 / 0.7F, .color = color, .anchor = kAnchorLeft}),
            15);
    };
    // The name is held to the line's width less 200, to leave room for the two figures: 327 at a
    // width of 620.
    advancePast(addColorLabel(frame_.get(), heroName(heroId), next,
                              {.scale = 2.1F,
                               .color = kHeroNameColor,
                               .anchor = kAnchorLeft,
                               .fitWidth = width_ * 0.85F - 200}),
                15);
    addFigure("ui_icon_manual_heroes_lvup_02hp.png", std::to_string(hp), kHpColor);
    addFigure("ui_icon_manual_heroes_lvup_01rage.png", fmt::format("+ {}", rage),
              rage == 0 ? kNoRageColor : kRageColor);

    // The frame moves from the middle of the window to the tip's own origin, and the tip takes
    // over its size. The caller can then place and measure this tip like another node.
    frame_->setPosition({0, 0});
    setContentSize(frame_->getContentSize());
}

} // namespace grumbleton
