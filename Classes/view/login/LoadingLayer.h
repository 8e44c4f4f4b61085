#pragma once

#include <string>

#include "view/home/common/NodeSingleton.h"
#include "view/home/common/ScreenLayer.h"

/// A loading overlay: a random monster above a random tip. A scene adds it to itself and shows or hides it; none does
/// at present.
class LoadingLayer : public ScreenLayer, public NodeSingleton<LoadingLayer> {
public:
    bool init();

    void loadScene(engine::Node* scene);
    void show();
    void hide() { setVisible(false); }
    void setLoadingSpine(const std::string& name);
    void setLoadingTips();

protected:
    void onEnter() override;
};
