// STANDIN
#pragma once

#include "tool/Singleton.h"

class XClinet;

class SrvGame : public Singleton<SrvGame> {
public:
    XClinet* getClinetHand() const { return nullptr; }
};
