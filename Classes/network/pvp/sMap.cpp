/*
 * Holds one packet's bytes together with its socket and the count of bytes already written.
 * fastSet resets that count, and Send moves it on.
 */
#include "network/pvp/sMap.h"

#include <utility>

#include "network/pvp/cPack.h"
#include "tool/PvpProtocol.h"
#include "util/QelSocket.h"

void sMap::fastSet(int socket, PacketBytes buffer, bool scramble, bool encrypt, int offset, int keyA, int keyB) {
    // An empty buffer leaves the earlier bytes, socket and count in place.
    if (buffer.empty()) return;
    m_buffer = std::move(buffer);
    m_socket = socket;
    m_written = 0;

    // A received frame lacks its length field, so the same position lies that many bytes earlier.
    const int start = encrypt ? offset : offset - pvp::kFieldSize;
    const int count = static_cast<int>(m_buffer.size()) - start;
    if (!scramble || start < 0 || count <= 0) return;
    const tool::EncryptData key{keyA, keyB};
    (encrypt ? tool::aEncryptChar : tool::aDecryptChar)(&m_buffer[start], count, &key);
}

bool sMap::autoPack(int command, int bodyType) {
    const int length = static_cast<int>(m_buffer.size());
    return length >= pvp::kHeaderSize && cPack::autoPack(m_buffer.data(), command, bodyType, length);
}

bool sMap::Send() {
    QelSocket socket;
    if (m_buffer.empty() || !socket.CAttach(m_socket)) return false;
    while (m_written < m_buffer.size()) {
        const int count = socket.Send(&m_buffer[m_written], static_cast<int>(m_buffer.size() - m_written));
        // m_written keeps its value, so another call goes on from the first unsent byte.
        if (count <= 0) return false;
        m_written += count;
    }
    return true;
}
