/*
 * Tries the socket wrapper on real loopback connections: sending, closing, borrowing a descriptor,
 * and reporting failures. The stream tests start from a pair that the fixture has connected
 * through a listener; the datagram test makes its own sockets, and the interface test works on
 * records built in memory. Failures come back as false or -1, or are thrown after SetUsetry(true).
 */
#include "util/QelSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gmock/gmock.h>

#include <cstring>
#include <future>
#include <set>

#include "util/getIpMac.h"

namespace {

constexpr const char* kLoopback = "127.0.0.1";

// Sockets here are mostly created with port 0, which lets the system choose; this finds out what
// it chose.
int portOf(QelSocket& socket) {
    std::string ip;
    int port = 0;
    EXPECT_TRUE(socket.GetSockName(ip, port));
    return port;
}

class ConnectedSockets : public testing::Test {
protected:
    // Connect() completes in the listener's backlog, so Accept() can follow on the same thread.
    // Each && stops at the first step that fails, and a failed ASSERT here keeps the test body
    // from running.
    void SetUp() override {
        ASSERT_TRUE(listener.CreateSocket(0, 0, SOCK_STREAM, kLoopback) && listener.Bind() && listener.Listen(1));
        ASSERT_TRUE(client.CreateSocket(0) && client.Connect(kLoopback, portOf(listener)));
        ASSERT_TRUE(listener.Accept(served.get()));
    }

    QelSocket listener;
    QelSocket client;
    // Held by pointer so that a test can destroy the accepted end at a moment of its choosing.
    std::unique_ptr<QelSocket> served = std::make_unique<QelSocket>();
    // Filled with zeros, so two received bytes already form a terminated string.
    char buffer[8] = {};
};

TEST_F(ConnectedSockets, ClosingWakesABlockedReceiver) {
    EXPECT_EQ(served->Send("hi", 2), 2);
    EXPECT_EQ(client.Receive(buffer, sizeof buffer), 2);
    EXPECT_STREQ(buffer, "hi");

    auto received = std::async(std::launch::async, [this] { return client.Receive(buffer, sizeof buffer); });
    // May come before or after the other thread has entered Receive(); the result has to be -1
    // either way.
    client.Close();
    EXPECT_EQ(received.get(), -1);
}

TEST_F(ConnectedSockets, OnlyTheDestructorReleasesTheDescriptor) {
    // The socket goes on owning the descriptor after this call, as the checks show: it is open
    // after Close() and gone after the destructor. If Close() released it, the system could give
    // the same number to another file while a thread still used it.
    const int descriptor = served->Detach();
    served->Close();
    EXPECT_NE(fcntl(descriptor, F_GETFD), -1);
    served.reset();
    EXPECT_EQ(fcntl(descriptor, F_GETFD), -1);
}

TEST_F(ConnectedSockets, SendingToAPeerThatHasGoneFailsWithoutASignal) {
    // The first sends can still succeed, because the peer's reset has to travel back first; the
    // loop below goes on until one fails. A SIGPIPE would end the process here.
    served.reset();
    while (client.Send("x", 1) == 1) continue;
    EXPECT_EQ(client.Send("x", 1), -1);
    // Reading the error also clears it, so the second call gives "0".
    EXPECT_NE(client.GetSocketError(), "0");
    EXPECT_EQ(client.GetSocketError(), "0");
    client.SetUsetry(true);
    EXPECT_THROW(client.Send("x", 1), int);
}

TEST_F(ConnectedSockets, FailedSystemCallsAreReported) {
    QelSocket rival;
    std::string ip;
    int port = 0;
    EXPECT_FALSE(rival.GetSockName(ip, port));
    EXPECT_FALSE(rival.CreateSocket(portOf(listener), 0, SOCK_STREAM, "127.0.0.300"))
        << "a bad address is refused, not taken for another";
    // Naming a port that is taken is no error yet; Bind() is where it fails. The socket never
    // listens, so Accept() fails as well.
    ASSERT_TRUE(rival.CreateSocket(portOf(listener), 0, SOCK_STREAM, kLoopback));
    EXPECT_FALSE(rival.Bind());
    EXPECT_FALSE(rival.Accept(served.get()));
    EXPECT_FALSE(rival.Connect("not an address", 1));
}

TEST_F(ConnectedSockets, EachEndNamesTheOtherAndAnUnlinkedSocketNamesNone) {
    std::string ip;
    int port = 0;
    ASSERT_TRUE(client.GetPeerName(ip, port));
    EXPECT_EQ(ip, kLoopback);
    EXPECT_EQ(port, portOf(listener));
    ASSERT_TRUE(served->GetPeerName(ip, port));
    EXPECT_EQ(port, portOf(client));

    QelSocket lone;
    ASSERT_TRUE(lone.CreateSocket(0));
    // A marker: a failed call has to leave the caller's port as it was.
    port = -1;
    EXPECT_FALSE(lone.GetPeerName(ip, port));
    EXPECT_EQ(port, -1);
    lone.SetUsetry(true);
    EXPECT_THROW(lone.GetPeerName(ip, port), bool);
}

// The row for eth1 is passed over for its address family and does not count as the one before. For
// eth0:3 that is still eth0:2, so it is skipped as the same interface.
TEST(getIpMac, SkipsARecordThatNamesTheInterfaceOfTheOneBefore) {
    const struct {
        const char* name;
        sa_family_t family;
        const char* address;
    } table[] = {
        {"lo", AF_INET, "127.0.0.1"},    {"eth0", AF_INET, "10.0.0.2"},   {"eth0:1", AF_INET, "10.0.0.3"},
        {"eth2", AF_INET, "10.0.2.2"},   {"eth0:2", AF_INET, "10.0.0.4"}, {"eth1", AF_INET6, "10.0.1.2"},
        {"eth0:3", AF_INET, "10.0.0.5"}, {"wlan0", AF_INET, "10.0.3.2"},
    };
    std::vector<ifreq> records;
    for (const auto& row : table) {
        ifreq& record = records.emplace_back();
        std::strncpy(record.ifr_name, row.name, IFNAMSIZ);
        auto& address = reinterpret_cast<sockaddr_in&>(record.ifr_addr);
        address.sin_family = row.family;
        inet_pton(AF_INET, row.address, &address.sin_addr);
    }
    // Holds "eth0" but not "eth0:2", so an alias is listed only if its name is cut at the colon
    // before this set is asked.
    const std::set<std::string> up = {"lo", "eth0", "wlan0"};
    std::vector<std::string> listed;
    for (const auto& found : getIpMac::walkRecords(records, [&](const ifreq& r) { return up.contains(r.ifr_name); }))
        listed.push_back(found.name + " " + found.address);
    // eth2 is down; eth0:2 follows it and is listed as eth0 once more.
    EXPECT_EQ(listed, (std::vector<std::string>{"lo 127.0.0.1", "eth0 10.0.0.2", "eth0 10.0.0.4", "wlan0 10.0.3.2"}));
}

TEST(QelSocket, ExchangesDatagramsOverALocalInterface) {
    std::list<std::string> addresses;
    ASSERT_TRUE(QelSocket::getHostName(&addresses));
    EXPECT_THAT(addresses, testing::Contains(kLoopback));

    QelSocket receiver;
    QelSocket sender;
    ASSERT_TRUE(receiver.CreateSocket(0, 0, SOCK_DGRAM, kLoopback) && receiver.Bind());
    ASSERT_TRUE(sender.CreateSocket(0, 0, SOCK_DGRAM));
    // The sender was never bound; sending gives it a port, which the last check reads back. The
    // datagram waits in the receiver's buffer, so one thread is enough.
    ASSERT_EQ(sender.SendTo("ping", 4, portOf(receiver), kLoopback), 4);

    char buffer[8] = {};
    std::string ip;
    int port = 0;
    EXPECT_EQ(receiver.ReceiveFrom(buffer, sizeof buffer, ip, port), 4);
    EXPECT_EQ(ip, kLoopback);
    EXPECT_EQ(port, portOf(sender));
}

TEST_F(ConnectedSockets, ABorrowerReachesTheConnectionAndLeavesItOpen) {
    {
        QelSocket borrower;
        ASSERT_TRUE(borrower.Attach(*served));
        int type = 0;
        socklen_t length = sizeof type;
        EXPECT_TRUE(borrower.GetSockOption(SO_TYPE, &type, &length));
        EXPECT_EQ(type, SOCK_STREAM);
        // Acts on the connection itself and not just on the borrower, so it still holds after the
        // borrower is destroyed.
        EXPECT_TRUE(borrower.ShutDown(SHUT_WR));
    }
    // The end of the stream is reported as -1, like a failure. Only the direction from `served` to
    // `client` is shut; the other still carries data, which also shows that the descriptor is
    // open.
    EXPECT_EQ(client.Receive(buffer, sizeof buffer), -1);
    EXPECT_EQ(client.Send("hi", 2), 2);
    EXPECT_EQ(served->Receive(buffer, sizeof buffer), 2);
}

}  // namespace
