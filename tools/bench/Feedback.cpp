// One account that sends feedback as fast as one client can, and what that does to the size of the database.
#include <httplib.h>

#include <filesystem>

#include "Feedback_Req.pb.h"
#include "UserLogin_Ack.pb.h"
#include "UserLogin_Req.pb.h"
#include "server/GameServer.h"
#include "tools/bench/Measures.h"
#include "tools/play/TemporaryFolder.h"

namespace bench {
namespace {

using namespace std::chrono_literals;

constexpr auto kFlood = 10s;
constexpr char kUsername[] = "chatty";
constexpr char kPassword[] = "secret-1";
constexpr std::size_t kLongestFeedback = 1000;
constexpr double kBytesPerKilobyte = 1024;

server::Options onFile(const std::filesystem::path& file) {
    return {.databaseFile = file, .cheapPasswordHashes = true};
}

std::string logIn(httplib::Client& http) {
    protodoc::UserLogin_Req request;
    request.set_username(kUsername);
    request.set_password(kPassword);
    const httplib::Result reply = http.Post("/UserLogin", request.SerializeAsString(), "");
    protodoc::UserLogin_Ack ack;
    if (!reply || !ack.ParseFromString(reply->body) || ack.token().empty()) {
        throw std::runtime_error("the flood's account cannot log in");
    }
    return ack.token();
}

}  // namespace

Figures measureFeedbackFlood() {
    const play::TemporaryFolder folder;
    const std::filesystem::path file = folder / "accounts.db";
    server::GameServer(onFile(file)).service().createAccount(kUsername, kPassword, [](server::Account& account) {
        account.nickname = "Chatty";
        account.guideId = server::kTutorialOver;
    });
    // Closing the server folds its journal into the file, so both readings are of everything kept.
    const std::uintmax_t before = std::filesystem::file_size(file);

    int requests = 0;
    {
        const server::GameServer game(onFile(file));
        httplib::Client http("127.0.0.1", game.port());
        protodoc::Feedback_Req feedback;
        feedback.set_token(logIn(http));
        feedback.set_contents(std::string(kLongestFeedback, 'x'));
        const std::string body = feedback.SerializeAsString();
        for (const auto end = std::chrono::steady_clock::now() + kFlood; std::chrono::steady_clock::now() < end;) {
            if (!http.Post("/Feedback", body, "")) throw std::runtime_error("the server stopped answering feedback");
            ++requests;
        }
    }
    const double growth = static_cast<double>(std::filesystem::file_size(file)) - static_cast<double>(before);
    return {{"feedback_flood_requests", requests}, {"feedback_flood_growth_kb", growth / kBytesPerKilobyte}};
}

}  // namespace bench
