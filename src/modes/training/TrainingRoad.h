#pragma once

#include <string>
#include <vector>

#include "base/ArrayList.h"
#include "data/DojoTable.h"

// The arithmetic of the training road: one stretch per hero, whose stops lie at distances counted
// from the road's start. Distances are whole metres.

namespace grumbleton {

using TrainingAwards = ArrayList<AITrainAward>;

/// The road's awards, as read from the tables.
const TrainingAwards& trainingAwards();

/// Where each stretch ends, counted from the start of the road.
std::vector<int> stretchEnds(const TrainingAwards& awards);
/// The sum of every stretch.
int totalDistance(const TrainingAwards& awards);
/// Where a stretch starts; 0 for one beyond the road.
int stretchStart(const TrainingAwards& awards, int stretch);

/// The first stretch whose end lies beyond the distance; 0 once the road is walked.
int stretchOf(const TrainingAwards& awards, int distance);
/// The page of the treasure panel: like `stretchOf`, but a distance at a stretch's very end shows
/// the stretch that follows (the last one itself).
int pageOf(const TrainingAwards& awards, int distance);

/// The metres from the distance to the next stop beyond it; 0 when none lies beyond.
int distanceToNextStop(const TrainingAwards& awards, int distance);

/// What the hero says where the player stands: the texts of the stop just passed (the road's
/// opening words before the first), or of the stop reached exactly; nothing beyond the road.
ArrayList<std::string> dialogueAt(const TrainingAwards& awards, int distance);

/// The stops that the chests stand at, which pay the road's awards.
std::vector<int> chestDistances(const TrainingAwards& awards);

/// The texts of a stop. The table has already put its keys into words.
ArrayList<std::string> spokenTexts(const ArrayList<std::string>& texts);

} // namespace grumbleton
