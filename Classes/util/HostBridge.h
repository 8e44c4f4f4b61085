#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

/// The static methods that the program hosting the game offers to it. The host registers them, and the game looks each
/// one up by class, name and signature whenever it calls. Main thread only.
class HostBridge {
public:
    /// Names a method. A signature lists the argument types in brackets and then the result's, as in "(I)V".
    struct MethodId {
        const char* className;
        const char* name;
        const char* signature;
    };

    using Arguments = std::vector<std::variant<int, double, std::string>>;
    /// A method without a result returns 0.
    using Method = std::function<int(const Arguments&)>;

    static void registerMethod(const MethodId& id, Method method);
    /// Null when the host has no such method.
    static const Method* findMethod(const MethodId& id);
    static void clear();
};

/// The methods that the game asks for.
namespace host_method {
inline constexpr const char* kActivity = "org.vexel.lib.VexelActivity";

inline constexpr HostBridge::MethodId kCheckNetwork{kActivity, "checkNetworkandroid", "()I"};
inline constexpr HostBridge::MethodId kSetAccount{kActivity, "setAccountTD", "(Ljava/lang/String;)V"};
inline constexpr HostBridge::MethodId kSetAccountName{kActivity, "setAccountNameTD", "(Ljava/lang/String;)V"};
inline constexpr HostBridge::MethodId kSetAccountType{kActivity, "setAccountTypeTD", "(I)V"};
inline constexpr HostBridge::MethodId kSetLevel{kActivity, "setLevelTD", "(I)V"};
inline constexpr HostBridge::MethodId kOnPurchase{kActivity, "onPurchaseTD", "(Ljava/lang/String;ID)V"};
inline constexpr HostBridge::MethodId kOnUse{kActivity, "onUseTD", "(Ljava/lang/String;I)V"};
}  // namespace host_method
