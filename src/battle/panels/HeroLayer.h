#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Property.h"
#include "battle/BattleTypes.h"
#include "battle/panels/SeatCallbacks.h"
#include "model/HeroRecords.h"
#include "net/GameSetupMessages.h"

namespace grumbleton {

class HeroBuffNode;
class HeroMask;

/// The glow round a seat.
enum class ColorType { Off, Red, Yellow, Green, Pink, Blue };

/// One seat's panel: a full-screen layer whose parts lie round `heroPt`, placed by that point and
/// mirrored by a negative scale. It shows state and reports touches. An operation on a part that
/// does not exist does nothing, and the part's getter gives null.
class HeroLayer : public Layer {
public:
    static constexpr int kTargetHighlightTag = 100030;
    static constexpr int kUnknownRageSkillTag = 100045;
    /// The backing of the prompt, on the local panel's progress layer.
    static constexpr int kTextBackingTag = 1024;
    /// The parts of the panel ordered from 1 to this lie in its still parts.
    static constexpr int kTopStillZ = 50;

    CREATABLE(HeroLayer);
    HeroLayer(GameStartGotResponse::GameRoomPlayerInfo player, int indexInList);
    ~HeroLayer() override;
    bool init() override;

    /// Adds the parts that depend on which way the panel faces, once it has been scaled.
    void drawCardNumber();
    void drawHealthIcon();
    void drawRole();
    void drawUnknownRageSkill();

    void registTouchEventListener(const SeatCallbacks& callbacks) { callbacks_ = callbacks; }
    const SeatCallbacks& callbacks() const { return callbacks_; }
    void releaseHeroButton();
    void longTouchHero();

    Point heroPt() const;
    /// Holds the parts of the panel that change only with the seat's own state (rims, portrait,
    /// plates, counters, marks), in their order, kept as one cached picture: a show passing over
    /// the seat blends that picture instead of each part. What moves all the time (the glow, the
    /// role marker, sparkles) lies in the panel itself, below or above them.
    Node* getStillParts() const { return still_; }
    /// The resting scale, negative for a mirrored panel.
    PROPERTY(float, HeroScaleX, 1)
    /// Scales the panel to a multiple of its resting scale.
    void setZoom(float zoom);

    int getSeat() const { return seat_; }
    bool isLocalPanel() const { return isLocal_; }
    PROPERTY(int, PlayerId)
    /// The place among the living, counted from the local seat.
    PROPERTY(int, HeroIdInList)
    PROPERTY(GameType, CurrentGameType)
    PROPERTY(ModeType, mode)
    PROPERTY(bool, IsSelfAlive, true)
    PROPERTY(WeakRef<HeroMask>, Hero_Mask)
    /// The tip box that is showing for this hero; a death removes it.
    PROPERTY(WeakRef<Node>, CurrentHeroDisplayTipInfoScale9Sprite)

    // The hero

    /// A skin id of 0 is the default skin. `bossLevel` is the tower floor.
    void updatePlayerPortrait(int heroId, int maxHp, std::uint16_t skinId,
                              const ShortIds& extraSkills, int practiceLevel,
                              GameHeroBottomFrameEnumValue bottomFrame, int bossLevel);
    /// 0 until a hero has been chosen.
    int getHeroID() const { return heroId_; }
    int getCurrentHeroPracticeLevel() const { return practiceLevel_; }
    std::string getHeroPorptraitImageName() const;
    Sprite* getHeroImageInstance() const;
    Armature* getHeroImageSpriteA() const;
    /// The plate with the hero's name; null until a hero has been chosen.
    Node* getNameBarInstance() const;
    /// What a player sees of the seat, in world space: the portrait, the name, the bars and the
    /// counters round it. What lies over this box hides the seat.
    Rect seatBox() const;
    void HeroPlayerAnimation(std::string_view movement);
    static Action heroIconAppearAnimation();
    void setNouveauRicheSkin();
    bool hasSpecialFrame() const { return specialFrame_; }

    void excitement(bool on);
    bool isExcitement() const;
    void setSkillExcitement(bool on) { skillExcitement_ = on; }
    bool isSkillExcitement() const { return skillExcitement_; }

    // Hit points

    void updateHp(int current, int max);
    void setHealthPoint(int change);
    int getHealth() const;
    int getMaxHealth() const;
    Node* getHealthPointInstance() const;
    void Injured();

    // Rage

    void updateRage(std::uint16_t rageSkillId, int current, int max, bool enhanced);
    void setCurrentRage(int rage);
    int getCurrentRage() const;
    int getMaxRage() const;
    void setRageAbility(SkillIDS skill);
    /// 0 or kSkillNone when the seat has none.
    SkillIDS getRageAbility() const;
    /// What the rage icon says; false without one.
    bool isRageSkillEnhanced() const;
    void setRageButton(bool on, bool enhanced);
    void playTriggleRangeAnimation();
    Node* getRageIconButtonInstance() const;
    Node* getRageButton() const;
    Node* getRageBarInstance() const;
    Node* getRangeBarMaskSprite() const;
    Node* getRageBarSide() const;

    // Skills. Only the local panel has the button.

    const ArrayList<SkillIDS>& getAbilityIdList() const { return abilities_; }
    /// The first; kSkillNone when there is none.
    SkillIDS getAbilityId() const;
    /// Available or not.
    void setAbilityButtonCanTouch(bool available);
    bool isAbilityButtonAvailable() const;
    /// The sparkle of a skill in use.
    void setAbilityButtonActive(bool inUse);
    void setAbilityButtonHighLight(bool on);
    Node* getAbilityButtonInstance() const;

    // Cards

    void updateCardNumber(int change);
    void setCardNumb(int count);
    void setLiftedCards(int count);
    int getCardNumb() const;
    Node* getCardNumbInstance() const;

    void setEquipment(CardSubType slot, CardId id);
    /// The slot is empty at once, while its icon shrinks away.
    void removeEquipment(CardSubType slot);
    /// The slot's icon.
    Node* getEquipment(CardSubType slot) const;
    std::optional<CardId> equippedCard(CardSubType slot) const;
    /// The slot that holds the card; CardSubTypeBash (0) when none does.
    CardSubType checkIsCardEquip(CardId id) const;
    void triggleArmorEquipmentAnimate(SkillIDS armourSkill);

    /// The card counts at once; its picture shows when it is added a second time.
    bool addJudgeCard(CARDDETAILTYPE kind, CardId id, bool enhanced);
    void removeJudgeCard(CardId id);
    bool isHaveJudgeCard(CARDDETAILTYPE kind) const;
    /// In the order in which they came.
    CardIds judgeCards() const;
    /// The kind that the card lies there as; ANYCARD when it does not.
    CARDDETAILTYPE checkIsCardJudge(CardId id) const;
    HeroBuffNode* getHeroBuffNode() const;
    PROPERTY(bool, IsLuckyLottery)
    PROPERTY(bool, IsRussianRoulette)

    // Role

    void updateRole(GameRole role, bool revealed);
    void updateRole1V1(GameRole role);
    void setPrivateRole(GameRole role);
    GameRole getRole() const;
    void setGuessRole(GameRole role);
    GameRole getGuessRole() const;
    void setRoleMarkerCanTouch(bool canTouch);
    Sprite* getRoleInstance() const;

    // Phase. A bar of 0 seconds or less has no limit: it stays full and never times out.

    void enterPhase(GamePhase phase, int seconds);
    void createProcessPlant();
    void createProgressBar(int seconds, GamePhase phase);
    void createProgressAnimate(GamePhase phase);
    void removeProgressBar();
    void removeMeProgressBar();
    /// A phase animation of the table's, which goes with the bar.
    PROPERTY(WeakRef<Node>, processAnimate)
    bool is_PhaseAnimatioActionsing() const;
    /// The parents of the large and of the small bar, which the seat arrangement adds.
    Node* getProgressLayer() const;
    Node* getProgressHolder() const;
    void setOutLumia(ColorType color);
    Sprite* getOutLumiaInstance() const;

    // Status

    void trusteeship(bool on);
    bool isTrusteeship() const { return trusteeship_; }
    void offline(bool on);
    void dying(bool on);
    /// The ring that makes the seat a target to tap.
    void setHighLight(bool on, GameRole localRole);
    void dead(bool showLabel);
    /// Clears the panel for the side's next hero.
    void dead1V1(bool showLabel);
    bool getisAlive() const { return alive_; }

    // 3v3

    void draw3v3FireBtn();
    void show3v3Fire();
    void del3v3Fire();
    void set3v3FireBig(bool big);
    Node* getFireSprite() const;

private:
    struct Parts;

    void setSpecialFrame(bool special);

    WeakRef<Node> still_;
    std::unique_ptr<Parts> parts_;
    SeatCallbacks callbacks_;
    ArrayList<SkillIDS> abilities_;
    int seat_;
    bool isLocal_;
    int heroId_ = 0;
    int practiceLevel_ = 1;
    bool specialFrame_ = false;
    bool rageBonusApplied_ = false;
    bool skillExcitement_ = false;
    bool trusteeship_ = false;
    bool alive_ = true;
};

} // namespace grumbleton
