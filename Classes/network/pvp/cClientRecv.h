#pragma once

#include <functional>

#include "network/pvp/ClinetLogic.h"
#include "network/pvp/cPack.h"

class LevelManage;

/// The dispatch worker of the PvP link: decodes received frames and passes on those that the game may see.
class cClientRecv : public ClinetLogic, public cPack {
public:
    /// Called on the worker's thread. Only a body of named records is passed on; any other arrives as null.
    using Handler = std::function<void(int command, std::shared_ptr<LevelManage> body)>;

    cClientRecv(SendLogic& queue, Handler handler);

    using ClinetLogic::Run;

    // Builders of frames that are not scrambled, with the plain or the named header. A name that is too long leaves
    // the header zero.
    static PacketBytes getBuffer(int command, int bodyType);
    static PacketBytes getBuffer(int command, int bodyType, const std::string& name);
    static PacketBytes getLevelBuffer(int command, int bodyType, const std::string& text);
    static PacketBytes getLevelBuffer(int command, int bodyType, const std::string& name, const std::string& text);

protected:
    /// Deals with one decoded frame. A whole frame that it returns is written back on the packet's socket; the game
    /// answers nothing from this thread.
    virtual PacketBytes Run(int command, std::shared_ptr<def> body);

private:
    void Logic(sMap& packet) override;

    Handler m_handler;
};
