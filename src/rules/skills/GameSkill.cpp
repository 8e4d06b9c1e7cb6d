#include "rules/skills/GameSkill.h"

#include <array>
#include <atomic>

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
    using Create = GameSkill* (*)(SkillId, const SkillMaker&);
    static constexpr std::array<Create, 3> kMakers{createStandingSkill, createViewAsSkill,
                                                   createReactiveSkill};
    // Which maker made each id the first time, plus one; none for an id not yet made. Every
    // thread finds the same maker for an id, so that a race only repeats the search.
    static std::array<std::atomic<std::uint8_t>, kSkillCount> makers{};
    if (id < kSkillCount) {
        if (const std::uint8_t found = makers[id].load(std::memory_order_relaxed); found != 0) {
            GameSkill* skill = kMakers[found - 1U](id, maker);
            skill->id_ = id;
            return skill;
        }
    }
    for (std::size_t index = 0; index < kMakers.size(); ++index) {
        if (GameSkill* skill = kMakers[index](id, maker)) {
            if (id < kSkillCount) {
                makers[id].store(static_cast<std::uint8_t>(index + 1), std::memory_order_relaxed);
            }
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
