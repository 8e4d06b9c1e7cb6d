#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "base/ArrayList.h"
#include "base/Property.h"

namespace grumbleton {

class DataSource;
class SettingsStore;

/// A picture that a player can show as their own.
class PortraitInfo {
public:
    /// 1 when the chooser lists it.
    PROPERTY(std::uint8_t, PortraitWhetherDisplayFlag)
    PROPERTY(std::string, SmallImagePath)
    PROPERTY(int, PortraitID)
    PROPERTY(std::string, ImagePath)
    /// Unlocked.
    PROPERTY(bool, UnClock)
    /// The player has seen it since it was unlocked.
    PROPERTY(bool, IsPlayAnimationFlag)
    /// How to unlock it.
    PROPERTY(std::string, PortraitUnClockTipInfo)
};

/// The portraits in file order. Reading again replaces the tips and keeps the player's state.
class PortraitTable {
public:
    void readProtraitInfoPlist(const DataSource& source);

    /// The seen marks are stored as one digit per portrait, in list order.
    void readProtraitInfoXML(const SettingsStore& store);
    void writeProtraitInfoXML(SettingsStore& store) const;

    /// Null for an unknown id.
    PortraitInfo* getSinglePortraitInfoObject(int id);
    const PortraitInfo* getSinglePortraitInfoObject(int id) const;

    ArrayList<PortraitInfo*> getAllPortraitInfoObject();
    const std::deque<PortraitInfo>& all() const { return portraits_; }

private:
    std::deque<PortraitInfo> portraits_;
};

} // namespace grumbleton
