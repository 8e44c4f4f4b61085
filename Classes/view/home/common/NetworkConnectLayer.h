#pragma once

#include "engine/scene/Layer.h"
#include "view/home/common/NodeSingleton.h"

/// The wait layer: a dim mask with a spinner that swallows touches while requests are pending. Every ten seconds
/// without an end it gives one request up.
class NetworkConnectLayer : public engine::Layer, public NodeSingleton<NetworkConnectLayer> {
public:
    /// The event that is posted when the layer goes because its last request is given up.
    static constexpr const char* kGaveUp = "Network_gaveUp";

    /// One more request is pending.
    void networkConnect();
    /// One request fewer is pending.
    void networkConnectStop();
    bool isMask() const { return m_shown; }
    void onConnectTimeout();

protected:
    void onExit() override;

private:
    int m_pending = 0;
    bool m_shown = false;
    engine::RefPtr<engine::Node> m_spinner;
};
