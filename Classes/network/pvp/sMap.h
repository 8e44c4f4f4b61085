#pragma once

#include <cstddef>
#include <vector>

#include "tool/QelToolsEncrypt.h"
#include "tool/def.h"

using PacketBytes = std::vector<unsigned char>;

/// One packet in the queues of the PvP link. On its way out it holds a whole frame; on its way in, a frame less its
/// length field.
class sMap : public QelToolsEncrypt {
public:
    explicit sMap(BUFFERTYPE form) : m_form(form) {}

    /// Takes the buffer over, unless it is empty. With `scramble`, what lies from `offset` of the frame on is
    /// scrambled (`encrypt`, for a whole frame) or unscrambled (for a frame without its length field).
    void fastSet(int socket, PacketBytes buffer, bool scramble, bool encrypt, int offset, int keyA, int keyB);
    /// Writes the frame's header; false when there is no room for one.
    bool autoPack(int command, int bodyType);
    /// Writes the whole buffer on the socket.
    bool Send();
    /// Whether any byte has gone out.
    bool isStarted() const { return m_written > 0; }

    BUFFERTYPE getForm() const { return m_form; }
    PacketBytes& getBuffer() { return m_buffer; }
    int getSocket() const { return m_socket; }

private:
    BUFFERTYPE m_form;
    PacketBytes m_buffer;
    int m_socket = -1;
    std::size_t m_written = 0;
};
