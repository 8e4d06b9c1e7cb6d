#include "modes/academy/GameAcademyHeroPracticeLayer.h"

#include <algorithm>

#include "base/Format.h"
#include "data/AcademyTable.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/GameStringTable.h"
#include "data/HeroCardInfo.h"
#include "data/HeroExperience.h"
#include "data/HeroLevelTable.h"
#include "data/HeroTable.h"
#include "data/ModeTable.h"
#include "data/PlayerInfo.h"
#include "data/StandingTable.h"
#include "foundation/Build.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "foundation/touch/CloseButton.h"
#include "foundation/touch/TouchSprite.h"
#include "widgets/GameHeroAtlasInfoLayer.h"
#include "widgets/MoneyShowLayer.h"
#include "widgets/SkinPictures.h"

namespace grumbleton {
namespace {

// Entries of the academy's texts.
constexpr int kStartText = 1;
constexpr int kFinishNowText = 2;
constexpr int kTimeLeftText = 3;
constexpr int kRowHintText = 4;
constexpr int kChooseHeroText = 5;
constexpr int kOpensForDiamondsText = 7;
constexpr int kCollectText = 9;
constexpr int kUpgradeText = 10;
constexpr int kFinishNowExplanationText = 12;
constexpr int kUpgradeTitleText = 13;
constexpr int kUpgradeExplanationText = 14;
constexpr int kOpenTitleText = 15;
constexpr int kOpenExplanationText = 16;
constexpr int kOpensByLordshipText = 18;
constexpr int kCollectExplanationText = 19;
constexpr int kHeroChoiceTitleText = 22;
constexpr int kFreeText = 26;
constexpr int kFirstCourseText = 27;
constexpr int kFirstLevelNameText = 28; ///< Then one for each level of a room.
constexpr int kTitleText = 37;
constexpr int kFinishedText = 38;
constexpr int kPractisingText = 39;

constexpr int kHeroesPerPage = 4;
constexpr float kSlotWidth = 200;

const std::string& academyText(int index) {
    return languageText().getGameAcademyHeroPracticeLayerTextInfo()[index];
}

const char* currencyIcon(GameRewardType currency) {
    return currency == GameRewardType::Gold ? "ui_icon_softcurrencybig.png"
                                            : "ui_icon_hardcurrencybig.png";
}

float vipBonus() {
    return gameData()
        .standing()
        .getSingleGamePlayerVIPLevelPrivilegeDescriptionInfoBySpecifiedVIPlevelValue(
            playerInfo().getPlayerCurrentVIPGradeValue())
        .getGameAcademyExpRewardAdditionPercentage();
}

/// The number of practice lengths that a room of that level opens, and which length a bought
/// room's opening level adds.
std::uint8_t lengthOpenedAt(std::uint8_t level) {
    const ArrayList<std::uint8_t>& lengths =
        gameData().academy().getGameAcademyHeroPracticeDurationTimeArrayList();
    return level >= 1 && lengths.hasIndex(level - 1) ? lengths.at(level - 1) : 0;
}

/// The dark layer behind a popup of the screen.
void darken(Node* dialog) {
    dialog->addChild(ColorLayer::create(Rgba{0, 0, 0, 200}), -1);
}

ClickableButtonSprite* createButton(std::string_view picture, const std::string& text, int priority,
                                    std::string_view icon = "") {
    const ClickableButtonLabelStyle caption{.text = text, .scale = 1.2F, .icon = std::string(icon)};
    auto* button = ClickableButtonSprite::create(picture, caption, "", priority, true, true);
    if (ExLabelBMFont* label = button->getLabel()) {
        label->shrinkToFit(button->getWidth() - 16);
    }
    return button;
}

Node* addPricedButton(Node* parent, SingleRewardInfo price, Point at, int priority,
                      NodeCallback click) {
    auto* button = createButton(price.currencyType == GameRewardType::Gold
                                    ? "ui_button_shop_PopUpBox_buy_gold.png"
                                    : "ui_button_shop_PopUpBox_buy_diamond.png",
                                "", priority);
    addSprite(button, currencyIcon(price.currencyType),
              {button->getWidth() / 4, button->getHeight() / 2}, {.scale = 0.8F});
    addLabel(button, std::to_string(price.currencyValue),
             {button->getWidth() / 4 + 24, button->getHeight() / 2},
             {.font = kFontAmount, .scale = 1.15F, .anchor = {0, 0.5F}});
    button->setOnClick(std::move(click));
    return addNode(parent, button, at, {.z = 2});
}

/// The hero's face with its level, and in a dialog its experience in the level.
Node* addHeroFace(Node* parent, std::uint16_t heroID, Point at, float scale,
                  bool showsExperience = false, NodeCallback onTouch = {}, int priority = 0) {
    const HeroCardInfo* hero = gameData().heroes().getSingleHeroDetailInfo(heroID);
    if (hero == nullptr) {
        return addSprite(parent, "u_icon_magicacademy_study.png", at);
    }
    const std::string picture = skinPicture(hero->getHeroDefaultSkinID(), SkinPicture::Small);
    Sprite* face = nullptr;
    if (onTouch) {
        auto* touchable = TouchSprite::create(picture, priority, true);
        touchable->setOnClick(std::move(onTouch));
        face = addNode(parent, touchable, at, {.scale = scale, .z = 1});
    } else {
        face = addSprite(parent, picture, at, {.scale = scale, .z = 1});
    }
    const Point below = at - Point{0, face->getHeight() * scale / 2 + 12};
    addLabel(parent, formatText("Lv:%u", hero->getCurrentHeroPracticeLevel()), below,
             {.font = kFontAmount, .scale = 0.9F, .z = 2});
    if (showsExperience) {
        addLabel(parent,
                 formatText("%u/%u", hero->getCurrentHeroPracticeExperience(),
                            hero->getCurrentHeroPracticeMaxExperience()),
                 below - Point{0, 22}, {.font = kFontAmount, .scale = 0.75F, .z = 2});
    }
    return face;
}

} // namespace

std::string academyCountdown(std::uint32_t seconds) {
    return formatText("   %02u:%02u:%02u", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// A room

GameAcademyHeroSlotSprite::GameAcademyHeroSlotSprite(
    AcademyState::Slot slot, const ArrayList<AccelerationPropsBaseInfo>& speedUpItems, int priority,
    const AcademyActions& actions, Callback<std::uint8_t> choose, Callback<std::uint8_t> open,
    Callback<std::uint8_t> touchLocked)
    : slot_(slot),
      items_(speedUpItems),
      priority_(priority),
      actions_(actions),
      choose_(std::move(choose)),
      open_(std::move(open)),
      touchLocked_(std::move(touchLocked)) {}

bool GameAcademyHeroSlotSprite::init() {
    if (!Node::init()) {
        return false;
    }
    setContentSize({kSlotWidth, 300});
    setAnchorPoint(kAnchorCenter);
    setCascadeOpacityEnabled(true);
    build();
    return true;
}

void GameAcademyHeroSlotSprite::setCurrentGameAcademySingleHeroSlotInfo(
    const AcademyState::Slot& slot) {
    const bool isSameLook = slot.state() == slot_.state() && slot.heroID == slot_.heroID &&
                            slot.slotLevel == slot_.slotLevel && items_ == itemsShown_;
    slot_ = slot;
    if (isSameLook) {
        updateCountdown();
    } else {
        build();
    }
}

void GameAcademyHeroSlotSprite::addButton(std::string_view picture, const std::string& text,
                                          Point at, Callback<> click, std::string_view icon) {
    auto* button = createButton(picture, text, priority_, icon);
    button->setOnClick({this, [click = std::move(click)](Node*) {
                            playSound(sounds::kButton);
                            click();
                        }});
    addNode(content_.get(), button, at, {.z = 2});
}

void GameAcademyHeroSlotSprite::build() {
    removeAndForget(content_);
    countdown_.reset();
    itemsShown_ = items_;
    content_ = addChild(Node::create());
    Node* content = content_.get();
    using State = AcademyState::Slot::State;
    const State state = slot_.state();
    const std::uint8_t id = slot_.slotID;
    const float middle = kSlotWidth / 2;
    addSprite(content,
              state == State::Locked ? "u_bg_magicacademy_slot_locked.png"
                                     : "u_bg_magicacademy_slot_open.png",
              {middle, 150});
    if (state != State::Locked) {
        Sprite* plate =
            addSprite(content, "u_bg_magicacademy_slot_plate.png", {middle, 268}, {.z = 1});
        addLabel(plate, academyText(kFirstLevelNameText + slot_.slotLevel - 1),
                 plate->getContentCenter(), {.scale = 1.1F, .fitWidth = 170});
    }

    const ArrayList<GameAcademyHeroSlotDetailInfo>& details =
        gameData().modes().getGameAcademyHeroSlotDetailInfoArrayList();
    switch (state) {
    case State::Locked: {
        auto* lock = TouchSprite::create("u_icon_magicacademy_lock.png", priority_, true);
        lock->setOnBegan({this, [this, id](Node*) {
                              if (touchLocked_) {
                                  touchLocked_(id);
                              }
                          }});
        addNode(content, lock, {middle, 180}, {.z = 1});
        if (!details.hasIndex(id - 1)) {
            break; // A room that the tables do not describe cannot be opened here.
        }
        const GameAcademyHeroSlotDetailInfo& detail = details.at(id - 1);
        const bool isSold =
            detail.AcademyHeroSlotType == GameAcademyHeroSlotDetailInfo::kOpenedByDiamonds;
        addLabel(content,
                 formatText(academyText(isSold ? kOpensForDiamondsText : kOpensByLordshipText),
                            formatText("%.0f", detail.AcademyHeroSlotUnlockCurrencyValue)),
                 {middle, 100},
                 {.font = kFontBody,
                  .color = {255, 230, 190},
                  .width = 170,
                  .alignment = TextAlignment::Center,
                  .fitWidth = 176,
                  .fitHeight = 70,
                  .z = 2});
        if (isSold) {
            addButton("ui_button_shop_PopUpBox_buy_diamond.png", academyText(kOpenTitleText),
                      {middle, 36}, {this, [this, id] { open_(id); }});
        }
        break;
    }
    case State::Empty:
        addSprite(content, "u_icon_magicacademy_study.png", {middle, 185}, {.z = 1});
        addButton("ui_button_shop_go.png", academyText(kStartText), {middle, 104},
                  {this, [this, id] { choose_(id); }});
        if (slot_.slotLevel < kTopSlotLevel) {
            addButton("ui_button_shop_PopUpBox_buy_gold.png", academyText(kUpgradeText),
                      {middle, 40}, {this, [this, id] { open_(id); }}, "u_icon_upgradearrows.png");
        }
        break;
    case State::Practising: {
        addHeroFace(content, slot_.heroID, {middle, 212}, 0.95F, false, heroPage(), priority_);
        addLabel(content, academyText(kPractisingText), {middle, 146},
                 {.color = {255, 210, 51}, .fitWidth = 170, .z = 2});
        countdown_ = addLabel(content, "", {middle - 8, 122}, {.font = kFontAmount, .z = 2});
        updateCountdown();
        addButton("ui_button_shop_PopUpBox_buy_diamond.png", academyText(kFinishNowText),
                  {middle, 84}, {this, [this, id] { open_(id); }});
        addSpeedUpItems();
        break;
    }
    case State::Finished:
        addHeroFace(content, slot_.heroID, {middle, 200}, 1.1F, false, heroPage(), priority_);
        addLabel(content, academyText(kFinishedText), {middle, 120},
                 {.scale = 1.3F, .color = {101, 248, 69}, .z = 2});
        addButton("ui_button_shop_go.png", academyText(kCollectText), {middle, 50},
                  {this, [this, id] { choose_(id); }});
        break;
    }
}

NodeCallback GameAcademyHeroSlotSprite::heroPage() {
    if (!actions_.showHero) {
        return {};
    }
    return {this, [this](Node*) {
                playSound(sounds::kButton);
                actions_.showHero(slot_.heroID);
            }};
}

void GameAcademyHeroSlotSprite::addSpeedUpItems() {
    const auto count = static_cast<float>(items_.size());
    float index = 0;
    for (const AccelerationPropsBaseInfo& item : items_) {
        auto* button = TouchSprite::create(item.AccelerationPropsImageInfo, priority_, true);
        const Point at{kSlotWidth / 2 + 56 * (index - (count - 1) / 2), 34};
        addNode(content_.get(), button, at, {.scale = 0.7F, .z = 3});
        addLabel(button, formatText("%um", item.AccelerationPropsTimeInfo),
                 {button->getWidth() / 2, button->getHeight() - 4},
                 {.font = kFontAmount, .scale = 1.1F});
        addLabel(button, formatText("x%u", item.count), {button->getWidth(), 0},
                 {.font = kFontAmount, .scale = 1.2F, .anchor = {1, 0}});
        const std::uint8_t slotID = slot_.slotID;
        const std::uint16_t minutes = item.AccelerationPropsTimeInfo;
        button->setOnClick({this, [this, slotID, minutes](Node*) {
                                playSound(sounds::kButton);
                                actions_.speedUp(slotID, minutes);
                            }});
        ++index;
    }
}

void GameAcademyHeroSlotSprite::updateCountdown() {
    if (countdown_) {
        countdown_->setString(academyCountdown(slot_.secondsLeft));
    }
}

// The screen

GameAcademyHeroPracticeLayer::GameAcademyHeroPracticeLayer(const AcademyState& state,
                                                           AcademyActions actions)
    : DialogLayer(kPriority), state_(state), actions_(std::move(actions)) {}

bool GameAcademyHeroPracticeLayer::onInitDialog() {
    setOpacity(0);
    const Size window = winSize();
    Sprite* hall = addSprite(this, "u_bg_magicacademy.png", winCenter());
    hall->setScale(std::max(window.width / hall->getWidth(), window.height / hall->getHeight()));
    addLabel(this, academyText(kTitleText), {40, window.height - 70},
             {.font = kFontTitle,
              .scale = 1.4F,
              .anchor = {0, 0.5F},
              .fitWidth = window.width - 520,
              .z = 2});

    auto* back = createButton("ui_button_return_normal.png", "", getButtonPriority());
    back->setOnClick({this, [this](Node*) { actions_.leave(); }});
    addNode(this, back, {window.width - 75, 58}, {.z = 2});

    addChild(MoneyShowLayer::createWithBalances(false, getButtonPriority(),
                                                {window.width - 136, window.height - 70},
                                                {window.width - 360, window.height - 70}),
             2);

    const float scale = window.width / 1024 > 1 ? 1.2F : 1.0F;
    const auto count = static_cast<float>(state_.slots().size());
    float index = 0;
    for (const AcademyState::Slot& slot : state_.slots()) {
        auto* sprite = GameAcademyHeroSlotSprite::create(
            slot, state_.speedUpItems(), getButtonPriority(), actions_,
            Callback<std::uint8_t>(this, &GameAcademyHeroPracticeLayer::onChooseHero),
            Callback<std::uint8_t>(this, &GameAcademyHeroPracticeLayer::onOpenSlot),
            Callback<std::uint8_t>(this, &GameAcademyHeroPracticeLayer::onTouchLockedSlot));
        const float pitch = (kSlotWidth + 20) * scale;
        addNode(
            this, sprite,
            {window.width / 2 - pitch * (count - 1) / 2 + pitch * index, 85 + window.height / 2},
            {.scale = scale, .z = 3});
        slots_.push_back(sprite);
        ++index;
    }
    if (!slots_.empty()) {
        currentSlot_ = slots_.front()->getCurrentGameAcademySingleHeroSlotInfo().slotID;
    }
    showGameAcademyHeroPracticeLayerHeroSlotStatusTipInfo(GameAcademyHeroSlotStatusEnumInfo::Free);
    return true;
}

void GameAcademyHeroPracticeLayer::showGameAcademyHeroPracticeLayerHeroSlotStatusTipInfo(
    GameAcademyHeroSlotStatusEnumInfo tip) {
    removeAndForget(statusTip_);
    touchBlock_ = false;
    const Size screen = getContentSize();
    std::string text;
    Color color{0, 0, 0};
    int tag = kTipTag;
    const Point at{screen.width / 2, 165};
    const char* icon = nullptr;
    switch (tip) {
    case GameAcademyHeroSlotStatusEnumInfo::Locked: {
        const ArrayList<GameAcademyHeroSlotDetailInfo>& details =
            gameData().modes().getGameAcademyHeroSlotDetailInfoArrayList();
        if (currentSlot_ == 0 || !details.hasIndex(currentSlot_ - 1)) {
            return; // A room that the tables do not describe has nothing to tell.
        }
        const GameAcademyHeroSlotDetailInfo& detail = details.at(currentSlot_ - 1);
        text = formatText(academyText(detail.AcademyHeroSlotType ==
                                              GameAcademyHeroSlotDetailInfo::kOpenedByLordship
                                          ? kOpensByLordshipText
                                          : kOpensForDiamondsText),
                          formatText("%.0f", detail.AcademyHeroSlotUnlockCurrencyValue));
        // The warning's crimson, lightened to read on the dark board.
        color = {255, 120, 128};
        tag = kBlockingTipTag;
        icon = "gameui_icon_tipplaycardprohibit.png";
        break;
    }
    default:
        text = academyText(kRowHintText);
        break;
    }
    Sprite* board = addSprite(this, "u_bg_magicacademy_txt1.png", at, {.z = 15});
    board->setTag(tag);
    if (icon != nullptr) {
        Sprite* mark = addSprite(board, icon, {});
        mark->setPosition({mark->getWidth() / 2, board->getHeight() - mark->getHeight() / 2 + 8});
    }
    addLabel(board, text, board->getContentCenter(),
             {.font = kFontBody,
              .scale = 1.0714F,
              .color = color,
              .width = 620,
              .alignment = TextAlignment::Center,
              .fitWidth = board->getWidth() - 24,
              .fitHeight = board->getHeight() - 16});
    board->setScale(0.65F);
    board->runAction(sequence(scaleTo(0.08F, 1.15F), scaleTo(0.08F, 1)));
    statusTip_ = board;
}

void GameAcademyHeroPracticeLayer::onTouchLockedSlot(std::uint8_t slotID) {
    if (!takesSlotTouches()) {
        return;
    }
    currentSlot_ = slotID;
    playSound(sounds::kSelection);
    showGameAcademyHeroPracticeLayerHeroSlotStatusTipInfo(
        GameAcademyHeroSlotStatusEnumInfo::Locked);
    // The blocking tip stands for a second, and the row's hint comes back.
    touchBlock_ = true;
    runAction(sequence(delay(1), call({this, [this](Node*) {
                                           showGameAcademyHeroPracticeLayerHeroSlotStatusTipInfo(
                                               GameAcademyHeroSlotStatusEnumInfo::Free);
                                       }})));
}

GameAcademyHeroSlotSprite*
GameAcademyHeroPracticeLayer::getGameAcademyHeroSlotSpriteBySpecifiedHeroSlotID(
    std::uint8_t slotID) const {
    const auto found =
        std::ranges::find_if(slots_, [slotID](const GameAcademyHeroSlotSprite* slot) {
            return slot->getCurrentGameAcademySingleHeroSlotInfo().slotID == slotID;
        });
    return found == slots_.end() ? nullptr : *found;
}

void GameAcademyHeroPracticeLayer::refresh() {
    for (GameAcademyHeroSlotSprite* sprite : slots_) {
        if (const AcademyState::Slot* slot =
                state_.slot(sprite->getCurrentGameAcademySingleHeroSlotInfo().slotID)) {
            sprite->setCurrentGameAcademySingleHeroSlotInfo(*slot);
        }
    }
    const AcademyState::Slot* slot = state_.slot(dialogSlot_);
    using State = AcademyState::Slot::State;
    if (slot == nullptr || slot->state() != State::Empty) {
        closeDialog(kPracticeDialogTag);
    }
    if (slot == nullptr || slot->state() != State::Finished) {
        closeDialog(kCompletionDialogTag);
    }
}

void GameAcademyHeroPracticeLayer::closeDialog(int tag) {
    if (auto* dialog = getChildByTag<DialogLayer>(tag)) {
        dialog->setTag(kNoTag);
        dialog->playAnimiateWhenCloseCurrentLayer();
    }
}

void GameAcademyHeroPracticeLayer::onChooseHero(std::uint8_t slotID) {
    const AcademyState::Slot* slot = state_.slot(slotID);
    if (slot == nullptr || !takesSlotTouches() || getChildByTag(kPracticeDialogTag) != nullptr ||
        getChildByTag(kCompletionDialogTag) != nullptr) {
        return;
    }
    dialogSlot_ = slotID;
    const NodeCallback close{this, [this](Node* dialog) {
                                 if (dialog->getTag() != kNoTag) {
                                     closeDialog(dialog->getTag());
                                 }
                             }};
    if (slot->state() == AcademyState::Slot::State::Finished) {
        auto* dialog = GameAcademyHeroPracticeCompleteGotExpInfoLayer::create(
            *slot,
            NodeCallback(this,
                         [this, slotID](Node* node) {
                             actions_.collect(
                                 slotID,
                                 static_cast<GameAcademyHeroPracticeCompleteGotExpInfoLayer*>(node)
                                     ->getRewardInfoType());
                         }),
            close);
        addChild(dialog, 255, kCompletionDialogTag);
        return;
    }
    auto* dialog = GameAcademyHeroPracticeDetailInfoLayer::create(
        slot->slotLevel,
        NodeCallback(
            this,
            [this, slotID](Node* node) {
                auto* practice = static_cast<GameAcademyHeroPracticeDetailInfoLayer*>(node);
                if (practice->getSelectedHero() != 0) {
                    actions_.start(slotID, practice->getSelectedHero(), practice->getSelectedHour(),
                                   practice->getRewardInfoType());
                }
            }),
        close);
    addChild(dialog, 255, kPracticeDialogTag);
}

void GameAcademyHeroPracticeLayer::onOpenSlot(std::uint8_t slotID) {
    const AcademyState::Slot* slot = state_.slot(slotID);
    if (slot == nullptr || !takesSlotTouches() || getChildByTag(kConfirmTag) != nullptr) {
        return;
    }
    using State = AcademyState::Slot::State;
    std::string title;
    std::string explanation;
    std::string time;
    SingleRewardInfo price;
    std::uint8_t hours = 0;
    Callback<std::uint8_t> act;
    switch (slot->state()) {
    case State::Locked:
        hours = lengthOpenedAt(boughtSlotLevel(slotID));
        title = academyText(kOpenTitleText);
        explanation = formatText(academyText(kOpenExplanationText), hours);
        price = AcademyState::unlockPrice(slotID);
        act = actions_.unlock;
        break;
    case State::Empty:
        hours = lengthOpenedAt(slot->slotLevel + 1);
        title = academyText(kUpgradeTitleText);
        explanation = formatText(academyText(kUpgradeExplanationText), hours);
        price = AcademyState::upgradePrice(*slot);
        act = actions_.upgrade;
        break;
    case State::Practising:
        title = academyText(kFinishNowText);
        explanation = academyText(kFinishNowExplanationText);
        time = formatText(academyText(kTimeLeftText), academyCountdown(slot->secondsLeft));
        price = AcademyState::finishPrice(*slot);
        act = actions_.finishNow;
        break;
    case State::Finished:
        return;
    }
    const NodeCallback close{
        this, [](Node* dialog) {
            static_cast<DialogLayer*>(dialog)->playAnimiateWhenCloseCurrentLayer();
        }};
    auto* confirm = GameAcademyConfirmLayerLayer::create(
        title, explanation, time, price, hours,
        NodeCallback(this,
                     [act, slotID](Node* dialog) {
                         static_cast<DialogLayer*>(dialog)->playAnimiateWhenCloseCurrentLayer();
                         act(slotID);
                     }),
        close);
    addChild(confirm, 256, kConfirmTag);
}

// The practice dialog

GameAcademyHeroPracticeDetailInfoLayer::GameAcademyHeroPracticeDetailInfoLayer(
    std::uint8_t slotLevel, NodeCallback start, NodeCallback close)
    : DialogLayer(-15), slotLevel_(slotLevel), start_(std::move(start)), close_(std::move(close)) {}

bool GameAcademyHeroPracticeDetailInfoLayer::onInitDialog() {
    darken(this);
    for (const HeroCardInfo* hero : academyHeroRows(gameData().heroes().getAllHeroDetailInfo())) {
        if (hero->getHeroBoughtStatus() &&
            hero->getCurrentHeroWhetherPracticeStatusFlag() == HeroPracticeStatusInfo::Idle &&
            hero->getCurrentHeroPracticeLevel() < kMaxHeroLevel) {
            hero_ = static_cast<std::uint16_t>(hero->getHeroCardID());
            break;
        }
    }
    createCurrentPracticeInfolayer();
    return true;
}

void GameAcademyHeroPracticeDetailInfoLayer::createCurrentPracticeInfolayer() {
    removeAndForget(paper_);
    paper_ = addPanel(this, "ui_frame_secondpopup_03.png", {820, 600}, winCenter());
    Node* paper = paper_.get();
    const float width = 820;
    addLabel(paper, academyText(kHeroChoiceTitleText), {width / 2, 560},
             {.scale = 1.8F, .fitWidth = 600});
    addNode(paper,
            createFramedCloseButton(getButtonPriority(), {this, [this](Node*) { close_(this); }}),
            {width - 44, 556}, {.z = 3});

    // The heroes who can study: the player's own, idle and below the top level.
    std::vector<const HeroCardInfo*> heroes;
    for (const HeroCardInfo* hero : academyHeroRows(gameData().heroes().getAllHeroDetailInfo())) {
        if (hero->getHeroBoughtStatus() &&
            hero->getCurrentHeroWhetherPracticeStatusFlag() == HeroPracticeStatusInfo::Idle &&
            hero->getCurrentHeroPracticeLevel() < kMaxHeroLevel) {
            heroes.push_back(hero);
        }
    }
    const auto chosen = std::ranges::find(heroes, hero_, [](const HeroCardInfo* hero) {
        return static_cast<std::uint16_t>(hero->getHeroCardID());
    });
    const int page =
        chosen == heroes.end() ? 0 : static_cast<int>(chosen - heroes.begin()) / kHeroesPerPage;
    const int first = page * kHeroesPerPage;
    for (int index = first; index < std::min<int>(first + kHeroesPerPage, std::ssize(heroes));
         ++index) {
        const HeroCardInfo* hero = heroes[index];
        const auto id = static_cast<std::uint16_t>(hero->getHeroCardID());
        auto* face =
            TouchSprite::create(skinPicture(hero->getHeroDefaultSkinID(), SkinPicture::Small),
                                getButtonPriority(), true);
        const Point at{130 + 100 * static_cast<float>(index - first), 470};
        addNode(paper, face, at, {.scale = 0.9F, .z = 1});
        addLabel(paper, formatText("Lv:%u", hero->getCurrentHeroPracticeLevel()), at - Point{0, 52},
                 {.font = kFontAmount, .scale = 0.9F, .z = 2});
        addLabel(paper,
                 formatText("%u/%u", hero->getCurrentHeroPracticeExperience(),
                            hero->getCurrentHeroPracticeMaxExperience()),
                 at - Point{0, 72}, {.font = kFontAmount, .scale = 0.7F, .z = 2});
        if (id == hero_) {
            addSprite(paper, "u_icon_magicacademy_timeselect.png", at, {.z = 2});
        }
        face->setOnClick({this, [this, id](Node*) {
                              playSound(sounds::kSelection);
                              hero_ = id;
                              createCurrentPracticeInfolayer();
                          }});
    }
    const auto addPager = [&](bool forward, int target) {
        auto* pager = TouchSprite::create("ui_button_left_normal.png", getButtonPriority(), true);
        addNode(paper, pager, {forward ? 530.0F : 50.0F, 470}, {.z = 2});
        if (forward) {
            pager->setScaleX(-1);
        }
        pager->setOnClick({this, [this, target, heroes](Node*) {
                               hero_ = static_cast<std::uint16_t>(heroes[target]->getHeroCardID());
                               createCurrentPracticeInfolayer();
                           }});
    };
    if (page > 0) {
        addPager(false, first - kHeroesPerPage);
    }
    if (first + kHeroesPerPage < std::ssize(heroes)) {
        addPager(true, first + kHeroesPerPage);
    }
    // What the chosen hero's next level with anything to bring brings.
    if (const HeroCardInfo* chosenHero = gameData().heroes().getSingleHeroDetailInfo(hero_)) {
        if (const std::optional<std::uint8_t> next = nextLevelWithUnlocks(
                gameData().heroLevels(), hero_, chosenHero->getCurrentHeroPracticeLevel())) {
            const ArrayList<GameSingleHeroSingleLevelUnlockInfo> unlocks =
                gameData().heroLevels().getGameSingleHeroSpecifiedLevelUnlockInfo(hero_, *next);
            float place = 0;
            for (const GameSingleHeroSingleLevelUnlockInfo& unlock : unlocks) {
                if (place >= 2) {
                    break;
                }
                addNode(paper, GameHeroLevelInfoSprite::create(unlock, false),
                        {width - 150, 488 - 48 * place}, {.scale = 0.75F, .z = 1});
                ++place;
            }
        }
    }
    if (heroes.empty()) {
        addLabel(paper, academyText(kChooseHeroText), {width / 2, 450},
                 {.font = kFontBody, .color = kInkColor, .fitWidth = 600});
    }

    // The lengths that the room's level opens, the next one locked, the rest unknown.
    const ArrayList<std::uint8_t>& lengths =
        gameData().academy().getGameAcademyHeroPracticeDurationTimeArrayList();
    const auto lengthCount = static_cast<float>(lengths.size());
    for (std::size_t index = 0; index < lengths.size(); ++index) {
        const std::uint8_t hours = lengths.at(index);
        const Point at{width / 2 + 86 * (static_cast<float>(index) - (lengthCount - 1) / 2), 320};
        if (index > slotLevel_) {
            addSprite(paper, "u_icon_magicacademy_timeunknow.png", at, {.scale = 0.9F});
            continue;
        }
        const HeroPracticeDurationSignalInfo label =
            gameData().academy().getSingleHeroPracticeDurationSignalInfoBySpecifiedHeroPracticeTime(
                hours);
        auto* picture = TouchSprite::create(label.HeroPracticeDurationValueImageName,
                                            getButtonPriority(), false);
        addNode(paper, picture, at, {.scale = 0.8F, .z = 1});
        addLabel(picture, formatText("%uh", hours), {picture->getWidth() - 2, 0},
                 {.font = kFontAmount, .scale = 1.1F, .anchor = {1, 0}});
        if (index == slotLevel_) {
            addSprite(picture, "u_icon_magicacademy_timelock.png", picture->getContentCenter(),
                      {.z = 100});
            continue;
        }
        if (hours == hours_) {
            addSprite(paper, "u_icon_magicacademy_timeselect.png", at, {.z = 10});
        }
        picture->setOnClick({this, [this, hours](Node*) {
                                 if (hours != hours_) {
                                     playSound(sounds::kSelection);
                                     hours_ = hours;
                                     createCurrentPracticeInfolayer();
                                 }
                             }});
    }
    if (!lengths.empty() && std::ranges::find(lengths, hours_) - lengths.begin() >= slotLevel_) {
        hours_ = lengths.at(0);
    }
    const HeroPracticeDurationSignalInfo chosenLength =
        gameData().academy().getSingleHeroPracticeDurationSignalInfoBySpecifiedHeroPracticeTime(
            hours_);
    addLabel(paper,
             gameData().strings().getUiStringForKey(chosenLength.HeroPracticeDurationTextInfo),
             {width / 2 - 330, 366},
             {.font = kFontBody, .scale = 0.93F, .color = {206, 63, 1}, .anchor = {0, 0.5F}});

    // The courses of that length.
    const float bonus = vipBonus();
    const ArrayList<HeroPracticeGotExpInfoInfo> courses =
        gameData().academy().getExpArrayListInfoBySpecifiedHeroPracticeTime(hours_);
    const auto courseCount = static_cast<float>(courses.size());
    for (std::size_t index = 0; index < courses.size(); ++index) {
        const HeroPracticeGotExpInfoInfo& course = courses.at(index);
        const SingleRewardInfo price =
            gameData().academy().getExpendCurrencyTypeAndValueBySpecifiedHeroPracticeTime(
                hours_, course.NormalGotExpValue);
        const Point at{width / 2 + 210 * (static_cast<float>(index) - (courseCount - 1) / 2), 190};
        auto* option =
            TouchSprite::create(course.HeroPracticeGotExpImageName, getButtonPriority(), false);
        addNode(paper, option, at, {.z = 1});
        addLabel(
            option,
            formatText("+%uXP", static_cast<std::uint32_t>(
                                    static_cast<float>(course.NormalGotExpValue) * (bonus + 1))),
            {option->getWidth() - 12, 10}, {.font = kFontAmount, .anchor = {1, 0}, .z = 10});
        addLabel(option,
                 index == 0
                     ? academyText(kFirstCourseText)
                     : gameData().strings().getUiStringForKey(course.HeroPracticeGotExpTextInfo),
                 {option->getWidth() / 2, option->getHeight() + 14},
                 {.scale = 1.1F, .fitWidth = 200, .z = 10});
        if (price.currencyType == currency_) {
            addSprite(paper, "u_icon_magicacademy_expaddselect.png", at, {.z = 10});
        }
        option->setOnClick({this, [this, price](Node*) {
                                if (price.currencyType != currency_) {
                                    playSound(sounds::kSelection);
                                    currency_ = price.currencyType;
                                    createCurrentPracticeInfolayer();
                                }
                            }});
    }
    const SingleRewardInfo price = AcademyState::practicePrice(hours_, currency_);
    addPricedButton(paper, price, {width / 2, 56}, getButtonPriority(),
                    {this, [this](Node*) {
                         playSound(sounds::kButton);
                         start_(this);
                     }});
}

// The completion dialog

GameAcademyHeroPracticeCompleteGotExpInfoLayer::GameAcademyHeroPracticeCompleteGotExpInfoLayer(
    AcademyState::Slot slot, NodeCallback collect, NodeCallback close)
    : DialogLayer(-8), slot_(slot), collect_(std::move(collect)), close_(std::move(close)) {}

bool GameAcademyHeroPracticeCompleteGotExpInfoLayer::onInitDialog() {
    darken(this);
    build();
    return true;
}

void GameAcademyHeroPracticeCompleteGotExpInfoLayer::build() {
    removeAndForget(paper_);
    paper_ = addPanel(this, "ui_frame_secondpopup_03.png", {700, 500}, winCenter());
    Node* paper = paper_.get();
    const float width = 700;
    addNode(paper,
            createFramedCloseButton(getButtonPriority(), {this, [this](Node*) { close_(this); }}),
            {width - 44, 456}, {.z = 3});
    addHeroFace(paper, slot_.heroID, {width / 2, 428}, 1, true);
    addLabel(paper, academyText(kCollectExplanationText), {width / 2, 300},
             {.font = kFontBody,
              .color = kInkColor,
              .width = 560,
              .alignment = TextAlignment::Center,
              .fitWidth = 600,
              .fitHeight = 60});

    const GameAcademySpecifiedLevelGotExpDataInfo practice =
        gameData().academy().getExpendCurrencyTypeAndValueBySpecifiedHeroPracticeTime(
            slot_.practiceHours, slot_.currencyPaid);
    const float bonus = vipBonus();
    // The client hears of no academy activity, as the server runs none.
    constexpr float kNoActivity = 0;
    const struct {
        PracticeCollection kind;
        const char* picture;
        GameRewardType currency;
    } options[] = {
        {PracticeCollection::Normal, "u_icon_magicacademy_expadd_b01.png", GameRewardType::Gold},
        {PracticeCollection::Extra, "u_icon_magicacademy_expadd_b02.png",
         practice.RetainExtraExpcurrencyType},
    };
    float x = width / 2 - 120;
    for (const auto& [kind, picture, currency] : options) {
        auto* option = TouchSprite::create(picture, getButtonPriority(), false);
        addNode(paper, option, {x, 180}, {.z = 1});
        addLabel(option, formatText("+%uXP", practiceGain(practice, kind, bonus, kNoActivity)),
                 {option->getWidth() - 12, 10}, {.font = kFontAmount, .anchor = {1, 0}, .z = 10});
        Node* caption =
            addLabel(option,
                     kind == PracticeCollection::Normal
                         ? academyText(kFreeText)
                         : formatText("%u", practice.RetainExtraExpcurrencyValue),
                     {option->getWidth() / 2, option->getHeight() + 14}, {.scale = 1.2F, .z = 10});
        if (kind == PracticeCollection::Extra) {
            // The extra price always shows with the diamond.
            addSprite(option, "ui_icon_hardcurrencybig.png",
                      caption->getPosition() - Point{caption->getWidth() * 1.2F / 2 + 18, 0},
                      {.scale = 0.6F, .z = 10});
        }
        if (currency == currency_) {
            addSprite(paper, "u_icon_magicacademy_expaddselect.png", {x, 180}, {.z = 10});
        }
        option->setOnClick({this, [this, currency = currency](Node*) {
                                if (currency != currency_) {
                                    playSound(sounds::kSelection);
                                    currency_ = currency;
                                    build();
                                }
                            }});
        x += 240;
    }
    const NodeCallback collect{this, [this](Node*) {
                                   playSound(sounds::kButton);
                                   collect_(this);
                               }};
    if (currency_ == GameRewardType::Gold) {
        auto* button =
            createButton("ui_button_shop_go.png", academyText(kCollectText), getButtonPriority());
        button->setOnClick(collect);
        addNode(paper, button, {width / 2, 60}, {.z = 2});
    } else {
        addPricedButton(paper,
                        {GameRewardType::Diamonds,
                         static_cast<std::uint16_t>(practice.RetainExtraExpcurrencyValue)},
                        {width / 2, 60}, getButtonPriority(), collect);
    }
}

// The confirmation

GameAcademyConfirmLayerLayer::GameAcademyConfirmLayerLayer(
    std::string title, std::string explanation, std::string timeText, SingleRewardInfo price,
    std::uint8_t openedHours, NodeCallback buy, NodeCallback close)
    : DialogLayer(-20),
      title_(std::move(title)),
      explanation_(std::move(explanation)),
      timeText_(std::move(timeText)),
      price_(price),
      openedHours_(openedHours),
      buy_(std::move(buy)),
      close_(std::move(close)) {}

bool GameAcademyConfirmLayerLayer::onInitDialog() {
    darken(this);
    const Size size{500, 300};
    NineSliceSprite* panel =
        addPanel(this, "ui_frame_secondpopup_03.png", size, winCenter(), {.scale = 1.3F});
    addLabel(panel, title_, {size.width / 2, size.height - 50}, {.scale = 2.2F, .fitWidth = 380});
    addSprite(panel, "ui_label_line.png", {size.width / 2, size.height - 76}, {.scale = 0.73F});
    addNode(panel,
            createFramedCloseButton(getButtonPriority(), {this, [this](Node*) { close_(this); }}),
            {size.width - 50, size.height - 40}, {.z = 1});
    addColorLabel(panel, explanation_, {size.width / 2 - 204, size.height - 92},
                  {.font = kFontBody,
                   .scale = 0.93F,
                   .color = kInkColor,
                   .anchor = {0, 1},
                   .width = 400,
                   .fitWidth = 410,
                   .fitHeight = 90});
    if (!timeText_.empty()) {
        addLabel(panel, timeText_, {size.width / 2, size.height / 2 - 30},
                 {.font = kFontBody, .scale = 1.1786F, .color = {255, 0, 0}, .fitWidth = 420});
    } else if (openedHours_ != 0) {
        const HeroPracticeDurationSignalInfo label =
            gameData().academy().getSingleHeroPracticeDurationSignalInfoBySpecifiedHeroPracticeTime(
                openedHours_);
        Sprite* picture = addSprite(panel, label.HeroPracticeDurationValueImageName,
                                    {size.width / 2 - 2, 110}, {.scale = 0.8F});
        addLabel(picture, formatText("%uh", openedHours_), {picture->getWidth() - 2, 0},
                 {.font = kFontAmount, .scale = 0.98F, .anchor = {1, 0}});
        addSprite(picture, "u_icon_upgradearrows.png", picture->getContentCenter(), {.z = 3});
    }
    addPricedButton(panel, price_, {size.width / 2 - 2, 38}, getButtonPriority(),
                    {this, [this](Node*) {
                         playSound(sounds::kButton);
                         buy_(this);
                     }});
    return true;
}

} // namespace grumbleton
