#include "engine/core/Ref.h"

namespace engine {

namespace {
// A destructor may put `this` into a passing RefPtr; from this count it never reaches zero a second time.
constexpr int kCountWhileDying = 1 << 20;
}  // namespace

Ref::~Ref() {
    if (m_alive) *m_alive = false;
}

void Ref::destroy() const {
    m_references = kCountWhileDying;
    if (m_alive) *m_alive = false;
    delete this;
}

const std::shared_ptr<bool>& Ref::aliveFlag() const {
    if (!m_alive) m_alive = std::make_shared<bool>(m_references < kCountWhileDying);
    return m_alive;
}

}  // namespace engine
