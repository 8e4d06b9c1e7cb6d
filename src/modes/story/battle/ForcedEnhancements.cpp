/*
 * Records the state of each listed card kind before overriding it, and the destructor writes those
 * states back into the same table, which must therefore outlive the object.
 */
#include "modes/story/battle/ForcedEnhancements.h"

#include "data/RPGInitData.h"

namespace grumbleton {

ForcedEnhancements::ForcedEnhancements(CardTable& cards, const RPGInitData& task) : cards_(cards) {
    force(task.getAdditionalCardEnhancementOpen(), GeneralCardEnhanceStatusNeum::Enhanced);
    force(task.getAdditionalCardEnhancementClose(), GeneralCardEnhanceStatusNeum::Locked);
}

ForcedEnhancements::~ForcedEnhancements() {
    for (const auto& [kind, state] : earlier_) {
        cards_.getSingleGeneralCardInfo(kind)->setGeneralCardEnhanceStatusInfoNeum(state);
    }
}

void ForcedEnhancements::force(const ArrayList<std::uint16_t>& kinds,
                               GeneralCardEnhanceStatusNeum state) {
    for (const std::uint16_t kind : kinds) {
        if (GeneralCardInfo* const card = cards_.getSingleGeneralCardInfo(kind)) {
            // A kind listed twice, or in both lists, keeps the state recorded first, while the
            // card takes the last one forced.
            earlier_.try_emplace(kind, card->getGeneralCardEnhanceStatusInfoNeum());
            card->setGeneralCardEnhanceStatusInfoNeum(state);
        }
    }
}

} // namespace grumbleton
