/*
 * Keeps the client's one link to the server: opens and closes it, and sends requests over it
 * through a single guarded call. A session needs connectToServer first and then sendLoginRequest,
 * since the login is refused here while there is no connection. The login flag in gameData() ties
 * the parts together: a new connection clears it, and the operation reports wired up at the start
 * stay unsent until a reply sets it again.
 */
#include "app/Connection.h"

#include "app/LocalHeroRecords.h"
#include "app/StoredAccount.h"
#include "data/GameConfigDataManage.h"
#include "data/NetworkConfig.h"
#include "data/PlayerInfo.h"
#include "net/AccountMessages.h"
#include "net/NotificationQueue.h"
#include "net/ProfileMessages.h"
#include "net/TeleClient.h"
#include "platform/DeviceHelper.h"

namespace grumbleton {

void wireConnection() {
    NotificationQueue::sharedNotificationQueue().setHeroRecordSource(
        std::make_unique<LocalHeroRecords>());
    gameData().setOperationReportSender([](PlayerOperation operation, const std::string& json) {
        // Any request before the login would cost the connection.
        if (gameData().getMarkWhetherLoginSucceedFromServerFlag()) {
            sendQuietly(ClientSendSynchronizeCurrentPlayerOperatingInfoRequest(
                static_cast<std::uint16_t>(operation), json));
        }
    });
}

bool isConnected() {
    return TeleClient::sharedTeleClient().getConnectStatus();
}

void disconnectFromServer() {
    TeleClient::sharedTeleClient().disconnectFromHost();
}

bool connectToServer() {
    const NetworkConfigInfo network = gameData().getNetworkConfigInfo();
    TeleClient::setServerAddress(network.ServerIPAddress, network.ServerPortNumber);
    TeleClient& client = TeleClient::sharedTeleClient();
    if (client.getConnectStatus()) {
        // A standing connection is kept together with its login flag, so a caller that wants a
        // fresh login must disconnect first.
        return true;
    }
    if (!client.connectToHost()) {
        return false;
    }
    gameData().setMarkWhetherLoginSucceedFromServerFlag(false);
    return client.startRecvThread();
}

bool sendQuietly(const TelegramBase& request) {
    return isConnected() && TeleClient::sharedTeleClient().sendTele(request);
}

bool sendLoginRequest(const AccountIdentity& account) {
    if (!isConnected()) {
        return false;
    }
    // The comparison covers all four texts, so an identity with even one of them filled in is sent
    // as it is, and its gaps are not filled from the stored account.
    const AccountIdentity chosen = account == AccountIdentity{} ? storedAccount() : account;
    const LoginDeviceTeleRequest request(
        chosen.accountId, chosen.accountName, chosen.equipmentType, chosen.accountType,
        playerInfo().getGameVersionInfo(), DeviceHelper::GetPCMacAddress(),
        gameData().getMarkCurrentClientWhetherSendLordingFinishEnterGameInfoFlag());
    if (!sendQuietly(request)) {
        return false;
    }
    // Cleared only after the request has gone out, so a failed send leaves the mark of the profile
    // as it was.
    gameData().setMarkWhetherGotPlayerInfoFromServerFlag(false);
    return true;
}

} // namespace grumbleton
