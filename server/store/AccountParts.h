#pragma once

#include <any>
#include <map>
#include <typeindex>

namespace grumbleton::server {

/// The records that topics keep in an account for themselves, one of each type. A record that was
/// never written reads as its initial value. `Topics::keeps` says where each is stored.
class AccountParts {
public:
    template <class Part>
    const Part& get() const {
        const auto found = parts_.find(typeid(Part));
        if (found == parts_.end()) {
            static const Part kInitial{};
            return kInitial;
        }
        return std::any_cast<const Part&>(found->second);
    }

    template <class Part>
    Part& edit() {
        auto [place, isNew] = parts_.try_emplace(typeid(Part));
        if (isNew) {
            place->second = Part{};
        }
        return std::any_cast<Part&>(place->second);
    }

    /// Every record that has been written, by type.
    const std::map<std::type_index, std::any>& all() const { return parts_; }
    void put(std::type_index type, std::any part) { parts_[type] = std::move(part); }

private:
    std::map<std::type_index, std::any> parts_;
};

} // namespace grumbleton::server
