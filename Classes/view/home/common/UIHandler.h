/*
 * Wraps a closure in a counted object, so that a dialog can let go of its handler while that
 * handler is still to run.
 */
#pragma once

#include <functional>
#include <utility>

#include "engine/core/Ref.h"

/// A counted holder of the closure behind a dialog's button.
class UIHandler : public engine::Ref {
public:
    using Closure = std::function<void()>;

    explicit UIHandler(Closure closure) : m_closure(std::move(closure)) {}
    static engine::RefPtr<UIHandler> create(Closure closure) { return engine::make<UIHandler>(std::move(closure)); }

    void run() const {
        // An empty closure is allowed and does nothing, as with TipLayer's OK-only dialog.
        if (m_closure) m_closure();
    }

private:
    Closure m_closure;
};

using MsgBoxUIHandler = UIHandler;
using NotifyBoxUIHandler = UIHandler;
