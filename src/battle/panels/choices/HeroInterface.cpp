/*
 * Lays the candidates out in one centred row, as cards or as locked slots, and lets the player
 * pick one by tapping it twice. The first tap on a card stores its hero, moves the sparkle there
 * and replaces the description; the second calls the registered callback with the popup. Cards,
 * frames and locked slots are also kept in one list, from which the row's lower edge is measured.
 * The callback has to be registered before the second tap, as it is called without a check.
 */
#include "battle/panels/choices/HeroInterface.h"

#include <algorithm>
#include <limits>

#include "base/Format.h"
#include "battle/panels/choices/ChoiceParts.h"
#include "battle/panels/choices/HeroIcons.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroLevelTable.h"
#include "data/HeroTable.h"
#include "data/PlayerInfo.h"
#include "foundation/Build.h"
#include "widgets/SkinPictures.h"

namespace grumbleton {
namespace {

constexpr float kSlotScale = 0.8F;
constexpr float kSlotY = 440;

enum RowZ { kBackdropZ = 1, kShadowZ, kFrameZ, kIconZ, kSparkleZ = 7 };

std::string titleFor(GameRole role, GameType gameType, ModeType mode) {
    const GameManualLanguageTextInfo& text = languageText();
    const bool hasRoles = (gameType == GameType::PVP || gameType == GameType::PracticeDojo) &&
                          mode != ModeType::OneVersusOneFree;
    // The bound on the role also protects the lookup below, which has four names in the order of
    // the role values.
    if (!hasRoles || role > GameRoleIntruder) {
        return text.getGameSelectHeroNoRoleInfoTxt();
    }
    const std::array names{text.getLordAnotherName(), text.getGuardAnotherName(),
                           text.getTraitorAnotherName(), text.getInvaderAnotherName()};
    return formatText(text.getSelectHeroStandarTitle(), names[role]);
}

/// The life that the hero has left from the floors below.
void addTowerLife(HeroSelectIcon* icon) {
    enum LifeText { kNearlyDead, kWounded, kUnhurt };
    const auto heroId = static_cast<std::uint16_t>(icon->getHeroId());
    const int life = playerInfo().getSingleGameVarezoHeroDetailInfo(heroId).remainingLife;
    const int most =
        gameData().heroLevels().getSpecifiedHeroAlreadyUnlockMaxLimitBloodValue(heroId);
    // The value is also the index of the text, so the order of the enum has to follow that of the
    // texts. With a limit of 4, a life of 1 is nearly dead, 3 is wounded and 4 is unhurt. The
    // first test wins, so a hero with 1 of 1 counts as nearly dead.
    const LifeText which = life < 2 ? kNearlyDead : life < most ? kWounded : kUnhurt;
    const std::string& format = languageText().getGameGameVarezoProgressInfoLayerTextInfo()[which];

    Sprite* frame = Sprite::create("u_devilstower_heroframe_01.png");
    icon->addChildAt(frame, frame->getContentCenter() - Point{10, 6});
    addColorLabel(frame, formatText(format, life, most), {36, frame->getHeight() / 2 - 25},
                  {.font = kFontAmount, .scale = 0.9F, .anchor = kAnchorLeft});
}

} // namespace

HeroInterface::HeroInterface(const Candidates& candidates, GameRole role, GameType gameType,
                             ModeType mode) {
    addChoiceBackdrop(this, 150);

    const Size slot = Sprite::create(kLockedSlotPicture)->getContentSize();
    const auto count = static_cast<float>(candidates.count());
    const Size backdrop{count * (slot.width * kSlotScale + 2) + 30, slot.height * kSlotScale + 30};
    Node* row = addChild(Layer::create(), 2);
    // A long row shrinks as a whole, so positions inside it can ignore the window's width. Eight
    // slots 150 wide need 8 * 122 + 30 = 1006, which a window 960 wide shows at about 0.95; a
    // short row is not enlarged.
    row->setScale(std::min(1.0F, winWidth() / backdrop.width));
    addPanel(row, kChoiceShadowPicture, backdrop, {winWidth() / 2, 432}, {.z = kBackdropZ});

    const ArrayList<int> needed =
        gameData().heroLevels().heroSlotRequirements(mode == ModeType::FiveSeats ? 5 : 8, role);
    for (int index = 0; index < candidates.count(); ++index) {
        // Places are counted from the middle of the row: five candidates stand at -2 to 2, four at
        // -1.5 to 1.5.
        const float place = static_cast<float>(index) - (count - 1) / 2;
        const float x = winWidth() / 2 + place * slot.width * 0.81F;
        addSprite(row, kHeroShadowPicture, {x + 10, 422}, {.scale = kSlotScale, .z = kShadowZ});
        if (!candidates[index].offered) {
            Node* locked =
                addSprite(row, kLockedSlotPicture, {x, kSlotY}, {.scale = kSlotScale, .z = kIconZ});
            slots_.push_back(locked);
            // The requirements begin with the second slot, so the slot at index 1 reads entry 0. A
            // locked first slot has no entry and gets the caption without a count.
            addUnlockProgress(locked, needed, index - 1, 26);
        } else if (const HeroCardInfo* hero = findOfferedHero(candidates[index].heroID)) {
            addHero(row, *hero, x, gameType == GameType::Tower);
        }
    }

    addChoiceTitle(this, titleFor(role, gameType, mode), {.y = 608, .bandMargin = 400});
    hint_ = ChoiceHint::addTo(this, languageText().getAgainClickedSelectThisHeroInfo());
}

void HeroInterface::addHero(Node* row, const HeroCardInfo& hero, float x, bool inTower) {
    const std::uint8_t level = hero.getCurrentHeroPracticeLevel();
    HeroSelectIcon* icon =
        createHeroIcon(hero, skinPicture(hero.getHeroDefaultSkinID(), SkinPicture::Card), level);
    // The id is the card's index in icons_, so it has to be taken before the card is added. Locked
    // slots do not count: with the middle one of three locked, the cards get 0 and 1.
    icon->setTempId(icons_.count());
    icon->setOnClick({this, &HeroInterface::createChoiceButton});
    icons_.add(addNode(row, icon, {x, kSlotY + 7}, {.scale = 1.07F, .z = kIconZ}));
    slots_.push_back(icon);
    if (inTower) {
        addTowerLife(icon);
    }

    const GameHeroBottomFrameEnumValue frame =
        gameData().heroes().getSpecifiedGameHeroBottomFrameEnumValue(icon->getHeroId(), level);
    slots_.push_back(
        addSprite(row, heroFramePicture(frame), {x, kSlotY}, {.scale = kSlotScale, .z = kFrameZ}));
}

// The boxes are in world coordinates, so the scale of the row is already in them. Locked slots
// count too, and a row without any slot gives infinity.
float HeroInterface::cardsBottom() const {
    float bottom = std::numeric_limits<float>::infinity();
    for (const Node* slot : slots_) {
        bottom = std::min(bottom, slot->getWorldBoundingBox().minY());
    }
    return bottom;
}

void HeroInterface::createChoiceButton(Node* sender) {
    auto* icon = static_cast<HeroSelectIcon*>(sender);
    playSound(sounds::kSelection);
    // The icon's own count already includes this tap. Tapping A, B and then A again is no second
    // tap, because the tap on B set A back to 0.
    if (isSecondTap(icons_, icon)) {
        hint_->fadeAway();
        choiceYESButton();
        return;
    }
    hint_->popIn();
    // A second tap leaves before this line, but it is on the same icon, so the id stored by the
    // first tap is still the right one when the callback asks for it.
    heroId_ = icon->getHeroId();
    sparkle_.moveTo(icon, "Selected01.plist", kSparkleZ, 1.5F);
    removeAndForget(details_);
    details_ = addHeroDetails(this, heroId_, icon->getHeroLv(), -1, -1);
}

void HeroInterface::choiceYESButton() {
    playSound(sounds::kButton);
    // The callback comes last, and the popup uses none of its members after it, since the owner
    // may remove the popup in answer.
    confirm_(this);
}

} // namespace grumbleton
