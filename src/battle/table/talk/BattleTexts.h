#pragma once

#include "battle/table/TableComponent.h"
#include "battle/table/talk/BattleWords.h"
#include "battle/table/talk/Message.h"

namespace grumbleton {

/// Puts sentences on the table: the local seat's prompt, the rising event lines, the banner of an
/// area card, and the history.
class BattleTexts : public TableComponent {
public:
    using TableComponent::TableComponent;

    void showMessage(MessageType type, std::string_view key, const Keywords& keywords);

    /// Replaces the prompt, drops a pending one and becomes the last tip. An empty key only
    /// removes.
    void tipMsg(std::string_view key, const Keywords& keywords = {});
    /// Becomes the last tip now, and is shown by `processAnimationOver`.
    void setPendingTip(MsgData tip);
    /// Called when a phase label has finished; nothing without a pending tip.
    void processAnimationOver();
    const MsgData& lastTip() const { return lastTip_; }
    /// Removes the prompt from the table. It stays the last tip.
    void del_TipMsg();
    /// Null without a prompt. Its origin is the bottom centre of the text.
    Node* tipBox() const;
    float tipHeight() const;
    /// The prompt for choosing the cards of a skill; nothing for a skill that has none.
    void onSkMsg(SkillIDS skill);

    void evtMsg(std::string_view key, const Keywords& keywords = {});
    void constEvtMsg(std::string_view key, const Keywords& keywords = {});
    void delConstEvtMsg();
    /// Sets the newest event line down so that its parchment ends below `top`, a table's y; a
    /// line already lower stays. Older lines keep their rows.
    void lowerNewestEventBelow(float top);
    void PcsMsg(std::string_view key, const Keywords& keywords = {});
    /// Ends the newest banner, and with it the glows and area effects of its card.
    void delPcsMsg(PhaseEndTypeOnPlaying ended);
    void record(std::string_view key, const Keywords& keywords = {});
    void heroResult(int seat, bool won);

    /// Sizes the local seat's prompt backing to the prompt: without a prompt, or while it stands
    /// aside, the backing has no height. A seat builds the backing with its countdown, before the
    /// question and its prompt arrive, so the table fits it after every countdown it starts.
    void fitBackingToTip();

    std::string heroNameBySeat(int seat) const;
    /// The same in its colour tag: the usual value of "player1".
    std::string coloredHero(int seat) const;

private:
    void showTip(ColorLabelBMFont* label);
    /// Hides the prompt while the guide drags a card's outline, or the player a card, over it.
    void standAsideForDrags();
    void showEvent(MessageType type, ColorLabelBMFont* label);
    void showBanner(std::string_view key, ColorLabelBMFont* label);
    void updateEventMessage();
    /// How wide an event line may be on its row, a table's y, and the rows it rises to: its
    /// parchment stops short of the hit-point badges beside them.
    float widestEventLine(float row, float step) const;
    /// Lifts the event lines off the prompt while one shows. Gives the newest line's row.
    float keepEventsAboveTip();
    void removeExpireMessage(Node* box);

    MsgData lastTip_;
    bool tipPending_ = false;
    WeakRef<TipMessage> tipBox_;
    WeakRef<EventMessage> constantEvent_;
    std::vector<Ref<EventMessage>> events_;    ///< Oldest first.
    std::vector<Ref<ProcessMessage>> banners_; ///< Oldest first; only the newest shows.
};

} // namespace grumbleton
