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
    /// `receiverHeroId` is shown above the emojis unless it is 0.
    EmojiPicker(std::vector<int> emojis, int receiverHeroId, Callback<int> onChosen);
    bool init() override;

    void closeChatEmojiList();

private:
    void addReceiver();
    Node* createItems();
    void emojiReleased(Node* item);

    std::vector<int> emojis_;
    int receiverHeroId_;
    Callback<int> onChosen_;
    bool closing_ = false;
};

} // namespace grumbleton
