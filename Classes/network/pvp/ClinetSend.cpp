/*
 * Sends queued packets from a worker thread, pausing briefly when the queue is empty.
 */
#include "network/pvp/ClinetSend.h"

bool ClinetSend::begin() {
    if (!m_queue) m_queue = std::make_unique<SendLogic>();
    return Begin() == 0;
}

bool ClinetSend::insert(std::unique_ptr<sMap> packet) {
    if (!m_queue || !packet) return false;
    m_queue->insert(std::move(packet));
    return true;
}

int ClinetSend::Run() {
    while (!m_stopped && m_socket > 0 && m_queue) {
        const auto packet = m_queue->getBuffer();
        if (!packet) {
            // A packet is tried a second time only if none of its bytes has gone out.
            nap();
        } else if (!packet->Send() && !packet->isStarted()) {
            packet->Send();
        }
    }
    return 0;
}
