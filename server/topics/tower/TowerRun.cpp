/*
 * Names the stored fields of a tower run, of the heroes in it and of its last settlement.
 */
#include "server/topics/tower/TowerRun.h"

#include "server/store/Document.h"
#include "server/store/RecordDocuments.h"

// The names are those in the players' databases: never change one.

namespace grumbleton::server {

void describe(Document& field, SingleGameVarezoHeroInfo& hero) {
    field("hero", hero.heroID);
    field("life", hero.remainingLife);
}

void describe(Document& field, TowerSettlement& settlement) {
    field("hero", settlement.heroID);
    field("result", settlement.result);
    field("heroes", settlement.heroResults);
    field("experience", settlement.experience);
    field("gold", settlement.gold);
    field("diamonds", settlement.diamonds);
}

void describe(Document& field, TowerRun& run) {
    field("passedFloors", run.passedFloors);
    field("bestFloor", run.bestFloor);
    field("state", run.state);
    field("heroes", run.heroes);
    field("suppliesTaken", run.suppliesTaken);
    // This and the last settlement must both be kept: a floor report counts as resent only when no
    // hero is in use and its hero and result match that settlement.
    field("heroInUse", run.heroInUse);
    field("lastSettlement", run.lastSettlement);
}

} // namespace grumbleton::server
