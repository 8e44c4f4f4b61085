#pragma once

#include <deque>
#include <memory>
#include <utility>

#include "network/pvp/sMap.h"
#include "util/QelMutex.h"

/// A first-in first-out queue of packets between two threads of the PvP link. It owns what it holds.
class SendLogic {
public:
    /// A null packet is not stored.
    void insert(std::unique_ptr<sMap> packet) {
        const std::scoped_lock lock(m_mutex);
        if (packet) m_packets.push_back(std::move(packet));
    }

    /// Takes out the oldest packet; null when there is none.
    std::unique_ptr<sMap> getBuffer() {
        const std::scoped_lock lock(m_mutex);
        if (m_packets.empty()) return nullptr;
        std::unique_ptr<sMap> oldest = std::move(m_packets.front());
        m_packets.pop_front();
        return oldest;
    }

    void clear() {
        const std::scoped_lock lock(m_mutex);
        m_packets.clear();
    }

private:
    QelMutex m_mutex;
    std::deque<std::unique_ptr<sMap>> m_packets;
};
