#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/ArrayList.h"
#include "base/Property.h"
#include "foundation/Engine.h"
#include "foundation/labels/Fonts.h"
#include "rules/skills/SkillIDS.h"

namespace grumbleton {

/// One row of a tip box. Whatever is left empty takes no room; texts may hold colour tags.
class ShowTipInfo {
public:
    ShowTipInfo() = default;
    ShowTipInfo(std::string title, std::string text, std::string icon = {})
        : IcoName_(std::move(icon)), Title_(std::move(title)), Text_(std::move(text)) {}

    PROPERTY(std::string, IcoName)
    PROPERTY(float, IcoScale, 1)
    PROPERTY(std::string, Title)
    PROPERTY(std::string, SubtitleTitle)
    PROPERTY(std::string, Text)
    PROPERTY(float, TitleScale, 1.9F)
    PROPERTY(float, SubtitleTitleScale, 1.5F)
    PROPERTY(float, TextScale, 1.1F)
    PROPERTY(Color, TitleColor, 255, 222, 0)
    PROPERTY(Color, SubtitleTitleColor, 255, 162, 0)
    PROPERTY(Color, TextColor, 255, 255, 255)
    PROPERTY(std::string, TitleFont, kFontCaption)
    PROPERTY(std::string, SubtitleTitleScaleFont, kFontCaption) ///< The subtitle's font.
    PROPERTY(std::string, TextFont, kFontBody)
    PROPERTY(float, rowHidth, 5)   ///< Added to the row's height.
    PROPERTY(bool, showline, true) ///< A rule below the row, unless it is the last.
    PROPERTY(Point, TitleOffsetPosition)
    PROPERTY(Point, IcoOffsetPosition)
};

/// The box shown while a finger rests on something. It is a layer with its frame in the middle of
/// the window; its creator moves either, adds it and removes it. A box without a title has no
/// visible frame. A hero or a skill without a record is left out.
class GameUiTip : public Layer {
public:
    using Rows = std::vector<ShowTipInfo>;

    static constexpr float kDefaultWidth = -1; ///< Stands for 620.
    static constexpr int kNoPlayer = -1;
    /// The forms that `ShowRageSkillInfo` lists.
    enum RageForms { kNormalForm = 1, kEnhancedForm = 2, kBothForms = 3 };

    CREATABLE(GameUiTip);
    /// A player id adds the name and lordship of that member of the room. The box is laid out by
    /// one of the `Show...` operations.
    GameUiTip(std::string title, std::string subtitle, float width = kDefaultWidth,
              int playerId = kNoPlayer);
    bool init() override;

    static GameUiTip* createCustomizeTip(std::string title, std::string subtitle, Rows rows,
                                         float width = kDefaultWidth, int playerId = kNoPlayer);
    static GameUiTip* createCustomizeTip(int playerId, std::string title, std::string subtitle,
                                         Rows rows);
    /// Level 0 and rage skill 0 are not shown. A rage level from 2 up is the enhanced form.
    static GameUiTip* createHeroTip(std::uint16_t heroId, std::uint16_t level, int rageSkillId,
                                    std::uint16_t rageLevel, bool showHeroSkill, bool showRageSkill,
                                    const ArrayList<SkillIDS>& extraSkills = {},
                                    int playerId = kNoPlayer);
    static GameUiTip* createHeroTipManySkill(std::uint16_t heroId, std::uint16_t level,
                                             int playerId, std::uint16_t rageSkillId,
                                             std::uint16_t rageLevel,
                                             const ArrayList<SkillIDS>& extraSkills = {});
    static GameUiTip* createPokedexRageSkillTip(std::uint16_t heroId, std::uint16_t level,
                                                std::uint16_t rageSkillId, std::uint16_t forms);
    /// Frameless, centred on the layer's origin, and as large as its frame. A negative `hp` or
    /// `rage` stands for that of the player's own copy of the hero.
    static GameUiTip* createHeroTipForSelect(int heroId, int level, float width, int hp, int rage);

    void ShowCustomizeInfo(Rows rows);
    void ShowHeroInfo(std::uint16_t heroId, int rageSkillId, std::uint16_t rageLevel,
                      bool showHeroSkill, bool showRageSkill,
                      const ArrayList<SkillIDS>& extraSkills);
    void ShowRageSkillInfo(std::uint16_t rageSkillId, std::uint16_t forms);

    NineSliceSprite* getuiFrame() const { return frame_.get(); }
    /// Shows the frame of a box without a title, shrunk around its rows with an even margin and
    /// kept in the middle where it was.
    void showFrameAroundRows(float margin = 24);

    PROPERTY(float, FrameMinHeight, 250)
    PROPERTY(int, selectheroId, -1)
    PROPERTY(int, selectherolv)
    PROPERTY(int, selectherohp, -1)
    PROPERTY(int, selectherorage, -1)
    PROPERTY(int, playerId, kNoPlayer)

private:
    Node* ShowInfoForType(const ShowTipInfo& row);
    void upUi();
    void upUiForPvp(float height);
    void upUiForSelect(float height);

    std::string title_;
    std::string subtitle_;
    float width_;
    float headingHeight_ = 0;
    WeakRef<NineSliceSprite> frame_;
    WeakRef<Label> titleLabel_;
    WeakRef<Label> subtitleLabel_;
    std::vector<WeakRef<Node>> rows_;
};

} // namespace grumbleton
