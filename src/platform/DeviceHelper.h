#pragma once

#include <string>

#include "platform/Activity.h"

namespace grumbleton {

class DeviceHelper {
public:
    static std::string getAndroidDeviceInfo() {
        return Activity::current().getDeviceInfo().value_or("Unknow");
    }

    static std::string GetPCMacAddress() {
        return Activity::current().getMacID().value_or("00-00-00-00-00-00");
    }

    /// No host tells what kind of network it is on, so a download is always asked about first.
    static int GetNetWorkConnectStatus() { return 0; }
};

} // namespace grumbleton
