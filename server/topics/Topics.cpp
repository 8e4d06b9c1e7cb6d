/*
 * Builds the table of what the topics declare on the first call of `all`, and throws there if two
 * of them claim the same request type or record type.
 */
#include "server/topics/Topics.h"

#include <algorithm>
#include <stdexcept>

namespace grumbleton::server {

/// Calls each topic's `add<Name>Topic`. The build writes it from the folders of server/topics/.
void addEveryTopic(Topics& topics);

const Topics& Topics::all() {
    // A throw leaves the static unmade, so the next call builds it again.
    static const Topics kTopics = [] {
        Topics topics;
        addEveryTopic(topics);
        return topics;
    }();
    return kTopics;
}

void Topics::add(TELE_DETAIL_TYPE type, Handler handler) {
    if (!handlers_.try_emplace(type, std::move(handler)).second) {
        throw std::logic_error("two topics answer request " +
                               std::to_string(static_cast<int>(type)));
    }
}

void Topics::add(Part part) {
    // Compares record types only; two parts under one name are found when `keeps`'s writer runs.
    if (std::ranges::any_of(parts_, [&](const Part& kept) { return kept.type == part.type; })) {
        throw std::logic_error(std::string("two topics keep ") + part.type.name());
    }
    parts_.push_back(std::move(part));
}

const Topics::Handler* Topics::find(TELE_DETAIL_TYPE type) const {
    const auto found = handlers_.find(type);
    return found != handlers_.end() ? &found->second : nullptr;
}

} // namespace grumbleton::server
