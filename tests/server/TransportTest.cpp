// The HTTP side of the server against clients that do not play by the rules.

#include <httplib.h>

#include <future>

#include "tests/server/ServerTest.h"
#include "tests/support/RaceSocket.h"

namespace server::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

using Transport = ServerTest;

/// More than the few workers that a fixed pool would have, few enough for any machine's descriptors.
constexpr int kTricklers = 24;
constexpr int kSilent = 24;
/// Under the time that the server waits for each read, so that only a limit on the whole request stops a trickler.
constexpr auto kTrickleEvery = 300ms;
/// Far beyond the few seconds that a request may take; a trickler still connected then was never dropped.
constexpr auto kTrickleFor = 15s;

TEST_F(Transport, SlowAndSilentConnectionsNeitherHoldOthersUpNorStay) {
    std::vector<RaceSocket> tricklers, silent;
    for (int i = 0; i < kSilent; ++i) silent.push_back(RaceSocket::connectedTo(server->port()));
    for (int i = 0; i < kTricklers; ++i) {
        tricklers.push_back(RaceSocket::connectedTo(server->port()));
        tricklers.back().write("POST /Mail HTTP/1.1\r\n");
    }
    // Each trickler is given time to reach a worker before the honest request is sent.
    std::this_thread::sleep_for(kTrickleEvery);
    const Client honest(server->port());
    std::future<std::string> answer = std::async(std::launch::async, [&] { return honest.post("Mail", "x"); });

    const Clock::time_point start = Clock::now();
    bool answeredWhileTrickling = false;
    std::size_t dropped = 0;
    while (dropped < tricklers.size() && Clock::now() - start < kTrickleFor) {
        dropped = 0;
        for (const RaceSocket& trickler : tricklers) {
            if (trickler.hasHungUp()) {
                ++dropped;
            } else {
                trickler.write("X-Slow: 1\r\n");
            }
        }
        answeredWhileTrickling |= dropped < tricklers.size() && answer.wait_for(0s) == std::future_status::ready;
        std::this_thread::sleep_for(kTrickleEvery);
    }
    EXPECT_TRUE(answeredWhileTrickling);
    EXPECT_EQ(dropped, tricklers.size()) << "a request that never ends is dropped";
    EXPECT_TRUE(std::all_of(silent.begin(), silent.end(), [](const RaceSocket& s) { return s.hasHungUp(); }));
    EXPECT_EQ(typeOfReply(answer.get()), reply::kRefused);
}

TEST_F(Transport, RangesAreIgnored) {
    httplib::Client http("127.0.0.1", server->port());
    const httplib::Result plain = http.Post("/Mail", "x", "");
    ASSERT_TRUE(plain);
    std::string many = "bytes=0-";
    for (int i = 0; i < 50; ++i) many += ",0-";
    struct Case {
        const char* method;
        std::string range;
    };
    for (const Case& ranged : {Case{"POST", many}, Case{"POST", "bytes=2-5"}, Case{"GET", many}}) {
        httplib::Request request;
        request.method = ranged.method;
        request.path = "/Mail";
        request.body = "x";
        request.headers = {{"Range", ranged.range}};
        const httplib::Result result = http.send(request);
        ASSERT_TRUE(result) << ranged.method << ' ' << ranged.range;
        EXPECT_EQ(result->status, ranged.method == std::string("GET") ? 400 : 200) << ranged.range;
        if (result->status == 200) {
            EXPECT_EQ(result->body, plain->body) << ranged.range;
        } else {
            EXPECT_LT(result->body.size(), 200U) << "the refusal, once";
        }
    }
}

TEST_F(Transport, AHeadOfManyHeaderLinesIsRefused) {
    httplib::Client http("127.0.0.1", server->port());
    const auto postWith = [&](int lines) {
        httplib::Headers headers;
        for (int i = 0; i < lines; ++i) headers.emplace("X-Many", "a");
        const httplib::Result result = http.Post("/Mail", headers, "x", "");
        return result ? result->status : 0;
    };
    EXPECT_EQ(postWith(100), 200);
    // Each line is short; together they pass the bound that the library sets on a single line.
    EXPECT_NE(postWith(2000), 200);
}

}  // namespace
}  // namespace server::test
