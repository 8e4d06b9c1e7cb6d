#include "rules/skills/GameSkill.h"

#include "rules/game/GamePlayer.h"
#include "rules/skills/ReactiveSkill.h"
#include "rules/skills/ViewAsSkill.h"

namespace grumbleton {
namespace {

/// The skills that neither react to events nor make cards.
GameSkill* createStandingSkill(SkillId id, const SkillMaker& maker) {
    switch (id) {
    case SkillPrison:
        return maker.make<DistanceSkill>("PrisonSkill", -1);
    case SkillRPGInvalidDistance:
        return maker.make<DistanceSkill>("SkillRPGInvalidDistanceSkill", -10);
    case SkillFlameCircle:
        return maker.make<MaxCardsSkill>("FlameCircleSkill", 2);
    case SkillDarkAssassin:
    case SkillRPGDarkAssassin:
        return maker.make<GameSkill>("DarkAssassinSkill");
    case SkillTrash:
        return maker.make<GameSkill>("TRASHSkill");
    case SkillPlayerCardHeap:
        return maker.make<PlayerCardHeapSkill>();
    default:
        return nullptr;
    }
}

} // namespace

std::unique_ptr<GameSkill> GameSkill::createSkillFromID(SkillId id) {
    return std::unique_ptr<GameSkill>(makeSkillFromID(id, SkillMaker{}));
}

GameSkill* GameSkill::makeSkillFromID(SkillId id, const SkillMaker& maker) {
    for (const auto create : {createStandingSkill, createViewAsSkill, createReactiveSkill}) {
        if (GameSkill* skill = create(id, maker)) {
            skill->id_ = id;
            return skill;
        }
    }
    return nullptr;
}

int DistanceSkill::getCorrect(const GamePlayer& from, const GamePlayer&) const {
    return from.hasSkill(skillName()) ? correction_ : 0;
}

} // namespace grumbleton
