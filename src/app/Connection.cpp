#include "app/Connection.h"

#include "app/StoredAccount.h"
#include "data/GameConfigDataManage.h"
#include "data/NetworkConfig.h"
#include "data/PlayerInfo.h"
#include "net/AccountMessages.h"
#include "net/TeleClient.h"
#include "platform/DeviceHelper.h"

namespace grumbleton {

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
    const AccountIdentity chosen = account == AccountIdentity{} ? storedAccount() : account;
    const LoginDeviceTeleRequest request(
        chosen.accountId, chosen.accountName, chosen.equipmentType, chosen.accountType,
        playerInfo().getGameVersionInfo(), DeviceHelper::GetPCMacAddress(),
        gameData().getMarkCurrentClientWhetherSendLordingFinishEnterGameInfoFlag());
    if (!sendQuietly(request)) {
        return false;
    }
    gameData().setMarkWhetherGotPlayerInfoFromServerFlag(false);
    return true;
}

} // namespace grumbleton
