#pragma once

#include <memory>

#include "battle/table/TableComponent.h"

namespace grumbleton {

class CardSprite;
class TelegramBase;

/// Shows judgements strictly one after another, and the delayed cards that they are about.
class JudgeQueue : public TableComponent {
public:
    using TableComponent::TableComponent;

    /// A judgement card or a judgement result.
    void addjudgeTelegram(std::shared_ptr<const TelegramBase> message);
    /// True when no judgement is showing or waiting.
    bool isIdle() const;

    /// For a seat that gets the judgement card: gives up the card that is showing, or is about to
    /// show, if it has this id. It is then not put on the table. Null when it is not showing.
    CardSprite* takeShownCard(CardId id);
};

} // namespace grumbleton
