/*
 * Runs the talk at the table: the history panel, the emoji picker, emojis and hero phrases flying
 * or popping up at the seats, and typed chat. Incoming expressions are resolved to panels and then
 * drawn as a moving face or a phrase bubble. A typed line goes both to the chat panel, or to a
 * queue until that exists, and into a bubble at its speaker. Phrase and typed bubbles share one
 * list of weak references, which lets each new bubble be placed clear of those still showing.
 */
#include "battle/table/talk/BattleChat.h"

#include <algorithm>
#include <array>

#include "base/Log.h"
#include "battle/panels/HeroLayer.h"
#include "battle/table/TableHost.h"
#include "battle/table/TableMenu.h"
#include "battle/table/TableTags.h"
#include "battle/table/cards/CardZones.h"
#include "battle/table/show/TextColumn.h"
#include "battle/table/talk/EmojiPicker.h"
#include "battle/table/talk/HistoryPanel.h"
#include "battle/table/talk/SpeechBubble.h"
#include "data/GameConfigDataManage.h"
#include "data/GameRoomAllPlayerInfo.h"
#include "data/TextTables.h"
#include "foundation/Build.h"
#include "widgets/chat/GameChatLayer.h"

namespace grumbleton {
namespace {

constexpr int kChatPanelPriority = -30;
constexpr int kBubblePriority = -10;
constexpr int kPickerZ = 999;
constexpr int kPickerTag = 86;
/// Plus the speaker's player id.
constexpr int kTypedBubbleTag = 3000;

ColorLabelBMFont* createChatLogText(std::string_view text, float scale, float width) {
    auto* label = ColorLabelBMFont::create(text, kFontBody, kBlack, width);
    label->setLineBreakWithoutSpace(true);
    label->setScale(scale / 1.4F);
    label->setAnchorPoint({0, 0.5F});
    return label;
}

/// Where a part of a seat is drawn; a holder without a size of its own covers its pieces.
Rect boxOf(const Node& part) {
    Rect box = part.getWorldBoundingBox();
    if (box.size.width > 0) {
        return box;
    }
    for (const Node* piece : part.getChildren()) {
        if (piece->isVisible()) {
            // The first visible piece replaces the empty box instead of being united with it,
            // which would stretch the result to the holder's own origin. With no visible piece the
            // box stays without width.
            box = box.size.width > 0 ? box.united(piece->getWorldBoundingBox())
                                     : piece->getWorldBoundingBox();
        }
    }
    return box;
}

} // namespace

// The history

void BattleChat::createHistoryPanel() {
    // Stays empty when the host has no rule page, and is passed on like that.
    NodeCallback onVideo;
    if (host().hasRulePage()) {
        onVideo = {this, [this](Node* button) {
                       host().onResponseInstructionalVideoPlayBtnClickedEnd(button);
                   }};
    }
    historyPanel_ = layer().addChild(GameChatAndHistoryLayer::create(onVideo), table_z::kHistory);
    // The history starts untouchable and stays so until setHistoryEnabled(true).
    setHistoryEnabled(false);
}

void BattleChat::setHistoryEnabled(bool enabled) {
    if (historyPanel_) {
        historyPanel_->setIsCanTouch(enabled);
    }
}

void BattleChat::foldHistory() {
    if (historyPanel_ && historyPanel_->getIsShowing()) {
        historyPanel_->indentButtonClicked();
    }
}

GameChatAndHistoryLayer* BattleChat::getHistoryAndChatLayer() const {
    return historyPanel_;
}

// Null until createHistoryPanel has run, so callers have to check.
CardPlayHistoryLayer* BattleChat::getPlayHistoryLayer() const {
    return historyPanel_ ? historyPanel_->getPlayHistoryLayer() : nullptr;
}

// Emojis and hero lines

void BattleChat::showChatEmojiList(HeroLayer* panel) {
    // The picker opens only in a PvP game that is ready, and not while another picker or an
    // expression is active.
    if (panel == nullptr || !state().isPvp() || getIsChating() || picker_ ||
        !menu().getIsGameReady()) {
        return;
    }
    const bool toSelf = isLocalSeat(panel->getSeat());
    const bool withRoles = state().mode <= ModeType::FullTable && panel->getRole() != GameRoleLord;
    // The player id is copied when the list opens, so the emoji goes to that player even if the
    // panel changes before the choice.
    const auto send = [this, target = static_cast<std::uint16_t>(panel->getPlayerId())](int emoji) {
        host().onSendPlayerCurrentSpecifiedChatInfoEvent(target, static_cast<std::uint8_t>(emoji),
                                                         ChatExpressionKind::Emoji);
    };
    picker_ = EmojiPicker::create(offeredEmojis(toSelf, withRoles), toSelf ? 0 : panel->getHeroID(),
                                  Callback<int>{this, send},
                                  toSelf ? nullptr : panel->getCardNumbInstance());
    layer().addChild(picker_, kPickerZ, kPickerTag);
}

// The item's tag is the seat number; a seat without a panel gives null, which showChatEmojiList
// ignores.
void BattleChat::GameFastChatBtnEvent(Node* item) {
    showChatEmojiList(heroBySeat(item->getTag()));
}

HeroLayer* BattleChat::heroByPlayerId(int playerId) const {
    const auto found = std::ranges::find(
        panels(), playerId, [](const HeroLayer* panel) { return panel->getPlayerId(); });
    return found != panels().end() ? *found : nullptr;
}

// Both numbers are player ids in PvP and seats otherwise. A phrase needs only its sender, while an
// emoji needs both ends and a known number; the rest is logged and dropped.
void BattleChat::emojiAnimWithId(int from, int to, int item, ChatExpressionKind kind) {
    const HeroLayer* sender = state().isPvp() ? heroByPlayerId(from) : heroBySeat(from);
    const HeroLayer* receiver = state().isPvp() ? heroByPlayerId(to) : heroBySeat(to);
    if (sender && kind == ChatExpressionKind::Phrase) {
        chatLogAnim(*sender, item);
    } else if (sender && receiver && kind == ChatExpressionKind::Emoji && isKnownEmoji(item)) {
        emojiAnim(*sender, *receiver, item);
    } else {
        logWarning("Dropped expression {} from {} to {}", item, from, to);
    }
}

void BattleChat::emojiAnim(const HeroLayer& from, const HeroLayer& to, int emoji) {
    Sprite* face = addSprite(&layer(), emojiPicture(emoji), invertPosition(&from) + Point{10, -40},
                             {.z = table_z::kPopup});
    face->setOpacity(0);
    // The face lands 40 to the side of the receiver, to the right if the panel is flipped and to
    // the left if not.
    const Point landing = invertPosition(&to) + Point{to.getScaleX() < 0 ? 40.0F : -40.0F, 20};
    face->runAction(sequence(spawn(fadeIn(0.3F), scaleTo(0.3F, 1)),
                             soundAction(sounds::kChatBubble), moveTo(0.6F, landing), emojiWiggle(),
                             delay(0.5F), spawn(fadeOut(0.3F), scaleTo(0.3F, 0.4F)), removeSelf()));
    // Emojis and phrases of the local seat are remembered here; typed lines are not.
    if (isLocalSeat(from.getSeat())) {
        ownExpression_ = face;
    }
}

// Collects the rectangles a new bubble should avoid: the deck, the role board, earlier bubbles and
// the visible parts of each visible seat.
std::vector<Rect> BattleChat::keepClearOf(const HeroLayer& speaker) const {
    std::vector<Rect> boxes{zones().deckBox()};
    if (const Node* board = layer().getChildByTag(table_tag::kRoleBoard)) {
        boxes.push_back(board->getWorldBoundingBox());
    }
    for (const WeakRef<SpeechBubble>& bubble : bubbles_) {
        if (bubble && bubble->getParent() != nullptr) {
            // Takes the box of the final placing, because a bubble that is still growing from a
            // scale of 0.2 covers less than it soon will.
            boxes.push_back(bubble->placedBox());
        }
    }
    for (const HeroLayer* panel : panels()) {
        if (!panel->isVisible()) {
            continue;
        }
        // The pointer lies on the speaker's portrait; its name and counters stay in view.
        const bool speaking = panel == &speaker;
        for (const Node* part : std::initializer_list<const Node*>{
                 speaking ? nullptr : panel->getHeroImageInstance(), panel->getNameBarInstance(),
                 panel->getHealthPointInstance(), panel->getCardNumbInstance(),
                 panel->getProgressHolder(),
                 speaking ? nullptr : panel->getRageIconButtonInstance()}) {
            if (part != nullptr && part->isVisible()) {
                boxes.push_back(boxOf(*part));
            }
        }
    }
    return boxes;
}

// Drops released and detached bubbles before adding, so the list does not grow with the chat. Call
// it after the bubble has been added to the layer, or the next call would drop it as detached.
void BattleChat::keepBubble(SpeechBubble* bubble) {
    std::erase_if(bubbles_, [](const WeakRef<SpeechBubble>& kept) {
        return !kept || kept->getParent() == nullptr;
    });
    bubbles_.emplace_back(bubble);
}

void BattleChat::chatLogAnim(const HeroLayer& from, int line) {
    const std::string text = gameData().texts().quickChatPhrase(from.getHeroID(), line);
    if (text.empty()) {
        logInfo("Hero {} has no line {}", from.getHeroID(), line);
        return;
    }
    constexpr float kSpacing = 10;
    const TextColumn column{createChatLogText(text, 1.3F, 290)};
    SpeechBubble* bubble = SpeechBubble::create(invertPosition(&from));
    // A text 30 high needs 30 + 10 + 40 = 80, but the bubble never gets lower than its initial
    // height.
    const float height = std::max(bubble->getHeight(), countTextHeight(column, kSpacing) + 40);
    bubble->setContentSize({360, height});
    bubble->addChildAt(column.front(), {31, height / 2});
    // Placed for its resting scale of 1 before it is shrunk for the pop-up, and before keepBubble
    // lists it, so that it does not avoid itself.
    bubble->placeBeside(invertPosition(&from), {0, -30}, 1, keepClearOf(from));
    bubble->enableTouch(kBubblePriority, true);
    bubble->setScale(0.2F);
    layer().addChild(bubble, table_z::kPopup);
    keepBubble(bubble);
    bubble->runAction(sequence(scaleTo(0.2F, 1.1F), scaleTo(0.1F, 1), delay(4),
                               soundAction(sounds::kChatBubble), removeSelf()));
    if (isLocalSeat(from.getSeat())) {
        ownExpression_ = bubble;
    }
}

// Typed chat

void BattleChat::createChatPanel() {
    // A second call does nothing, so the panel and its callback are set up once.
    if (chatPanel_) {
        return;
    }
    chatPanel_ = GameChatLayer::create(true, kChatPanelPriority);
    layer().addChildAt(chatPanel_.get(), {chatPanel_->getWidth() / 2, winHeight() / 2},
                       table_z::kTopmost);
    const auto send = [this](const std::string& text) {
        host().onSendPlayerChatInputInfoRequest(0, text);
    };
    chatPanel_->registEvent({this, send});
    // The queue is emptied as it is taken over. The panel already exists here, so addToChatPanel
    // shows the lines in order of arrival and queues none again.
    for (const ChatLine& line : std::exchange(earlyLines_, {})) {
        addToChatPanel(line);
    }
}

void BattleChat::srv_playerChatInputInfoRequest(std::uint16_t playerId, const std::string& text) {
    const HeroLayer* speaker = heroByPlayerId(playerId);
    if (speaker == nullptr) {
        logWarning("Dropped a chat line from player {}, who is not at this table", playerId);
        return;
    }
    // Decoded once, so that panel and bubble show the same text.
    const ChatLine line{playerId, decodeQuickPhrase(text)};
    addToChatPanel(line);
    showTypedLine(*speaker, line);
}

void BattleChat::addToChatPanel(const ChatLine& line) {
    if (!chatPanel_) {
        earlyLines_.push_back(line);
        return;
    }
    // Looked up when the line is shown, so a queued line gets the name and hero known at the time
    // the panel is created.
    const GameRoomPlayerInfo player =
        gameData().getGameRoomAllPlayerInfoObjectPtr()->getSingleGameRoomPlayerInfoByPlayerID(
            line.playerId);
    chatPanel_->addNewChat(player.heroID, player.nickName, line.text, line.playerId);
}

void BattleChat::showTypedLine(const HeroLayer& speaker, const ChatLine& line) {
    constexpr float kScale = 1.25F;
    // A long line that finds no room near its speaker at the widest wraps narrower, if that
    // brings it nearer by more than the points given for each narrower step.
    constexpr std::array kWidestLines{450.0F, 380.0F, 320.0F, 260.0F};
    constexpr float kNarrowerStep = 40;
    // A player has one typed bubble at a time; player 7 uses the tag 3007. The old one goes before
    // the boxes are collected, so the new one may take its place.
    layer().removeChildByTag(kTypedBubbleTag + line.playerId);
    const std::vector<Rect> keepClear = keepClearOf(speaker);
    const Point at = invertPosition(&speaker);
    SpeechBubble* bubble = nullptr;
    std::pair<float, float> best;
    float narrowing = 0;
    for (const float widest : kWidestLines) {
        LabelTTF* label = LabelTTF::create(line.text, "Arial", 24);
        const bool wraps = label->getWidth() > widest;
        if (bubble != nullptr && !wraps) {
            break;
        }
        if (wraps) {
            label->setDimensions({widest, 0});
        }
        label->setColor(kBlack);
        auto* tried = SpeechBubble::create(at);
        tried->setContentSize({label->getWidth() + 60, label->getHeight() + 60});
        tried->addChildAt(label, tried->getContentCenter());
        const SpeechBubble::Placing placing = tried->placeBeside(at, {-20, -30}, kScale, keepClear);
        // Pairs compare the covered part first and the distance second. With nothing covered, a
        // bubble moved by 100 at 450 scores 100; at 380 a move of 50 scores 90 and wins, while 70
        // scores 110 and loses.
        const std::pair score{placing.covered, placing.moved + narrowing};
        if (bubble == nullptr || score < best) {
            bubble = tried;
            best = score;
        }
        // Nothing covered and nothing moved cannot be beaten, as narrower tries only add to the
        // score.
        if (placing.covered == 0 && placing.moved == 0) {
            break;
        }
        narrowing += kNarrowerStep;
    }
    bubble->setScale(0.2F);
    layer().addChild(bubble, table_z::kMenu, kTypedBubbleTag + line.playerId);
    keepBubble(bubble);
    bubble->runAction(sequence(scaleTo(0.2F, 1.4F), scaleTo(0.1F, kScale)));
    // Runs alongside the pop-up, so the two seconds include its 0.3 seconds.
    bubble->runAction(sequence(delay(2), removeSelf()));
}

} // namespace grumbleton
