// The skills that story tasks and practice buffs add.

#include "rules/skills/ReactiveSkill.h"

namespace grumbleton {

SkillTable storySkills() {
    return {};
}

} // namespace grumbleton
