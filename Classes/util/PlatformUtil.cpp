#include "util/PlatformUtil.h"

#include "engine/core/Log.h"
#include "util/VexelToAndroidAPI.h"

int PlatformUtil::checkNetwork() {
    engine::log("android ...........");
    return VexelToAndroidAPI::checkNetwork();
}
