/*
 * Puts the buff offer and the fire marks of 3v3 on the table. An offer appears as plates in a
 * dialog, with matching invisible icons on the table layer; accepting flies each plate to its icon
 * and then reveals the icons, while refusing removes both. Either answer goes to the host through
 * playerSelectIsAcceptPVCBuff, and so does an offer with nothing valid in it. For the fire marks,
 * the start of a press shows a tip, and its end hides the tip, changes the marks and sends a chat.
 */
#include "battle/table/opening/ModePanels.h"

#include "base/Log.h"
#include "base/SettingsStore.h"
#include "battle/BattleColors.h"
#include "battle/panels/HeroLayer.h"
#include "battle/panels/SelectItem.h"
#include "battle/panels/seat/SeatWidgets.h"
#include "battle/table/TableHost.h"
#include "data/CardTable.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroTable.h"
#include "foundation/Build.h"
#include "foundation/dialogs/DialogLayer.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "widgets/GameUiTip.h"

namespace grumbleton {
namespace {

// Set when the fire button is pressed while its prompt exists; from then on showFirePrompt does
// nothing.
constexpr const char* kFireUsedKey = "Asynchronous3V3GameReplaceHeroFlag";
constexpr std::uint8_t kAttackHimChat = 12;
constexpr std::uint8_t kNeverMindChat = 99;

/// A buff icon's tag is its skill's id plus this.
constexpr int kIconTagBase = 100;
constexpr int kMagicTipTag = 100057;
constexpr int kTimeTipTag = 100068;
constexpr int kFireTipTag = 100070;

// The icons lie above the view, so a plate flies in beneath its icon, and the buff tip lies above
// both.
enum Z { kFirePromptZ = 17, kViewZ = 255, kFireTipZ = 300, kIconZ = 452, kMagicTipZ = 1100 };
enum ButtonText { kAcceptText = 2, kRefuseText = 3 };
enum TipTitle { kBuffTitle = 5, kBuffSubtitle = 12, kFireTitle = 13, kTimeTitle = 19 };
constexpr int kTimeRuleText = 21;

const HeroSkillInfo* findSkill(int id) {
    return gameData().heroes().getHeroSingleSkillInfo(id);
}

ArrayList<PVCBufferInfo> findBuffs(const ShortIds& indices) {
    const ArrayList<PVCBufferInfo>& records = gameData().cards().getPVCBuffList();
    ArrayList<PVCBufferInfo> buffs;
    for (const int index : indices) {
        // The plates and tips dereference findSkill without a check, so a record whose skill is
        // missing is dropped here along with an index out of range.
        if (records.hasIndex(index) && findSkill(records[index].abilityID) != nullptr) {
            buffs.add(records[index]);
        } else {
            logWarning("The game host offered buff {}, which does not exist", index);
        }
    }
    return buffs;
}

/// `place` counts plates upwards from the middle of the stack.
Node* addBuffPlate(Node* view, const PVCBufferInfo& buff, float place) {
    const HeroSkillInfo& skill = *findSkill(buff.abilityID);
    Sprite* plate = Sprite::create("u_bg_magicacademy_txt1.png");
    // Neighbouring plates are 85 percent of a plate's height plus 20 apart, and the whole stack
    // sits 50 above the centre.
    const Point offset{0, place * (20 + plate->getHeight() * 0.85F) + 50};
    addNode(view, plate, winCenter() + offset, {.scale = 0.9775F, .z = 1});
    plate->setCascadeOpacityEnabled(true);

    Sprite* paper = Sprite::create("u_bg_magicacademy_txt2.png");
    paper->setScale(0.9265F, 0.782F);
    plate->addChildAt(paper, {340, plate->getHeight() / 2});
    Sprite* picture = Sprite::create(buff.imageName);
    plate->addChildAt(picture, {77, paper->getPositionY()});

    const float width = plate->getWidth() * 0.85F - 76;
    addLabel(
        plate, skill.getHeroSkillName(), {150, 87},
        {.font = kFontBody, .color = {81, 25, 23}, .anchor = kAnchorBottomLeft, .fitWidth = width});
    addColorLabel(plate, skill.getHeroSkillDescriptionList(), {150, 85},
                  {.font = kFontBody,
                   .scale = 6.0F / 7,
                   .color = kInkColor,
                   .anchor = kAnchorTopLeft,
                   .width = width,
                   .fitHeight = 54});
    return plate;
}

/// Down the right edge, or in a row beside the menu button where the seats reach that edge.
void placeBuffIcon(Node* icon, float place) {
    constexpr float kRoomyWidth = 1280;
    const bool roomy = winWidth() >= kRoomyWidth;
    // Set before the bounding box is read, since the spacing below is worked out from the scaled
    // size.
    icon->setScale(roomy ? 0.7F : 0.5F);
    const Size size = icon->getBoundingBox().size;
    if (roomy) {
        icon->setPosition(Point{winWidth() - 3, winHeight() - 164 - place * (size.height + 5)} -
                          size.center());
    } else {
        icon->setPosition(100 + place * (size.width + 3), winHeight() - 36);
    }
}

void addAnswerButton(Node* parent, std::string_view picture, ButtonText text, float offset,
                     NodeCallback click) {
    const Point position{winWidth() / 2 + offset, 107};
    const ClickableButtonLabelStyle label{
        .text = languageText().getBracketSymbol()[text], .scale = 1.7F, .icon = {}};
    addSprite(parent, "ui_button_shop_bg.png", position);
    parent
        ->addChildAt(ClickableButtonSprite::create(picture, label, "", table_priority::kPopupItem,
                                                   true, true),
                     position)
        ->setOnClick(std::move(click));
}

GameUiTip* createTip(TipTitle title, ShowTipInfo row) {
    return GameUiTip::createCustomizeTip(languageText().getGameUITipTitleInfoTxt()[title], "",
                                         {std::move(row)});
}

} // namespace

void ModePanels::showPVCBuffView(const ShortIds& buffs) {
    // Buffs are offered once a game; the plates of an accepted offer are gone.
    if (!buffs_.empty()) {
        logWarning("The game host offered buffs again");
        return;
    }
    const ArrayList<PVCBufferInfo> offered = findBuffs(buffs);
    if (offered.empty()) {
        // With nothing to show there is no question to ask, so the host gets its answer at once.
        host().playerSelectIsAcceptPVCBuff(true);
        return;
    }

    Node* view = layer().addChild(EventDialogLayer::create(table_priority::kPopup), kViewZ,
                                  table_tag::kBuffView);
    addBuffQuestion(view);
    // Centres the stack on 0: three plates get -1, 0 and 1, and two get -0.5 and 0.5.
    float place = static_cast<float>(1 - offered.count()) / 2;
    for (const PVCBufferInfo& buff : offered) {
        // Entered as accepted while still on offer; a refusal clears the list again.
        state().acceptedBuffs.add(static_cast<std::uint16_t>(buff.abilityID));
        // addBuffIcon takes the icon's place from buffs_.count() before this buff is added, so the
        // first icon gets place 0.
        buffs_.add({addBuffPlate(view, buff, place++), addBuffIcon(buff)});
    }
}

void ModePanels::addBuffQuestion(Node* view) {
    const GameManualLanguageTextInfo& text = languageText();
    const bool story = host().getRPGInitData() != nullptr;
    question_ = view->addChild(ColorLayer::create(Rgba{kBlack, 200}));

    const auto addLine = [this](const std::string& line, float y, float scale) {
        addLabel(question_, line, {winWidth() / 2, y},
                 {.font = kFontBody,
                  .scale = scale,
                  .color = kWarningColor,
                  .fitWidth = winWidth() - 60});
    };
    addLine(text.getPVCBuffShowInfoInGameLayer2(), 214, 6.0F / 7);
    addLine(text.getPVCBuffShowInfoInGameLayer3(), 190, 6.0F / 7);
    addLine(story ? text.getRPGBuffShowInfoInGameLayer() : text.getPVCBuffShowInfoInGameLayer1(),
            162, 1);

    // A story game can only accept, with one button in the middle; otherwise accept sits 107 to
    // the right of it and refuse 107 to the left.
    addAnswerButton(question_, "ui_button_shop_PopUpBox_buy_gold.png", kAcceptText, story ? 0 : 107,
                    {this, &ModePanels::onShowPVCBuffOKButtonClicked});
    if (!story) {
        addAnswerButton(question_, "ui_button_shop_go.png", kRefuseText, -107,
                        {this, &ModePanels::onShowPVCBuffCancelButtonClicked});
    }
}

Node* ModePanels::addBuffIcon(const PVCBufferInfo& buff) {
    auto* icon = SelectItem::create(buff.imageName, table_priority::kItem);
    icon->setImageName(buff.imageName);
    icon->setHoldForTip({this, &ModePanels::showMigicTip}, {this, &ModePanels::closeMigicTip});
    // Invisible until the offer is accepted, yet put in position now, because the plate flies to
    // wherever the icon is.
    icon->setOpacity(0);

    placeBuffIcon(icon, static_cast<float>(buffs_.count()));
    // A child of the table layer and not of the view, so the icon stays when the view is removed.
    // Its tag is how showMigicTip gets back to the skill.
    return layer().addChild(icon, kIconZ, buff.abilityID + kIconTagBase);
}

void ModePanels::onShowPVCBuffOKButtonClicked() {
    // The question is removed below, so this stops a second click as well as a call with no view
    // open.
    if (!question_) {
        return;
    }
    removeAndForget(question_);
    for (const ShownBuff& buff : buffs_) {
        // A plate moves and shrinks for 0.5 seconds, then fades for 0.3. At 0.8 its icon begins to
        // fade in and the view is removed.
        buff.plate->runAction(sequence(
            spawn(moveTo(0.5F, buff.icon->getPosition()), scaleTo(0.5F, 0.1F)), fadeTo(0.3F, 0)));
        buff.icon->runAction(sequence(delay(0.8F), fadeTo(0.3F, 255)));
    }
    layer().runAfter(0.8F, {this, &ModePanels::onLastBigBuffMoveEndFunc});
}

void ModePanels::onLastBigBuffMoveEndFunc() {
    layer().removeChildByTag(table_tag::kBuffView);
    // The host hears of the acceptance only here, after the plates have landed.
    host().playerSelectIsAcceptPVCBuff(true);
}

void ModePanels::onShowPVCBuffCancelButtonClicked() {
    state().acceptedBuffs.clear();
    removeAndForget(question_);
    layer().removeChildByTag(table_tag::kBuffView);
    // The plates go with the view, but the icons on the layer have to be removed one by one.
    // Emptying buffs_ also lets a later offer pass the check in showPVCBuffView.
    for (ShownBuff& buff : std::exchange(buffs_, {})) {
        removeAndForget(buff.icon);
    }
    host().playerSelectIsAcceptPVCBuff(false);
}

void ModePanels::showMigicTip(Node* icon) {
    // Reverses the tag given in addBuffIcon: a tag of 107 means skill id 7.
    const HeroSkillInfo& skill = *findSkill(icon->getTag() - kIconTagBase);
    ShowTipInfo row{skill.getHeroSkillName(), skill.getHeroSkillDescriptionList(),
                    static_cast<SelectItem*>(icon)->getImageName()};
    row.setSubtitleTitle(languageText().getGameUITipTitleInfoTxt()[kBuffSubtitle]);
    layer().addChild(createTip(kBuffTitle, row), kMagicTipZ, kMagicTipTag);
}

void ModePanels::closeMigicTip() {
    layer().removeChildByTag(kMagicTipTag);
}

void ModePanels::showFirePrompt() {
    // The fire button takes the place of the role marker; this one is the middle enemy's.
    const Node* button = panels()[panels().count() / 2]->getRoleInstance();
    if (button == nullptr || SettingsStore::shared().getBoolForKey(kFireUsedKey)) {
        return;
    }
    firePrompt_ = addArmature(&layer(), "animation_ui_3v3fire_prompt",
                              invertPosition(button) + Point{48, 52}, kFirePromptZ);
    firePrompt_->playWithNames({"appear", "standby"});
}

void ModePanels::fire3v3ButtonBegan(Node* button) {
    if (HeroLayer* panel = heroBySeat(static_cast<Fire3v3Button*>(button)->getmySeat())) {
        panel->set3v3FireBig(true);
    }
    // The prompt leaves when the press begins, not when it ends, and the flag is written in the
    // same step.
    if (firePrompt_ && !SettingsStore::shared().getBoolForKey(kFireUsedKey)) {
        firePrompt_->play("disappear");
        SettingsStore::shared().setBoolForKey(kFireUsedKey, true);
    }
    show3v3FireTip();
}

void ModePanels::fire3v3ButtonEnded(Node* button) {
    hide3v3FireTip();
    const auto* fire = static_cast<Fire3v3Button*>(button);
    const int seat = fire->getmySeat();
    // Read before the loop below changes the marks. A press on a seat that is already marked lifts
    // its mark.
    const bool marking = !fire->getisshow();
    // Every panel except the one being marked is cleared, so at most one seat is marked
    // afterwards; when a mark is lifted, all are cleared.
    for (HeroLayer* panel : panels()) {
        if (marking && panel->getSeat() == seat) {
            panel->show3v3Fire();
        } else {
            panel->del3v3Fire();
        }
    }
    host().onSendPlayerCurrentSpecifiedChatInfoEvent(static_cast<std::uint16_t>(seat),
                                                     marking ? kAttackHimChat : kNeverMindChat,
                                                     ChatExpressionKind::Emoji);
}

void ModePanels::show3v3FireTip() {
    // A second press that begins before the first has ended would otherwise put two tips under the
    // same tag.
    hide3v3FireTip();
    layer().addChild(createTip(kFireTitle, {"", languageText().get3v3Fire()}), kFireTipZ,
                     kFireTipTag);
}

void ModePanels::hide3v3FireTip() {
    layer().removeChildByTag(kFireTipTag);
}

void ModePanels::show3v3TimeTip() {
    const std::string& rule =
        languageText().getGameAsynchronous3V3InfoLayerContentTextInfo()[kTimeRuleText];
    layer().addChild(createTip(kTimeTitle, {"", rule}), table_z::kTip, kTimeTipTag);
}

void ModePanels::del3v3TimeTip() {
    layer().removeChildByTag(kTimeTipTag);
}

} // namespace grumbleton
