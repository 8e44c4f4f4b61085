/*
 * Loads the layout and lets its back button close it.
 */
#include "view/home/shell/InfoLayer.h"

bool InfoLayer::init() {
    if (!loadLayout("InfoLayer.json")) return false;
    closeOnTap("m_backBtn");
    return true;
}
