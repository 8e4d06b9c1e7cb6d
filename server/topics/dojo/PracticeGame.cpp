/*
 * Reads and writes the practice game through one function for both directions, leaving the
 * given-up mark out of a written document while it is false.
 */
#include "server/topics/dojo/PracticeGame.h"

#include "server/store/Document.h"
#include "server/store/RecordDocuments.h"

namespace grumbleton::server {

void describe(Document& field, PracticeGame& game) {
    field("unsettled", game.isUnsettled);
    if (field.isReading() || game.isGivenUp) {
        field("givenUp", game.isGivenUp);
    }
    field("heroes", game.heroResults);
    field("experience", game.experience);
    field("gold", game.gold);
    field("diamonds", game.diamonds);
}

} // namespace grumbleton::server
