#pragma once

#include <string>
#include <vector>

#include "foundation/Engine.h"

namespace grumbleton {

/// The emojis that may be sent to a seat. `withRoles` adds those that name a role.
std::vector<int> offeredEmojis(bool toSelf, bool withRoles);
bool isKnownEmoji(int id);
std::string emojiPicture(int id);
Action emojiWiggle();

/// Pages of emojis over a dimmed table. It closes itself on a choice or a touch beside it.
class EmojiPicker : public Layer {
public:
    CREATABLE(EmojiPicker);
    /// `receiverHeroId` is shown above the emojis unless it is 0. `receiverCount`, the receiver
    /// seat's hand-count plate, stays readable over the board and the receiver's card.
    EmojiPicker(std::vector<int> emojis, int receiverHeroId, Callback<int> onChosen,
                Node* receiverCount = nullptr);
    bool init() override;
    void update(float seconds) override;

    void closeChatEmojiList();

private:
    void addReceiver();
    void addReceiverCount(const Rect& card);
    Node* createItems();
    void emojiReleased(Node* item);

    std::vector<int> emojis_;
    int receiverHeroId_;
    Callback<int> onChosen_;
    WeakRef<Node> receiverCount_;
    WeakRef<Label> shownCount_;
    bool closing_ = false;
};

} // namespace grumbleton
