/*
 * Runs the HTTP client against a scripted peer on loopback and checks what is delivered, in which
 * order and on which thread. Requests travel in the background, and completions are called when
 * the test runs the main-thread queue. Tests can therefore wait on the peer's log until a request
 * has arrived, and look at the state in between before they let deliveries happen.
 */
#include "engine/net/HttpClient.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <optional>

#include "tests/support/ScriptedPeer.h"

using namespace engine;
using namespace std::chrono_literals;
using namespace std::string_literals;

namespace {

class HttpClientTest : public testing::Test {
protected:
    // The completion writes to a local variable, so the method must not return before it has run;
    // finishExchanges() runs the queue until no exchange is pending.
    HttpResponse exchange(HttpRequest request) {
        HttpResponse result;
        client->send(std::move(request), [&result](const HttpResponse& response) { result = response; });
        finishExchanges();
        return result;
    }

    // Compares for equality with the whole log of this test's peer, so earlier requests count too.
    void waitUntilAsked(size_t count) {
        waitUntil([&] { return peer.asked().size() == count; });
    }

    ScriptedPeer peer;
    // Declared after the peer and so destroyed before it. The optional lets a test destroy or
    // rebuild the client midway.
    std::optional<HttpClient> client{std::in_place};
};

TEST_F(HttpClientTest, CarriesBytesWholeBothWaysWithoutHeadersOfItsOwn) {
    // Above a megabyte libcurl would ask for "100 Continue" first.
    const std::string body = "a\0b"s + std::string(2'000'000, '\0');
    peer.answer("echo", {.body = "\0x\0"s});

    const HttpResponse response =
        exchange({.url = peer.url("echo"), .method = HttpMethod::kPost, .body = body, .tag = "mine"});

    EXPECT_TRUE(response.succeeded);
    EXPECT_EQ(response.body, "\0x\0"s);
    EXPECT_EQ(response.tag, "mine");
    const ScriptedPeer::Asked asked = peer.asked().at(0);
    EXPECT_EQ(asked.method, "POST");
    // EXPECT_EQ would print both bodies, two megabytes each, on failure.
    EXPECT_TRUE(asked.body == body);
    EXPECT_FALSE(asked.headers.contains("Expect"));
    EXPECT_FALSE(asked.headers.contains("Content-Type"));
}

TEST_F(HttpClientTest, SucceedsOnlyForAFinishedTransferWithA2xxStatusAndNeverAsksTwice) {
    const std::pair<ScriptedPeer::Answer, bool> cases[] = {
        {{.status = 200}, true},  {{.status = 204}, true},  {{.status = 302}, false},
        {{.status = 404}, false}, {{.status = 500}, false}, {{.body = "half", .cut = true}, false},
    };
    for (const auto& [answer, succeeds] : cases) {
        peer.answer("page", answer);
        const HttpResponse response = exchange({.url = peer.url("page")});
        EXPECT_EQ(response.succeeded, succeeds) << answer.status;
        EXPECT_EQ(response.error.empty(), succeeds) << answer.status;
        EXPECT_EQ(response.status, answer.status);
    }
    // Six cases, six requests: a followed redirect to /elsewhere or a repeated attempt would add a
    // seventh.
    EXPECT_EQ(peer.asked().size(), std::size(cases));
}

TEST_F(HttpClientTest, FailsWithAReasonWhenThereIsNoAnswerAndGoesOn) {
    peer.answer("silent", {.held = true});
    // In turn: an answer that stays away beyond the timeout, a port that refuses, a scheme other
    // than HTTP, and a request without a URL.
    const HttpRequest requests[] = {
        {.url = peer.url("silent"), .timeout = 50ms}, {.url = "127.0.0.1:1/refused"}, {.url = "file:///dev/null"}, {}};
    for (const HttpRequest& request : requests) {
        const HttpResponse response = exchange(request);
        EXPECT_FALSE(response.succeeded) << request.url;
        EXPECT_NE(response.error, "") << request.url;
    }
    EXPECT_TRUE(exchange({.url = peer.url("well")}).succeeded);
}

TEST_F(HttpClientTest, ReachesLoopbackPastAProxy) {
    client.reset();
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    // The new client starts with the proxy in its environment. Nothing answers at the proxy's
    // port, so the exchange can succeed only by going direct.
    client.emplace();
    EXPECT_TRUE(exchange({.url = peer.url("direct")}).succeeded);
}

TEST_F(HttpClientTest, CompletesInOrderOnTheMainThreadAndMaySendAgain) {
    std::vector<std::string> completed;
    // Refers to itself by reference in order to send again, so it has to outlive the last
    // exchange.
    const HttpClient::Completion note = [&, mainThread = std::this_thread::get_id()](const HttpResponse& response) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        completed.push_back(response.tag);
        if (response.tag == "slow") client->send({.url = peer.url("quick"), .tag = "again"}, note);
    };
    peer.answer("slow", {.held = true});
    client->send({.url = peer.url("slow"), .tag = "slow"}, note);
    client->send({.url = peer.url("quick"), .tag = "quick"}, note);

    // The first request is held and the second has to wait its turn, so the peer has seen just
    // one.
    waitUntilAsked(1);
    MainThread::runPending();
    peer.release();
    waitUntilAsked(2);
    // The second request has reached the peer, so the first is finished; still, nothing is
    // delivered until the queue runs.
    EXPECT_THAT(completed, testing::IsEmpty());
    EXPECT_TRUE(HttpClient::anyPending());

    finishExchanges();
    EXPECT_THAT(completed, testing::ElementsAre("slow", "quick", "again"));
}

TEST_F(HttpClientTest, DestructionAbortsAndDropsFinishedRunningAndQueuedExchanges) {
    const auto never = [](const HttpResponse& response) { ADD_FAILURE() << response.tag << " was delivered"; };
    peer.answer("running", {.held = true});
    for (const char* name : {"finished", "running", "queued"})
        client->send({.url = peer.url(name), .tag = name}, never);
    // By now "finished" is done but undelivered, "running" is held by the peer, and "queued" has
    // not been sent.
    waitUntilAsked(2);

    const auto start = std::chrono::steady_clock::now();
    client.reset();
    // Nobody releases the held answer, so a destructor that waited for the transfer instead of
    // aborting it would take too long.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);

    EXPECT_FALSE(HttpClient::anyPending());
    EXPECT_TRUE(MainThread::runPending());
    EXPECT_EQ(peer.asked().size(), 2u);
}

TEST_F(HttpClientTest, ACompletionMayDestroyTheClient) {
    int completions = 0;
    for (int i = 0; i < 3; ++i) {
        client->send({.url = peer.url("page")}, [&](const HttpResponse&) {
            client.reset();
            // Runs after the client is gone and still uses the lambda's captures, so the
            // completion being called must stay alive until it returns. The other two exchanges
            // are dropped, which leaves the count at 1.
            ++completions;
        });
    }
    waitUntilAsked(3);
    finishExchanges();
    EXPECT_EQ(completions, 1);
}

}  // namespace
