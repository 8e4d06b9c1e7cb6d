#pragma once

#include <string>
#include <vector>

#include "battle/table/TableComponent.h"

namespace grumbleton {

class CardPlayHistoryLayer;
class EmojiPicker;
class GameChatAndHistoryLayer;
class GameChatLayer;
class SpeechBubble;

/// The history panel, the chat of networked games, emojis and speech bubbles.
class BattleChat : public TableComponent {
public:
    using TableComponent::TableComponent;

    /// Its tabs start hidden.
    void createHistoryPanel();
    void setHistoryEnabled(bool enabled);
    /// Folds the panel in if it is showing.
    void foldHistory();
    GameChatAndHistoryLayer* getHistoryAndChatLayer() const;
    CardPlayHistoryLayer* getPlayHistoryLayer() const;

    /// At the first phase of a networked game.
    void createChatPanel();

    /// Opens the emoji picker for a seat.
    void showChatEmojiList(HeroLayer* panel);
    /// The chat item of a role fan, tagged with its seat.
    void GameFastChatBtnEvent(Node* item);

    /// `from` and `to` are player ids in a networked game and seats otherwise.
    void emojiAnimWithId(int from, int to, int item, ChatExpressionKind kind);
    void srv_playerChatInputInfoRequest(std::uint16_t playerId, const std::string& text);

    /// True while the local player's own emoji or line is showing.
    bool getIsChating() const { return static_cast<bool>(ownExpression_); }

    /// What a speaker's bubble must not cover: the deck with its count, the role board, the other
    /// bubbles, the other seats' portraits and every seat's name plate and counters.
    std::vector<Rect> keepClearOf(const HeroLayer& speaker) const;

private:
    struct ChatLine {
        std::uint16_t playerId;
        std::string text;
    };

    HeroLayer* heroByPlayerId(int playerId) const;
    void emojiAnim(const HeroLayer& from, const HeroLayer& to, int emoji);
    void chatLogAnim(const HeroLayer& from, int line);
    void addToChatPanel(const ChatLine& line);
    void showTypedLine(const HeroLayer& speaker, const ChatLine& line);
    void keepBubble(SpeechBubble* bubble);

    WeakRef<GameChatAndHistoryLayer> historyPanel_;
    WeakRef<GameChatLayer> chatPanel_;
    WeakRef<EmojiPicker> picker_;
    WeakRef<Node> ownExpression_;
    /// Those on the table, which a new one keeps clear of.
    std::vector<WeakRef<SpeechBubble>> bubbles_;
    std::vector<ChatLine> earlyLines_; ///< Those that came before the chat panel.
};

} // namespace grumbleton
