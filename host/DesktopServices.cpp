#include "host/DesktopServices.h"

#include <sstream>

#include "engine/core/Log.h"
#include "util/HostBridge.h"
#include "util/PlatformUtil.h"
#include "util/getIpMac.h"

namespace {

/// Loopback counts as a network: the local server is reached through it.
int checkNetwork(const HostBridge::Arguments&) {
    std::list<std::string> addresses;
    const bool listed = getIpMac().GetIPAddresses(&addresses);
    // A sandbox may refuse the list and still carry requests, so only an empty list means offline.
    return listed && addresses.empty() ? 0 : PlatformUtil::kOnline;
}

HostBridge::Method eventLogger(const char* name) {
    return [name](const HostBridge::Arguments& arguments) {
        std::ostringstream line;
        line << "[analytics] " << name;
        for (const auto& argument : arguments) std::visit([&](const auto& value) { line << ' ' << value; }, argument);
        engine::log("%s", line.str().c_str());
        return 0;
    };
}

}  // namespace

DesktopServices::DesktopServices() {
    using namespace host_method;
    HostBridge::registerMethod(kCheckNetwork, checkNetwork);
    for (const auto& event : {kSetAccount, kSetAccountName, kSetAccountType, kSetLevel, kOnPurchase, kOnUse}) {
        HostBridge::registerMethod(event, eventLogger(event.name));
    }
    SharingKit::install(&m_sharingKit);
}

DesktopServices::~DesktopServices() {
    SharingKit::install(nullptr);
    HostBridge::clear();
}
