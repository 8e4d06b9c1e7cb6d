#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "base/Property.h"

namespace grumbleton {

class DataSource;

class GameMedalInfo {
public:
    PROPERTY(std::uint32_t, MedalID)
    PROPERTY(std::string, MedalImageName)
    PROPERTY(std::string, MedalDescription)
};

/// The medals, by the low byte of their id. Reading again replaces the descriptions.
class MedalTable {
public:
    void readMedalInfoByPlist(const DataSource& source);

    /// Null for an unknown id.
    const GameMedalInfo* getSingleGameMedalInfo(std::uint8_t id) const;
    const std::map<std::uint8_t, GameMedalInfo>& all() const { return medals_; }

private:
    std::map<std::uint8_t, GameMedalInfo> medals_;
};

} // namespace grumbleton
