/*
 * Takes packets off the queue and counts each one only after Logic has returned.
 */
#include "network/pvp/ClinetLogic.h"

int ClinetLogic::Run() {
    while (!m_stopped) {
        if (const auto packet = m_queue.getBuffer()) {
            Logic(*packet);
            ++m_finished;
        } else {
            nap();
        }
    }
    return 0;
}
