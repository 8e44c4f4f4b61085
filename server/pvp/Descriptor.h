/*
 * A move leaves -1 behind, so that each descriptor is closed once, by its last owner; declaring
 * the moves also rules out copies.
 */
#pragma once

#include <unistd.h>

#include <utility>

namespace server {

/// Owns a file descriptor; a negative one is none.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : m_descriptor(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        // Without this test a self-move would keep the number of a descriptor just closed.
        if (this != &other) {
            if (m_descriptor >= 0) ::close(m_descriptor);
            m_descriptor = std::exchange(other.m_descriptor, -1);
        }
        return *this;
    }
    ~Descriptor() {
        if (m_descriptor >= 0) ::close(m_descriptor);
    }

    int get() const { return m_descriptor; }

private:
    int m_descriptor;
};

}  // namespace server
