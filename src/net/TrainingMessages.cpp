/*
 * Names the body fields of the training messages in wire order, for both directions.
 */
#include "net/TrainingMessages.h"

#include "net/RecordLayouts.h"
#include "net/Wire.h"

namespace grumbleton {

void ClientSendGotAITrainingRoadInfoResponse::layout(Wire& wire) {
    wire(distance);
}

void ClientSendStartAITrainingGameInfoRequest::layout(Wire& wire) {
    wire(roomType);
    // Has to stay last: a body that ends after the room type leaves startNumber at 0.
    wire.appended(startNumber);
}

void ClientSendStartAITrainingGameInfoResponse::layout(Wire& wire) {
    wire(energy);
}

void ClientSendAITrainingGameOverInfoRequest::layout(Wire& wire) {
    wire(won);
}

void ClientSendAITrainingGameOverInfoResponse::layout(Wire& wire) {
    wire(gained, distance, gold, diamonds);
}

} // namespace grumbleton
