/*
 * Builds the sliding chat panel, its log and its box of ready-made phrases. Typed text and phrase
 * codes both leave through aNewChat, which locks sending for a while and hands the text to the
 * registered callback. Nothing sent is written to the log here; entries appear when the owner
 * calls addNewChat. The open state decides whether a new entry raises the exclamation mark, and
 * the lock state is applied to the send button and the phrase buttons together by setLocked.
 */
#include "widgets/chat/GameChatLayer.h"

#include <fmt/core.h>

#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroTable.h"
#include "data/PlayerInfo.h"
#include "data/TextTables.h"
#include "foundation/Build.h"
#include "foundation/dialogs/DialogLayer.h"
#include "foundation/scroll/VerticalScrollView.h"
#include "foundation/touch/ZoomInOutButtonSprite.h"

namespace grumbleton {
namespace {

constexpr const char* kFace = "Heiti SC";
constexpr float kPanelWidth = 580;
constexpr float kInputRowHeight = 92;
constexpr float kSlideSeconds = 0.15F;
constexpr float kLockSeconds = 2;
constexpr int kLongestMessage = 60;
constexpr Color kPhraseColor{100, 177, 255};
constexpr Color kLockedColor{163, 163, 163};

// Positions in the chat's list of texts, so the numbers must follow the order of that list.
enum Text { kTitleText = 0, kOwnNameText = 2, kPlaceholderText = 3 };
enum PhraseTag { kPhraseIcon = 1, kPhraseLabel = 2 };

const std::string& chatText(Text text) {
    return languageText().getGameChatLayerInfoTxt()[text];
}

std::string phraseCode(std::size_t index) {
    return fmt::format("#{}", index);
}

std::vector<std::string> phrasesOf(int group) {
    // A group that isn't in the table gives an empty list, so callers can loop over the result
    // without a check.
    const TextTables::QuickChatLog& log = gameData().texts().getGameQuickChatLog();
    const auto found = log.find(group);
    return found != log.end() ? found->second : std::vector<std::string>();
}

} // namespace

std::string decodeQuickPhrase(const std::string& text) {
    // The code is a position, and the phrase buttons take theirs from the offered list. Both lists
    // must therefore keep the same order, or the reader sees another phrase than the one picked.
    const std::vector<std::string> phrases = phrasesOf(TextTables::kReceivedPhrases);
    for (std::size_t index = 0; index < phrases.size(); ++index) {
        // The whole text has to match. "#3" is replaced if there are at least four phrases, while
        // "#03", "#3!" or a number past the end stays as typed.
        if (text == phraseCode(index)) {
            return phrases[index];
        }
    }
    return text;
}

GameChatBubbleSprite::GameChatBubbleSprite(int heroId, const std::string& name,
                                           std::string_view text, int playerId) {
    constexpr float kWidth = 560;
    // The text is wrapped first because its height sets the height of the entry. Words 58 high
    // give an entry of 103: the name is centred at 88, the words start at 74 and end 16 above the
    // bottom.
    LabelTTF* words = LabelTTF::create(text, kFace, 24, {505, 0});
    setContentSize({kWidth, words->getHeight() + 45});
    addPanel(this, "ui_frame_secondpopup_04.png", getContentSize(), getContentCenter())
        ->setColor({62, 40, 24});

    // Own messages are recognised by player id, not by name, and show a fixed text in place of the
    // name.
    const bool isOwn = playerId == playerInfo().getPlayerID();
    const float nameY = getHeight() - 15;
    LabelTTF* speaker = LabelTTF::create(isOwn ? chatText(kOwnNameText) : name + ":", kFace, 21);
    speaker->setColor(isOwn ? Color{78, 255, 0} : Color{59, 175, 176});
    addNode(this, speaker, {12, nameY}, {.anchor = Point{0, 0.5F}});

    // An id of 0 also shows no hero, and so does an id for which the table returns null.
    if (const auto* hero =
            heroId > 0 ? gameData().heroes().getSingleHeroDetailInfo(heroId) : nullptr) {
        LabelTTF* heroName =
            LabelTTF::create(hero->getHeroShortName(), kFace, 18, {200, 0}, TextAlignment::Right);
        heroName->setColor({167, 166, 142});
        addChildAt(heroName, {kWidth - 112, nameY});
    }
    addNode(this, words, {30, nameY - 14}, {.anchor = Point{0, 1}});
    addChildAt(ColorLayer::create(Rgba{{133, 134, 134}, 255}, {kWidth - 10, 1}), {5, 0});
}

bool GameChatLayer::init() {
    setContentSize({kPanelWidth, winHeight()});
    // A layer ignores its anchor by default; without this, setPosition would place its corner and
    // not its centre.
    setIgnoreAnchorPointForPosition(false);
    setPosition(winCenter());
    // This must come first: it creates the panel that the next three steps hang their nodes on.
    addFrame();
    addOpenButton();
    addInput();
    addLog();
    return true;
}

void GameChatLayer::addFrame() {
    const float height = winHeight() - 40;
    // The panel starts closed, one full width to the left of the layer. Opening moves it by the
    // same width, which brings its left edge to 0.
    panel_ = addPanel(this, "gameui_combatlog_bg1.png", {kPanelWidth, height},
                      {-kPanelWidth, height - winHeight()}, {.anchor = Point{}});
    addNode(panel_, TouchSprite::create(priority_, true), {}, {.anchor = Point{}})
        ->setContentSize({kPanelWidth, height + 500});

    for (const bool lower : {false, true}) {
        for (const char* picture : {"ui_chatframe_line_00.png", "ui_chatframe_line_00b.png"}) {
            Sprite* line = addSprite(panel_, picture, {});
            // The position depends on the line's own width, so it is set after the sprite exists.
            // The two passes draw the upper and the lower edge of the input row.
            line->setPosition(line->getWidth() / 2 - 11, lower ? height - kInputRowHeight : height);
            line->setFlipX(lower);
        }
    }
    addSprite(panel_, "ui_chatframe_line_01.png", {575, height - kInputRowHeight},
              {.anchor = Point{0.5F, 0}});

    Node* tab = addSprite(panel_, "ui_chatframe_tab_01.png", {0, height}, {.anchor = Point{}});
    tab->addChildAt(LabelTTF::create(chatText(kTitleText), kFace, 35), tab->getContentCenter());
}

void GameChatLayer::addOpenButton() {
    // The tab sits at the panel's right edge, outside it. With the panel closed that is x = 0 of
    // the layer, so the button remains in reach.
    Sprite* tab = addSprite(panel_, "ui_chatframe_chat_button_bg.png",
                            {kPanelWidth, panel_->getHeight() / 2}, {.anchor = Point{}});
    openButton_ =
        ZoomInOutButtonSprite::create("ui_chatframe_chat_button_00.png", priority_ - 2, true, true);
    tab->addChildAt(openButton_, tab->getContentCenter());
    openButton_->setOnClick({this, &GameChatLayer::showBtnTouched});
    newMessageMark_ =
        addSprite(tab, "ui_icon_push_exclamationmark.png", tab->getContentCenter() + Point{20, 38});
    newMessageMark_->setVisible(false);
}

void GameChatLayer::addInput() {
    const float y = panel_->getHeight() - kInputRowHeight / 2;
    editBox_ = EditBox::create({485, 50}, "ui_chatframe_typeframe.png");
    editBox_->setFontColor(kBlack);
    editBox_->setPlaceHolder(chatText(kPlaceholderText));
    editBox_->setPlaceholderFont(kFace, 20);
    editBox_->setPlaceholderFontColor({96, 80, 60});
    editBox_->setMaxLength(kLongestMessage);
    editBox_->setTouchPriority(priority_ - 1);
    editBox_->setDelegate(this);
    panel_->addChildAt(editBox_, {15 + editBox_->getWidth() / 2, y});

    sendButton_ = ZoomInOutButtonSprite::create("ui_chatframe_send.png", priority_ - 1, true, true);
    panel_->addChildAt(sendButton_, {editBox_->getWidth() + 50, y});
    sendButton_->setOnClick({this, &GameChatLayer::onResponseEditBoxRegisterButtonClicked});
}

void GameChatLayer::addLog() {
    // The 137 is made up of 30 below the view, 92 for the input row and a gap of 15 between them.
    const Size view{575, panel_->getHeight() - 137};
    log_ = Layer::create();
    log_->setContentSize({view.width, view.height + 1});
    logView_ = VerticalScrollView::createWithBar(log_, view, priority_ - 1);
    panel_->addChildAt(logView_, {0, 30}, 15);
    logView_->setScrollBarScaleX(0.4F);
    logView_->setScrollBarScaleY(1.4F);
    logView_->setScrollBarScaleBGX(0.4F);
    logView_->setScrollBarPositon(logView_->gettScrollBarPositon() + Point{5, 0});
    logView_->setScrollBarBGPositon(logView_->getScrollBarBGPositon() + Point{5, 0});
}

void GameChatLayer::showBtnTouched() {
    open_ = !open_;
    // The button is dead until the slide ends, so touching it can't start a second slide over the
    // first. The moves are relative, and the panel's place has to keep matching open_.
    openButton_->setIsCanTouch(false);
    openButton_->setFlipX(open_);
    panel_->runAction(sequence(moveBy(kSlideSeconds, {open_ ? kPanelWidth : -kPanelWidth, 0}),
                               call(this, &GameChatLayer::OPENButtonReleaselock)));
    if (open_) {
        newMessageMark_->setVisible(false);
        showPhraseBox();
    } else {
        CloseFastChat();
    }
}

void GameChatLayer::OPENButtonReleaselock() {
    openButton_->setIsCanTouch(true);
}

void GameChatLayer::addNewChat(int heroId, const std::string& name, std::string_view text,
                               int playerId) {
    // The text is shown exactly as given, so a phrase code must be decoded by the caller
    // beforehand.
    newMessageMark_->setVisible(!open_);
    Node* entry = GameChatBubbleSprite::create(heroId, name, text, playerId);
    // A height of 0 marks an empty log. Entries stack upwards with gaps of 2, the newest on top.
    // In a panel 600 high, a first entry of 73 gives 527 + 75 = 602 and stands at 529; a second of
    // 73 gives 677 and stands at 604.
    if (logHeight_ == 0) {
        logHeight_ = panel_->getHeight() - entry->getHeight();
    }
    logHeight_ += entry->getHeight() + 2;
    log_->addChildAt(entry, {10, logHeight_ - entry->getHeight()}, 1);
    logView_->setExContentSize({550, logHeight_});
}

// Phrases

void GameChatLayer::showPhraseBox() {
    // An open box is closed first, so repeated calls replace it instead of stacking a second one
    // on top.
    CloseFastChat();
    if (!hasPhraseBox_) {
        return;
    }
    // The catcher's priority lies between that of the phrase buttons, at -5 from the base, and
    // that of the panel's own controls, at -1 and -2. The phrases thus come before it and the
    // controls after it.
    auto* catcher = EventDialogLayer::create(priority_ - 4);
    catcher->regist({this, &GameChatLayer::CloseFastChat});
    phraseBox_ = panel_->addChild(catcher, 15);
    int index = 0;
    for (const std::string& phrase : phrasesOf(TextTables::kOfferedPhrases)) {
        addPhrase(phrase, index++);
    }
    // The box can open during a lock, and fresh buttons know nothing of it. This call also gives
    // the labels their normal colour, which addPhrase doesn't set.
    setLocked(locked_);
}

void GameChatLayer::addPhrase(const std::string& phrase, int index) {
    auto* button = ZoomInOutButtonSprite::create("ui_chatframe_commonchat_frame.png", priority_ - 5,
                                                 true, true);
    const auto [width, height] = button->getContentSize();
    const float top = panel_->getHeight() - 10 - static_cast<float>(index) * (height + 10);
    // The tag is the phrase's position, and chatLogReleased turns it back into the code to send.
    addNode(phraseBox_, button, {kPanelWidth + 35 + width / 2, top - height / 2}, {.tag = index});
    button->setOnClick({this, &GameChatLayer::chatLogReleased});
    phraseButtons_.push_back(button);

    const Node* icon = addSprite(button, "ui_chatframe_commonchat_icon.png", {38, height / 2},
                                 {.tag = kPhraseIcon});
    LabelTTF* label = LabelTTF::create(phrase, "Arial", 28);
    label->shrinkToFit(Size{180, height - 12});
    addNode(button, label, {icon->getBoundingBox().maxX() + 14, height / 2},
            {.anchor = Point{0, 0.5F}, .tag = kPhraseLabel});
}

void GameChatLayer::CloseFastChat() {
    // The list holds plain pointers to children of the box. It must be emptied together with the
    // box, since setLocked would otherwise walk over dead buttons.
    phraseButtons_.clear();
    removeAndForget(phraseBox_);
}

void GameChatLayer::chatLogReleased(Node* phrase) {
    // The code is sent and not the words, so each reader can see the phrase in their own language:
    // the third button sends "#2". The lock isn't checked here; locked buttons simply take no
    // touches.
    aNewChat(phraseCode(phrase->getTag()));
}

// Sending

void GameChatLayer::editBoxEditingDidEnd(EditBox* /*box*/) {
    // An empty field has to be filtered out here, because the send handler answers it by opening
    // the phrase box.
    if (!getCurrentPlayerInput().empty()) {
        onResponseEditBoxRegisterButtonClicked();
    }
}

void GameChatLayer::onResponseEditBoxRegisterButtonClicked() {
    // During a lock typed text stays in the field and can be sent afterwards. Otherwise the field
    // is cleared, and this copy is what goes out.
    const std::string text = getCurrentPlayerInput();
    if (text.empty()) {
        showPhraseBox();
    } else if (!locked_) {
        editBox_->setText("");
        aNewChat(text);
    }
}

void GameChatLayer::aNewChat(const std::string& text) {
    // The lock is set before the callback runs, so code called from there already finds the chat
    // locked.
    setLocked(true);
    scheduleOnce("unlock", {this, &GameChatLayer::chatLogReleaselock}, kLockSeconds);
    onSend_(text);
}

void GameChatLayer::setLocked(bool locked) {
    // Every change of the lock passes through here, which keeps the flag, the touch state and the
    // colours in agreement.
    locked_ = locked;
    sendButton_->setIsCanTouch(!locked);
    sendButton_->setIsShowGray(locked);
    for (ZoomInOutButtonSprite* button : phraseButtons_) {
        button->setIsCanTouch(!locked);
        button->getChildByTag(kPhraseIcon)->setColor(locked ? kLockedColor : kWhite);
        button->getChildByTag(kPhraseLabel)->setColor(locked ? kLockedColor : kPhraseColor);
    }
}

} // namespace grumbleton
