#pragma once

#include <string>

#include "engine/net/HttpClient.h"
#include "tool/Singleton.h"

namespace engine {
class Node;
}

/// The only road to the game server. It posts a serialised request to the server's address followed by the message
/// key, and hands the reply's body to Network with that key. A failed exchange is only logged; nothing is retried.
/// Destroying it abandons every exchange that has not been delivered yet.
class HttpHelper : public Singleton<HttpHelper> {
public:
    /// Replaces the build's game server, as "HOST:PORT", for the rest of the process.
    static void setServerAddress(const std::string& address);

    void sendData(const std::string& key, const char* data, unsigned size);
    /// Downloads a picture and shows it on `node`, at the node's size.
    void doHttpImg(const std::string& url, const std::string& tag, engine::Node* node);
    /// Downloads a picture into a file of the writable folder.
    void doHttpImgL(const std::string& url, const std::string& fileName);

private:
    static void onHttpRequestCompleted(const engine::HttpResponse& response);
    static void onHttpRequestImageCompleted(engine::Node* node, const engine::HttpResponse& response);
    static void onHttpRequestImageCompletedL(const std::string& fileName, const engine::HttpResponse& response);

    engine::HttpClient m_client;
};
