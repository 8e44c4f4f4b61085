// Requests to the game server: the key, a line break, and the body. A valid token is put before the body, so that
// the input reaches the rules. Whatever it is, the reply must parse, no rule may fail, and no balance may go negative.
#include <cstdlib>

#include "PlayerExit_Ack.pb.h"
#include "UserLogin_Ack.pb.h"
#include "UserLogin_Req.pb.h"
#include "server/Service.h"

namespace {

constexpr const char* kName = "fuzzer";
constexpr const char* kPeer = "127.0.0.1";

struct Rig {
    Rig() {
        service.createAccount(kName, "secret-1", [](server::Account& account) {
            account.nickname = "Fuzz";
            account.clearStages(5);
            account.run = server::Run{1};
            for (int buddyId : {5008, 5008, 5001, 5009}) account.addCard(buddyId);
        });
        protodoc::UserLogin_Req login;
        login.set_username(kName);
        login.set_password("secret-1");
        protodoc::UserLogin_Ack ack;
        ack.ParseFromString(service.answer("UserLogin", login.SerializeAsString(), kPeer));
        // Field 1, as a text shorter than 128 bytes.
        tokenField = std::string{'\x0a', static_cast<char>(ack.token().size())} + ack.token();
        fresh = service.account(kName);
    }

    server::Service service{{.clock = [] { return 1'800'000'000; }, .seed = 1, .cheapPasswordHashes = true}};
    std::string tokenField;
    server::Account fresh;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Rig rig;
    const std::string input(data, data + size);
    const std::size_t split = input.find('\n');
    if (split == std::string::npos) return 0;

    const std::string body = rig.tokenField + input.substr(split + 1);
    protodoc::PlayerExit_Ack reply;
    if (!reply.ParseFromString(rig.service.answer(input.substr(0, split), body, kPeer))) std::abort();
    if (reply.msginfo() == server::Service::kFaultText) std::abort();

    rig.service.editAccount(kName, [](server::Account& account) {
        if (std::min({account.coin, account.diamond, account.power, account.rankScore}) < 0) std::abort();
        account = rig.fresh;
    });
    return 0;
}
