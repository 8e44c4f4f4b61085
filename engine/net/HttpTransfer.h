#pragma once

#include <atomic>

#include "engine/net/HttpClient.h"

namespace engine {

/// The blocking half of HttpClient: one thread performs exchanges through it, and any other may abort them.
class HttpTransfer {
public:
    HttpTransfer();
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    HttpResponse perform(const HttpRequest& request);
    /// Makes the running exchange, and every later one, fail at once.
    void abort();

private:
    /// Drives the added transfer to its end and returns libcurl's result.
    int waitForResult();

    void* m_multi = nullptr;
    std::atomic<bool> m_aborted = false;
};

}  // namespace engine
