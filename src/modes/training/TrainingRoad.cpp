/*
 * Turns the awards table into positions on the road by adding up lengths from its start. Stretch
 * ends come from the awards' own distances, while stops come from the distances of the items
 * inside them; both are computed anew on each call, and nothing is stored here.
 */
#include "modes/training/TrainingRoad.h"

#include "data/GameConfigDataManage.h"

namespace grumbleton {

const TrainingAwards& trainingAwards() {
    return gameData().dojo().getAITrainAwardInfo();
}

std::vector<int> stretchEnds(const TrainingAwards& awards) {
    std::vector<int> ends;
    int end = 0;
    for (const AITrainAward& award : awards) {
        end += award.getDistance();
        ends.push_back(end);
    }
    return ends;
}

int totalDistance(const TrainingAwards& awards) {
    const std::vector<int> ends = stretchEnds(awards);
    return ends.empty() ? 0 : ends.back();
}

// Stretch n starts where n - 1 ends. With ends 100, 300 and 600, stretch 2 starts at 300, and 3,
// one past the last, gives 600; 0, negative and higher numbers give 0.
int stretchStart(const TrainingAwards& awards, int stretch) {
    const std::vector<int> ends = stretchEnds(awards);
    if (stretch <= 0 || stretch > static_cast<int>(ends.size())) {
        return 0;
    }
    return ends[static_cast<std::size_t>(stretch - 1)];
}

// An end belongs to the next stretch: with ends 100, 300 and 600, a distance of 99 gives 0, 100
// gives 1, and 600 gives 0 again.
int stretchOf(const TrainingAwards& awards, int distance) {
    const std::vector<int> ends = stretchEnds(awards);
    for (std::size_t stretch = 0; stretch < ends.size(); ++stretch) {
        if (ends[stretch] > distance) {
            return static_cast<int>(stretch);
        }
    }
    return 0;
}

int pageOf(const TrainingAwards& awards, int distance) {
    const std::vector<int> ends = stretchEnds(awards);
    for (std::size_t page = 0; page < ends.size(); ++page) {
        if (ends[page] > distance) {
            return static_cast<int>(page);
        }
        if (ends[page] == distance) {
            // Held at the last page: with ends 100, 300 and 600, a distance of 600 gives 2 where
            // stretchOf() gives 0. Beyond 600 both give 0.
            return static_cast<int>(std::min(page + 1, ends.size() - 1));
        }
    }
    return 0;
}

int distanceToNextStop(const TrainingAwards& awards, int distance) {
    int reached = 0;
    for (const AITrainAward& award : awards) {
        for (const AITrainAwardItem& item : award.getAwardItemList()) {
            reached += item.getAwardDistance();
            // A stop at the distance itself counts as reached: with stops at 50 and 120, a
            // distance of 50 gives 70.
            if (reached > distance) {
                return reached - distance;
            }
        }
    }
    return 0;
}

ArrayList<std::string> dialogueAt(const TrainingAwards& awards, int distance) {
    int reached = 0;
    const AITrainAwardItem* previous = nullptr;
    for (const AITrainAward& award : awards) {
        for (const AITrainAwardItem& item : award.getAwardItemList()) {
            reached += item.getAwardDistance();
            if (reached == distance) {
                return spokenTexts(item.getAwardContext());
            }
            if (reached > distance) {
                // With stops at 50 and 120, a distance of 30 gets the opening words and 80 those
                // of the stop at 50.
                return previous != nullptr
                           ? spokenTexts(previous->getAwardContext())
                           : spokenTexts(gameData().dojo().getAITrainAwardZeroMeter());
            }
            previous = &item;
        }
    }
    return {};
}

std::vector<int> chestDistances(const TrainingAwards& awards) {
    return stretchEnds(awards);
}

ArrayList<std::string> spokenTexts(const ArrayList<std::string>& texts) {
    return texts;
}

} // namespace grumbleton
