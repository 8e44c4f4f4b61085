#pragma once

#include "view/home/common/NodeSingleton.h"
#include "view/home/common/ScreenLayer.h"

// STANDIN
class PersonalInfoLayer : public ScreenLayer, public NodeSingleton<PersonalInfoLayer> {
public:
    void onToucnEventHeadImg(const std::string& /*userName*/) {}
};
