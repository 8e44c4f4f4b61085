/*
 * Forwards each call to a host method found by its id, with the arguments packed in order.
 * callHost() does the lookup anew on every call, so nothing here keeps a method.
 */
#include "util/VexelToAndroidAPI.h"

#include "engine/core/Log.h"
#include "util/HostBridge.h"

namespace {

// A missing method gives 0, which checkNetwork() passes on as its answer.
int callHost(const HostBridge::MethodId& id, const HostBridge::Arguments& arguments, const char* notFound) {
    if (const HostBridge::Method* method = HostBridge::findMethod(id)) return (*method)(arguments);
    engine::log("%s", notFound);
    return 0;
}

}  // namespace

int VexelToAndroidAPI::checkNetwork() {
    return callHost(host_method::kCheckNetwork, {}, "Function Not Found!");
}

void VexelToAndroidAPI::setAccount(const std::string& account) {
    callHost(host_method::kSetAccount, {account}, "setAccount Not Found!");
    // Logged whether or not the host has the method.
    engine::log("setAccount!!!!!!!!!!!!!!!!!!!!!!!!!!");
}

void VexelToAndroidAPI::setAccountName(const std::string& name) {
    callHost(host_method::kSetAccountName, {name}, "setAccountName Not Found!");
}

void VexelToAndroidAPI::setAccountType(int type) {
    callHost(host_method::kSetAccountType, {type}, "setAccountType Not Found!");
}

void VexelToAndroidAPI::setLevel(int level) {
    callHost(host_method::kSetLevel, {level}, "setLevel Not Found!");
}

void VexelToAndroidAPI::onPurchase(const std::string& item, int count, double price) {
    // The host gets the three values by position: item, count, price.
    callHost(host_method::kOnPurchase, {item, count, price}, "onPurchase Not Found!");
}

void VexelToAndroidAPI::onUse(const std::string& item, int count) {
    callHost(host_method::kOnUse, {item, count}, "onUse Not Found!");
}
