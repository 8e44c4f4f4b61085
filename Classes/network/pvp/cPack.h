#pragma once

#include <memory>
#include <span>
#include <string>

#include "tool/QelToolsEncrypt.h"
#include "tool/def.h"

/// Writes the headers of PvP frames and reads received frames. The named header is a variant that the protocol does
/// not use: it has a name field between the length and the command.
class cPack : public QelToolsEncrypt {
public:
    static constexpr int kNameFieldSize = 128;
    static constexpr int kNamedHeaderSize = 140;

    /// Bodies are read in that text form.
    explicit cPack(BUFFERTYPE form) : m_form(form) {}

    static bool autoPack(unsigned char* target, int command, int bodyType, int totalLength);
    /// False also for a name that does not fit its field.
    static bool autoPack(const std::string& name, unsigned char* target, int command, int bodyType, int totalLength);

    /// Reads a frame without its length field. The body is null when it does not parse, or when its type names none
    /// of the record store's classes. `descramble` first unscrambles it in place, with this object's own key pair.
    std::unique_ptr<def> autoUnPack(std::span<unsigned char> frame, int& command, int& bodyType, bool descramble) const;

protected:
    BUFFERTYPE m_form;
};
