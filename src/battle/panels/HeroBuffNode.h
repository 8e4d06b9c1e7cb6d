#pragma once

#include "battle/BattleTypes.h"
#include "battle/panels/SelectItem.h"

namespace grumbleton {

/// A delayed card that lies on a hero.
class HeroBuffCardInfo {
    PROPERTY(CARDDETAILTYPE, CardType)
    PROPERTY(CardId, CardId)
    PROPERTY(bool, IsSup) ///< Enhanced.
    PROPERTY(WeakRef<Sprite>, BuffSprite)
};

/// The delayed cards on a hero, stacked upwards in the order they came, as the rules judge them.
/// Beyond three they grow smaller, so that the row keeps the height of three and each shows whole.
class HeroBuffNode : public SelectItem {
public:
    CREATABLE(HeroBuffNode);
    HeroBuffNode();

    /// True when the card is new. It stays hidden until it is added again.
    bool addJudgeCard(CARDDETAILTYPE kind, CardId id, bool enhanced);
    void removeJudgeCard(CardId id);
    /// The card, if here, goes to the end of the row, as the rules lay it again after the others.
    void moveJudgeCardLast(CardId id);

    bool isContainBuffAsType(CARDDETAILTYPE kind) const { return getBufferIDAsType(kind) >= 0; }
    bool isContainBuffAsCardID(CardId id) const { return getBufferTypeAsCardID(id) != ANYCARD; }
    /// ANYCARD when the card is not here.
    CARDDETAILTYPE getBufferTypeAsCardID(CardId id) const;
    /// -1 when no card of the kind is here.
    int getBufferIDAsType(CARDDETAILTYPE kind) const;
    const ArrayList<HeroBuffCardInfo>& getBuffList() const { return buffs_; }

private:
    void fitToBuffs();
    void updateArea();

    ArrayList<HeroBuffCardInfo> buffs_;
};

} // namespace grumbleton
