/*
 * Defines the field order of each academy telegram that has a body, by handing its members to the
 * Wire one after another. That order and the members' types are the format, so both ends must
 * change together. Telegrams without fields have no layout here.
 */
#include "net/AcademyMessages.h"

#include "net/RecordLayouts.h"
#include "net/Wire.h"

namespace grumbleton {

void ClientGotServerAcademyInfoResponse::layout(Wire& wire) {
    wire.list(slots, [](Wire& entry, auto& slot) {
        entry(slot.slotID, slot.slotLevel, slot.heroID, slot.practiceHours, slot.currencyPaid,
              slot.secondsLeft);
    });
    wire.list(speedUpItems, [](Wire& entry, auto& item) {
        entry(item.AccelerationPropsTimeInfo);
        // The count travels as 16 bits whatever type the record uses, so 65535 is the largest that
        // arrives intact.
        entry.as<std::uint16_t>(item.count);
    });
}

void ClientSendServerBookRoomUpgradeInfoRequest::layout(Wire& wire) {
    wire(slotID);
}

void ClientSendServerHeroStartReadBookInfoRequest::layout(Wire& wire) {
    wire(slotID, heroID, practiceHours, currency);
}

void ClientSendServerHeroInstantlyFinishReadBookInfoRequest::layout(Wire& wire) {
    wire(slotID, currency);
}

void ClientSendServerHeroInstantlyFinishReadBookInfoResponse::layout(Wire& wire) {
    wire(currency, pricePaid);
}

void ClientSendServerGetFinishedReadBookHeroInfoRequest::layout(Wire& wire) {
    wire(slotID, currency);
}

void ClientSendServerGetFinishedReadBookHeroInfoResponse::layout(Wire& wire) {
    wire(lordship, practiceLevel, practiceExperience, practiceMaxExperience);
}

void ServerSendClientHeroFinishedReadBookResponse::layout(Wire& wire) {
    wire(heroID);
}

void ServerSendClientBookRoomUpgradedResponse::layout(Wire& wire) {
    // The spare byte is part of the format; dropping it would shorten the telegram.
    wire(slotID, spareByte);
}

void ClientSendAccelerationPropsConsumeInfoRequest::layout(Wire& wire) {
    wire(slotID, itemMinutes);
}

void ClientSendAccelerationPropsConsumeInfoResponse::layout(Wire& wire) {
    wire(spareValue);
}

} // namespace grumbleton
