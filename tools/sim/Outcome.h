#pragma once

#include <map>
#include <optional>
#include <string>

namespace grumbleton {

class LocalGame;

/// Whether each seat was told it won, by seat number: a human from its own result, a computer
/// seat from its line of the result board.
using ReportedWins = std::map<int, bool>;

/// Describes the first way in which a finished role game or duel was decided against its rules:
/// the winning side does not follow from who is alive and the roles, or a seat's result, from its
/// own point of view, is not that side's. Nothing for the other variants.
std::optional<std::string> findWrongOutcome(const LocalGame& game, const ReportedWins& reported);

} // namespace grumbleton
