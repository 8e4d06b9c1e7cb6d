#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace grumbleton::threev3 {

/// An entry of the 3v3 screens' texts; empty when the list lacks it.
std::string screenText(std::size_t index);

/// The shield's time left, by its largest units: days and hours, hours and minutes, or minutes
/// and seconds.
std::string shieldText(std::uint32_t seconds);
/// The shield left after that many seconds away: none once they reach it, never less.
std::uint32_t shieldAfter(std::uint32_t shieldSeconds, std::int64_t secondsAway);

/// The chest tip's title: what earns the reward hero, put into the title's text placeholder.
std::string chestTitle(std::string_view format, std::uint32_t condition);

} // namespace grumbleton::threev3
