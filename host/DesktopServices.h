#pragma once

#include "host/ClipboardSharingKit.h"

/// What the desktop offers in place of a phone's host and sharing kit, for as long as this object lives: it answers the
/// network check, writes analytics events to the log, and shares through the clipboard. Make one before the launch.
class DesktopServices {
public:
    DesktopServices();
    ~DesktopServices();
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

private:
    ClipboardSharingKit m_sharingKit;
};
