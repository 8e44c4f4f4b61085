#pragma once

#include "engine/scene/Layer.h"

/// The smallest layer with a frame step, to start a new one from. The game does not show it.
class HelloWorld : public engine::Layer {
public:
    static constexpr int kFramesPerSlowStep = 300;

    static engine::RefPtr<HelloWorld> create() { return engine::make<HelloWorld>(); }

    bool init() {
        schedule("frame", 0, [this](float) {
            if (++m_frames % kFramesPerSlowStep == 0) slowStep();
        });
        return true;
    }

protected:
    virtual void slowStep() {}

private:
    int m_frames = 0;
};
