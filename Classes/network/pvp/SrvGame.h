// STANDIN
#pragma once

#include <string>

#include "tool/Singleton.h"

class XClinet;

class SrvGame : public Singleton<SrvGame> {
public:
    static void setServerAddress(const std::string& /*ip*/, int /*port*/) {}
    XClinet* getClinetHand() const { return nullptr; }
};
