/*
 * Connects the game's race link to a socket on which the test plays the referee by hand, and
 * checks which events come out. Raw frames go in on the referee's side, the link reads them in the
 * background, and its news reaches the listeners once the test runs the main-thread queue. Later
 * tests turn the roles round, use a real game server, and try the dispatch worker and the packing
 * functions. The link belongs to a singleton, so successive connections in a test go through the
 * same object.
 */
#include <filesystem>

#include "network/pvp/SrvGame.h"
#include "network/pvp/XClinet.h"
#include "network/pvp/cClientRecv.h"
#include "server/GameServer.h"
#include "tests/support/GameTest.h"
#include "tests/support/RaceSocket.h"
#include "tests/support/ScriptedPeer.h"
#include "tool/sLevelManage.h"
#include "view/battle/control/BattleControl.h"
#include "view/battle/control/PvpEvents.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
namespace command = pvp::command;

// Turns events into words in `heard`: "lost", "accepted", or the rival's score as the battle holds
// it at that moment. A report of 7 thus shows up as "7", and the order of the words is the order
// of delivery.
class PvpLink : public GameTest {
protected:
    PvpLink() {
        engine::Events::add(pvpevent::kLinkLost, [this] { heard.emplace_back("lost"); });
        engine::Events::add(pvpevent::kAccountAccepted, [this] { heard.emplace_back("accepted"); });
        engine::Events::add(pvpevent::kPackage, [this] { heard.push_back(std::to_string(battle().getEnemyScore())); });
    }

    static XClinet& link() { return *SrvGame::getInstance()->getClinetHand(); }

    // The system completes a connection in the listener's backlog, so the link can connect before
    // accept() is called and one thread can play both sides.
    RaceSocket open() {
        EXPECT_TRUE(SrvGame::getInstance()->CreateCilent("127.0.0.1", listener.port()));
        return listener.accept();
    }

    // Returns as soon as at least `count` words are there; the exact list is for the caller to
    // check.
    void awaitEvents(size_t count) {
        waitUntil([&] {
            engine::MainThread::runPending();
            return heard.size() >= count;
        });
    }

    static std::string report(int score) {
        return raceFrame(command::kRivalReport, "Pvp_Player_Package", {{"score", std::to_string(score)}});
    }

    RaceSocket listener = RaceSocket::listening();
    std::vector<std::string> heard;
};

TEST_F(PvpLink, FramesArriveWholeAndInOrderWhereverTheStreamIsCut) {
    const RaceSocket referee = open();
    // A length counts the header itself, so a frame without a body has length 12: three fields of
    // 4 bytes.
    const std::string stream = report(7) + raceHeader(12, command::kAccountAck, pvp::body::kNone) + report(8);
    for (size_t cut = 0; cut < stream.size(); ++cut) {
        heard.clear();
        referee.write(stream.substr(0, cut));
        // Gives the link time to read the first part alone, so that the cut really falls between
        // two reads.
        std::this_thread::sleep_for(std::chrono::microseconds(300));
        referee.write(stream.substr(cut));
        awaitEvents(3);
        ASSERT_THAT(heard, ElementsAre("7", "accepted", "8")) << "cut at " << cut;
    }
}

TEST_F(PvpLink, UnreadableFramesAreDroppedAndTheLastWordsComeBeforeTheLoss) {
    const RaceSocket referee = open();
    // The lengths of the unreadable frames are right, for example 12 + 4 bytes of "junk" = 16, so
    // the link can step over each one and find the next. Only the two reports count as delivered.
    referee.write(raceHeader(12, command::kAccountAck, 5) + raceHeader(12, command::kAccountAck, -1) +
                  raceHeader(16, command::kAccountAck, pvp::body::kRecords) + "junk" + raceFrame(10012) +
                  raceFrame(40000) + report(1) + report(2));
    referee.hangUp();
    awaitEvents(3);
    EXPECT_THAT(heard, ElementsAre("1", "2", "lost"));
    EXPECT_EQ(link().getTraffic().delivered, 2);
}

TEST_F(PvpLink, ALengthThatNoFrameHasEndsTheLink) {
    // 11 is one byte less than the bare header. After such a length nobody can tell where the next
    // frame begins, so the report behind it must not be heard.
    for (const int length : {11, 32769, -1}) {
        heard.clear();
        const RaceSocket referee = open();
        referee.write(raceHeader(length, command::kAccountAck, pvp::body::kNone) + report(1));
        awaitEvents(1);
        // Writing to a peer that is gone must not end the process.
        for (int i = 0; i < 3; ++i) battle().pvpDie();
        // The loss has been told already; closing afterwards must not tell it again.
        link().Close();
        engine::MainThread::runPending();
        EXPECT_THAT(heard, ElementsAre("lost")) << length;
    }
}

TEST_F(PvpLink, CloseFreesASenderThatIsBlockedAndTellsOfTheLossOnce) {
    RaceSocket referee = open();
    battle().pvpDie();
    auto flood = std::make_unique<sMap>(BUFFERTYPE::kQuoted);
    // 32 << 20 is 33,554,432 bytes, far more than socket buffers usually hold. The referee stops
    // reading after the death message, so the sender gets stuck in this packet.
    flood->fastSet(link().GetSocket(), PacketBytes(32 << 20), false, false, 0, 0, 0);
    ASSERT_TRUE(link().Send(std::move(flood)));
    EXPECT_EQ(referee.read()->command, command::kDeath);
    // Time for the sender to fill the buffers and block, so that Close() meets it in that state.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));

    link().Close();
    link().Close();
    engine::MainThread::runPending();
    EXPECT_THAT(heard, ElementsAre("lost"));
    EXPECT_FALSE(battle().pvpDie());
    EXPECT_THAT(messageBoxes(), HasSubstr("format"));
}

TEST_F(PvpLink, TwoHundredConnectionsLeakNoDescriptorAndNoStaleNews) {
    // The iterator's own descriptor is counted too, but in both counts alike.
    const auto descriptors = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}); };
    const auto before = descriptors();
    for (int round = 0; round < 200; ++round) {
        const RaceSocket referee = open();
        // Adds the first 0 to 39 bytes of another report, so that many rounds end within a frame.
        // Round 45 leaves 5 bytes over, which must not spill into the next connection.
        referee.write(report(round) + report(round).substr(0, round % 40));
        battle().pvpDie();
        // Every six rounds run through the combinations: both ends close, one of them does, or
        // neither, and then the next open() replaces a link that is still up.
        if (round % 3 == 0) referee.hangUp();
        if (round % 2 == 0) link().Close();
    }
    // The temporary socket closes at the end of this statement, hence the "lost". The main-thread
    // queue has not been run during the rounds, so news left over from them would show up here.
    open().write(report(-1));
    awaitEvents(2);
    EXPECT_THAT(heard, ElementsAre("-1", "lost"));
    link().Close();
    EXPECT_EQ(descriptors(), before);
}

TEST_F(PvpLink, InServerModeItReadsFromItsOnePeer) {
    ASSERT_TRUE(SrvGame::getInstance()->CreateSvr(0, 0, SOCK_STREAM, "127.0.0.1"));
    std::string ip;
    int port = 0;
    // Asked before a peer has come, this gives the port on which one can connect.
    ASSERT_TRUE(SrvGame::getInstance()->GetPeerName(ip, port));
    std::list<std::string> addresses;
    EXPECT_TRUE(SrvGame::getHostName(&addresses));
    RaceSocket::connectedTo(port).write(report(4));
    awaitEvents(2);
    EXPECT_THAT(heard, ElementsAre("4", "lost"));

    ASSERT_TRUE(SrvGame::getInstance()->CreateSvr(0, 0, SOCK_STREAM, nullptr));
    link().Close();  // while it waits for a peer
}

TEST_F(PvpLink, TheRefereesOwnThreadAnswersAndItsEndIsALostLink) {
    std::optional<server::GameServer> running(server::Options{.seed = 1, .cheapPasswordHashes = true});
    SrvGame::setServerAddress("127.0.0.1", running->racePort());
    ASSERT_TRUE(battle().startPvpConnect({}));
    awaitEvents(1);
    // Ends the referee while the link is up. `heard` is not cleared, so the wait below is for the
    // second word in all.
    running.reset();
    awaitEvents(2);
    EXPECT_THAT(heard, ElementsAre("accepted", "lost"));
}

TEST_F(PvpLink, ADispatchWorkerWritesItsAnswerBackOnThePacketsSocket) {
    struct Answering : cClientRecv {
        explicit Answering(SendLogic& queue) : cClientRecv(queue, {}) {}
        using cClientRecv::Run;
        // Answers each command with the next higher number, which makes kGo the answer to kStart.
        PacketBytes Run(int id, std::shared_ptr<def>) override { return getBuffer(id + 1, pvp::body::kNone); }
    };
    RaceSocket referee = open();
    SendLogic queue;
    const auto receive = [&queue](int id) {
        const PacketBytes frame = cClientRecv::getBuffer(id, pvp::body::kNone);
        auto packet = std::make_unique<sMap>(BUFFERTYPE::kQuoted);
        // Packets in the queue lack the length field, so the frame's first kFieldSize bytes are
        // left out.
        packet->fastSet(link().GetSocket(), {frame.begin() + pvp::kFieldSize, frame.end()}, false, false, 0, 0, 0);
        queue.insert(std::move(packet));
    };
    receive(command::kAccount);
    // The packet for kAccount must vanish here: if it were still answered, the referee would read
    // that answer before kGo.
    queue.clear();
    receive(command::kStart);

    Answering worker(queue);
    ASSERT_EQ(worker.Begin(), 0);
    EXPECT_EQ(referee.read()->command, command::kGo);
    worker.Close();
    // The thread uses `queue` and `worker`, so it must have ended before they go out of scope.
    worker.Wait();
}

TEST_F(PvpLink, ABodyIsUnpackedAsItsTypeSays) {
    const cPack pack(BUFFERTYPE::kQuoted);
    const auto unpack = [&pack](int type, const std::string& text) {
        PacketBytes frame = cClientRecv::getLevelBuffer(command::kTime, type, text);
        unsigned char* body = &frame[pvp::kHeaderSize];
        // The frame is built with plain text, so its body is put through EncryptUp() in place
        // before it is unpacked.
        pack.EncryptUp(body, body, static_cast<int>(frame.size()) - pvp::kHeaderSize);
        int id = 0;
        return pack.autoUnPack(std::span(frame).subspan(pvp::kFieldSize), id, type, true);
    };
    const std::string record = R"("time":"12")";
    const auto parsed = unpack(pvp::body::kRecord, record);
    ASSERT_TRUE(parsed);
    // A cast to a reference throws if the body came back as another type.
    EXPECT_EQ(dynamic_cast<Levels&>(*parsed).getIntValue("time"), 12);
    EXPECT_TRUE(dynamic_cast<sLevelManage*>(unpack(pvp::body::kStores, "").get()));
    EXPECT_FALSE(unpack(4, record));
}

TEST(PvpPacking, TheNamedHeaderHoldsUpTo127Characters) {
    const PacketBytes frame = cClientRecv::getLevelBuffer(1500, 2, std::string(127, 'n'), "text");
    // 4 bytes of length, 128 of name, 4 of command, 4 of body type, and "text" with its closing
    // zero: 145.
    ASSERT_EQ(frame.size(), 145u);
    EXPECT_EQ(pvp::readField(&frame[0]), 145);
    EXPECT_EQ(frame[130], 'n');
    EXPECT_EQ(frame[131], 0);
    EXPECT_EQ(pvp::readField(&frame[132]), 1500);
    EXPECT_EQ(pvp::readField(&frame[136]), 2);
    EXPECT_STREQ(reinterpret_cast<const char*>(&frame[140]), "text");
    // The name's field keeps its 128 bytes even for one character, so without a body the frame has
    // 140.
    EXPECT_EQ(pvp::readField(cClientRecv::getBuffer(1500, 0, "n").data()), 140);

    PacketBytes header(cPack::kNamedHeaderSize);
    // With 128 characters no room is left for the closing zero, so packing is refused.
    EXPECT_FALSE(cPack::autoPack(std::string(128, 'n'), header.data(), 1500, 2, 140));
}

}  // namespace
