#pragma once

#include <stdexcept>
#include <string>

namespace server {

/// The `msgtype` of a reply.
namespace reply {
inline constexpr int kSuccess = 0;
inline constexpr int kRefused = 1;
inline constexpr int kCoinShort = 21;
inline constexpr int kDiamondShort = 22;
inline constexpr int kAlreadyPaid = 110;
/// Sends the client back to its login screen.
inline constexpr int kBadToken = -12;
/// A success whose text lists notices.
inline constexpr int kNotices = -100;
}  // namespace reply

/// Thrown by a rule that turns a request down. All that the request has changed is undone, and the player is shown
/// the text, which should fit on one line of the screen.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(const char* text, int type = reply::kRefused) : std::runtime_error(text), m_type(type) {}
    explicit Refusal(const std::string& text, int type = reply::kRefused) : std::runtime_error(text), m_type(type) {}

    int type() const { return m_type; }

private:
    int m_type;
};

inline void require(bool holds, const char* refusal) {
    if (!holds) throw Refusal(refusal);
}

/// The entry of `map` under a key that came with the request.
template <class Map>
auto& requireEntry(Map& map, const typename Map::key_type& key, const char* refusal) {
    const auto found = map.find(key);
    require(found != map.end(), refusal);
    return found->second;
}

}  // namespace server
