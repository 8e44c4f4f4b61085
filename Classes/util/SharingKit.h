#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

/// The platform's social-sharing service, as the game sees it. The host installs its own; without one every share
/// fails. Main thread only, callbacks included.
class SharingKit {
public:
    using Dictionary = std::map<std::string, std::string>;
    /// What a platform tells of its signed-in user.
    using UserInfo = std::map<std::string, std::variant<std::string, int, double>>;

    enum class Platform { kNone = 0, kWeChatFriend = 22, kWeChatTimeline = 23, kWeChatFavourites = 37 };
    enum class State { kSuccess = 1, kFailure = 2, kCancelled = 3 };

    /// Where the share menu opens, and which platforms it offers.
    struct Menu {
        std::vector<Platform> platforms;
        float x = 0;
        float y = 0;
        int arrowDirection = 0;
    };

    using ResultHandler = std::function<void(State, Platform, const Dictionary& info, const std::string& error)>;

    /// The installed kit; never null.
    static SharingKit& current();
    /// Borrows `kit` until the next call; null takes it away.
    static void install(SharingKit* kit);

    virtual ~SharingKit() = default;

    virtual void open(const std::string& appKey, bool remoteConfig) = 0;
    virtual void setPlatformConfig(Platform platform, const Dictionary& config) = 0;
    /// Lets the player share `content` ("title", "url", "content", "image" and so on); `onResult` runs once.
    virtual void showShareMenu(const Menu& menu, const Dictionary& content, ResultHandler onResult) = 0;
    /// The kit's own short message.
    virtual void toast(const std::string& text) = 0;
};
