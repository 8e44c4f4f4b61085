/*
 * Runs a link on three threads. The receive loop reads frames, unscrambles them and queues them in
 * m_received; the dispatcher decodes them and posts the results to the main thread; the sender
 * writes what Send queues. sBegin needs a socket that is already open, and Close must end the
 * threads before it frees what they share.
 */
#include "network/pvp/XClinet.h"

#include "engine/core/Events.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "network/pvp/ClinetSend.h"
#include "network/pvp/cClientRecv.h"
#include "tool/KeyPairs.h"
#include "tool/Levels.h"
#include "tool/PvpProtocol.h"
#include "view/battle/control/BattleControl.h"
#include "view/battle/control/PvpEvents.h"

XClinet::XClinet() = default;

XClinet::~XClinet() {
    XClinet::Close();
}

bool XClinet::sBegin() {
    // Replacing the token expires the one before it, so work still posted by an earlier connection
    // is dropped by handOver.
    m_connection = std::make_shared<bool>();
    m_traffic = {};
    // Starts at zero together with the new dispatcher's own count, because UserDisconnect compares
    // the two.
    m_receivedCount = 0;
    m_received = std::make_unique<SendLogic>();
    m_dispatcher = std::make_unique<cClientRecv>(*m_received, [this](int command, std::shared_ptr<LevelManage> body) {
        handOver([this, command, body = std::move(body)] {
            // Close may have run on the main thread between the posting of this work and its turn.
            if (!m_open) return;
            ++m_traffic.delivered;
            battle().pvpProtocolAck(command, body.get());
        });
    });
    m_sender = std::make_unique<ClinetSend>(GetSocket());

    // The first failure skips the later starts, and Close then ends the threads that did start.
    m_open = m_dispatcher->Begin() == 0 && begin() && m_sender->begin();
    if (!m_open) Close();
    return m_open;
}

bool XClinet::Send(std::unique_ptr<sMap> packet) {
    if (!m_sender || !m_sender->insert(std::move(packet))) return false;
    ++m_traffic.sent;
    return true;
}

void XClinet::Close() {
    m_open = false;
    if (m_dispatcher) m_dispatcher->Close();
    if (m_sender) m_sender->Close();
    // Before the workers are waited for: the shutdown also frees a sender that is blocked in a write.
    Clinet_Connect::Close();
    if (m_dispatcher) m_dispatcher->Wait();
    if (m_sender) m_sender->Wait();

    // Freed only after both waits: the dispatcher holds a reference to m_received, so it goes
    // first, and the socket goes last.
    m_sender.reset();
    m_dispatcher.reset();
    m_received.reset();
    releaseSocket();
}

void XClinet::handOver(std::function<void()> work) {
    engine::MainThread::post([connection = std::weak_ptr(m_connection), work = std::move(work)] {
        // Checked on the main thread when the work runs, not when it is posted. It also covers a
        // destroyed link, whose token is gone with it.
        if (!connection.expired()) work();
    });
}

bool XClinet::Recv(int socket, unsigned char* buffer, int count) {
    QelSocket reader;
    if (!reader.CAttach(socket)) return false;
    // One receive may return fewer bytes than asked for, so the loop continues at the offset
    // reached. Zero or a negative result ends it as a failure.
    for (int done = 0; done < count;) {
        const int received = reader.Receive(buffer + done, count - done);
        if (received <= 0) return false;
        done += received;
    }
    return true;
}

int XClinet::getLength(int socket) {
    unsigned char field[pvp::kFieldSize];
    if (!Recv(socket, field, pvp::kFieldSize)) return Levels::kMissing;
    const int length = pvp::readField(field);
    engine::log("Lenght = %d", length);
    // The length on the wire counts its own field, which has already been read.
    return pvp::isFrameLength(length) ? length - pvp::kFieldSize : Levels::kMissing;
}

bool XClinet::getBuffer(int socket, PacketBytes& data) {
    const int length = getLength(socket);
    if (length == Levels::kMissing) return false;
    data.resize(length);
    return Recv(socket, data.data(), length);
}

bool XClinet::SetMemcry(int socket) {
    PacketBytes data;
    if (!getBuffer(socket, data)) return false;
    auto packet = std::make_unique<sMap>(BUFFERTYPE::kQuoted);
    // The offset is counted from the start of a whole frame; fastSet allows for the length field
    // that is absent here.
    packet->fastSet(socket, std::move(data), true, false, pvp::kHeaderSize, tool::kPvpKey.seed, tool::kPvpKey.word);
    m_received->insert(std::move(packet));
    ++m_receivedCount;
    return true;
}

// Waits until the dispatcher has finished as many packets as were received, so their work is
// posted before the news below. m_stopped ends the wait when Close is already under way.
void XClinet::UserDisconnect(int) {
    // A peer's last words, such as a verdict, come before the news of its leaving.
    while (!m_stopped && m_dispatcher->getFinishedCount() < m_receivedCount) nap();
    handOver([this] {
        m_open = false;
        battle().pvpLinkLost();
        engine::Events::post(pvpevent::kLinkLost);
    });
}
