#include "rules/skills/GameSkill.h"

#include "rules/game/GamePlayer.h"
#include "rules/skills/ReactiveSkill.h"
#include "rules/skills/ViewAsSkill.h"

namespace grumbleton {
namespace {

/// The skills that neither react to events nor make cards.
std::unique_ptr<GameSkill> createStandingSkill(SkillId id) {
    switch (id) {
    case SkillPrison:
        return std::make_unique<DistanceSkill>("PrisonSkill", -1);
    case SkillRPGInvalidDistance:
        return std::make_unique<DistanceSkill>("SkillRPGInvalidDistanceSkill", -10);
    case SkillFlameCircle:
        return std::make_unique<MaxCardsSkill>("FlameCircleSkill", 2);
    case SkillDarkAssassin:
    case SkillRPGDarkAssassin:
        return std::make_unique<GameSkill>("DarkAssassinSkill");
    case SkillTrash:
        return std::make_unique<GameSkill>("TRASHSkill");
    case SkillPlayerCardHeap:
        return std::make_unique<PlayerCardHeapSkill>();
    default:
        return nullptr;
    }
}

} // namespace

std::unique_ptr<GameSkill> GameSkill::createSkillFromID(SkillId id) {
    for (const auto create : {createStandingSkill, createViewAsSkill, createReactiveSkill}) {
        if (std::unique_ptr<GameSkill> skill = create(id)) {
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
