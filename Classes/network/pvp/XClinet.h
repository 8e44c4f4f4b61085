// STANDIN
#pragma once

class XClinet {
public:
    void Close() {}
};
