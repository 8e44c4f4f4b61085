#include "util/Function.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/platform/Files.h"
#include "network/Network.h"
#include "tool/Strings.h"
#include "util/ActiveInfo.h"
#include "util/AttributeInfo.h"
#include "util/BattleBuddyInfo.h"
#include "util/BattleItemInfo.h"
#include "util/BuddyInfo.h"
#include "util/ItemInfo.h"
#include "util/LoadingTipsInfo.h"
#include "util/LotteryInfo.h"
#include "util/PVPInfo.h"
#include "util/RoleInfo.h"
#include "util/RoleLevelInfo.h"
#include "util/ShopInfo.h"
#include "util/StageInfo.h"
#include "util/StringInfo.h"
#include "util/SummonBuddyInfo.h"
#include "util/TaskInfo.h"
#include "util/TipsInfo.h"
#include "view/home/common/NetworkConnectLayer.h"
#include "view/home/common/ShareToIntenet.h"
#include "view/home/common/TextFloatLabelLayer.h"

namespace {

constexpr int kMicrosecondsPerMillisecond = 1'000;
constexpr int kMicrosecondsPerSecond = 1'000'000;

template <typename... Singletons>
void destroyInOrder() {
    (Singletons::destroyInstance(), ...);
}

bool isUserNameCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' || c == '@' ||
           c == '_';
}

}  // namespace

void Function::sceneEnd() {
    destroyInOrder<ActiveInfo, AttributeInfo, BattleBuddyInfo, BattleItemInfo, BuddyInfo, ItemInfo, LoadingTipsInfo,
                   LotteryInfo, RoleInfo, RoleLevelInfo, ShopInfo, StageInfo, StringInfo, SummonBuddyInfo, TaskInfo,
                   TipsInfo, PVPInfo>();
    destroyInOrder<Network, TextFloatLabelLayer, NetworkConnectLayer, ShareToIntenet, Function>();
}

std::int64_t Function::getCurrTime() {
    return engine::Clock::seconds();
}

int Function::getTimeSec() {
    return static_cast<int>(engine::Clock::microseconds() / kMicrosecondsPerMillisecond);
}

int Function::getTimeuSec() {
    return static_cast<int>(engine::Clock::microseconds() % kMicrosecondsPerSecond);
}

int Function::draw(int range) {
    const std::int64_t value = std::abs(engine::Random::next() + engine::Clock::seconds());
    return range > 0 ? static_cast<int>(value % range) : 0;
}

bool Function::isFileExist(const std::string& path) {
    return engine::Files::exists(path);
}

bool Function::checkStr(const std::string& text) {
    return std::ranges::all_of(text, isUserNameCharacter);
}

std::vector<std::string> Function::split(const std::string& text, const std::string& delimiter) {
    return tool::split(text, delimiter);
}

std::vector<int> Function::splitIntoInt(const std::string& text, const std::string& delimiter) {
    std::vector<int> numbers;
    for (const std::string& piece : split(text, delimiter)) numbers.push_back(tool::toInt(piece));
    return numbers;
}
