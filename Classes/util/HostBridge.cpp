#include "util/HostBridge.h"

#include <map>

namespace {

std::map<std::string, HostBridge::Method>& methods() {
    static std::map<std::string, HostBridge::Method> registered;
    return registered;
}

std::string keyOf(const HostBridge::MethodId& id) {
    return std::string(id.className) + '#' + id.name + id.signature;
}

}  // namespace

void HostBridge::registerMethod(const MethodId& id, Method method) {
    methods()[keyOf(id)] = std::move(method);
}

const HostBridge::Method* HostBridge::findMethod(const MethodId& id) {
    const auto entry = methods().find(keyOf(id));
    return entry == methods().end() ? nullptr : &entry->second;
}

void HostBridge::clear() {
    methods().clear();
}
