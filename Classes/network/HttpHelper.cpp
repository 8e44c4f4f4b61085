/*
 * Sends requests through one HttpClient and handles the replies in static callbacks. A game
 * message carries its key as the tag, which comes back with the response and tells
 * Network::parseAckData which handler the body is for. A picture bypasses Network and ends as a
 * sprite on a node or as a file.
 */
#include "network/HttpHelper.h"

#include "BuildSettings.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/scene/Sprite.h"
#include "network/Network.h"

namespace {

constexpr int kDownloadedPictureZ = 1;

// Kept outside the instance, so an address set once outlives the helper, which
// Network::destroyInstance takes down with the hub.
std::string serverAddress = settings::kServerAddress;

void logCompleted(const engine::HttpResponse& response) {
    if (!response.tag.empty()) engine::log("%s completed", response.tag.c_str());
}

}  // namespace

void HttpHelper::setServerAddress(const std::string& address) {
    serverAddress = address;
}

void HttpHelper::sendData(const std::string& key, const char* data, unsigned size) {
    const std::string url = serverAddress + "/" + key;
    engine::log("[HttpHelper] requestUrl->%s", url.c_str());
    engine::log("[HttpHelper] -> msg-%s", key.c_str());
    // The size is passed along because a serialised message may hold zero bytes, at which a plain
    // C string would end.
    m_client.send({.url = url, .method = engine::HttpMethod::kPost, .body = std::string(data, size), .tag = key},
                  onHttpRequestCompleted);
}

void HttpHelper::onHttpRequestCompleted(const engine::HttpResponse& response) {
    if (response.succeeded) return Network::getInstance()->parseAckData(response.tag, response.body);
    engine::log("[HttpHelper] response failed");
    engine::log("[HttpHelper] error buffer: %s", response.error.c_str());
}

void HttpHelper::doHttpImg(const std::string& url, const std::string& tag, engine::Node* node) {
    // The callback holds a RefPtr, so the node is still there when the picture arrives, even if
    // its screen has let go of it.
    m_client.send({.url = url, .method = engine::HttpMethod::kPost, .tag = tag},
                  std::bind_front(onHttpRequestImageCompleted, engine::RefPtr(node)));
}

void HttpHelper::onHttpRequestImageCompleted(engine::Node* node, const engine::HttpResponse& response) {
    logCompleted(response);
    if (!response.succeeded) return engine::log("error buffer: %s", response.error.c_str());
    const auto texture = engine::Texture::decode(response.body);
    if (!texture) return engine::log("[HttpHelper] the download is not a picture");
    engine::log("[HttpHelper] texture made");

    auto* sprite = node->add(engine::make<engine::Sprite>(engine::Picture::of(texture)), kDownloadedPictureZ);
    const engine::Size wanted = node->getContentSize();
    // The axes are scaled apart, so the picture takes the node's size but may be stretched: 200 by
    // 100 on a node of 100 by 100 gives 0.5 and 1.
    sprite->setScale(wanted.width / texture->size().width, wanted.height / texture->size().height);
    sprite->setPosition(node->getPosition());
}

void HttpHelper::doHttpImgL(const std::string& url, const std::string& fileName) {
    m_client.send({.url = url}, std::bind_front(onHttpRequestImageCompletedL, fileName));
}

void HttpHelper::onHttpRequestImageCompletedL(const std::string& fileName, const engine::HttpResponse& response) {
    logCompleted(response);
    engine::log("response code: %ld", response.status);
    // A failed exchange leaves an earlier file of this name as it is.
    if (!response.succeeded) {
        engine::log("response failed");
        engine::log("error buffer: %s", response.error.c_str());
    } else if (!engine::Files::replace(engine::Files::writableFolder() + fileName, response.body)) {
        engine::log("[HttpHelper] cannot write %s", fileName.c_str());
    }
}
