/*
 * Names the stored fields of the training road's part of the account and of its last settlement.
 */
#include "server/topics/training/TrainingAccount.h"

#include "server/store/Document.h"

// The names are those in the players' databases: never change one.

namespace grumbleton::server {

void describe(Document& field, TrainingSettlement& settlement) {
    field("gained", settlement.gained);
    field("gold", settlement.gold);
    field("diamonds", settlement.diamonds);
}

void describe(Document& field, TrainingAccount& training) {
    field("distance", training.distance);
    field("isUnsettled", training.isUnsettled);
    field("roomType", training.roomType);
    // A zero is the default and is left out when writing; reading must always ask, since the
    // number is still 0 before it is loaded.
    if (field.isReading() || training.startNumber != 0) {
        field("startNumber", training.startNumber);
    }
    field("lastSettlement", training.lastSettlement);
}

} // namespace grumbleton::server
