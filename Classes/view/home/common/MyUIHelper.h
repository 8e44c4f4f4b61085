#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

struct BuddyListItem;
struct LotteryListItem;
namespace engine {
class Image;
class LoadingBar;
class Node;
class SkeletonNode;
class Widget;
}  // namespace engine

/// Which of the player's timestamps the power catch-up measures from.
enum class UpdatePowerType { kFromGameTimestamp = 0, kFromPowerTimestamp = 1 };
enum class CheckNetworkType { kToast = 0, kSilent = 1, kSilentNoAccount = 2 };
enum class ConsumeType { kCoin = 0, kDiamond = 1 };
enum class HeadType { kSmall = 0, kLarge = 1 };

/// The reduced-scale switch; its first value is a build setting.
extern bool g_androidReductionSwitch;

/// Operations that the screens share. It has no state.
class MyUIHelper {
public:
    using Buddies = std::vector<engine::RefPtr<BuddyListItem>>;

    /// As a position for loadParticle: the centre of the node.
    static constexpr engine::Vec2 kNodeCentre{1211, 1211};

    // Screens, dialogs and toasts

    /// Adds `layer` beside `node`, at the node's local z order plus `dz`.
    static void addLayer(engine::Node* node, engine::Node* layer, int dz);
    /// Destroys the singletons that live on the home scene.
    static void clearUIScene();
    /// Destroys those and the layers that outlast a scene, for the end of the application.
    static void clearAll();
    static void winTips(const std::string& text);
    static void winTipsByStringInfo(const std::string& key);
    static void TextTips(const std::string& text);
    static void TextTipsByStringInfo(const std::string& key);
    /// Offers the shop when a currency is short.
    static void consumeGuide(ConsumeType type);
    static void onConsumeGuideConfirmed(ConsumeType type);
    static void unlockRoleNotice(int roleId);
    /// Adds the role as shown but not owned, with a notice, unless the player has a record of it.
    static void checkRoleUnlock(int roleId);
    static void showGetItem(engine::Node* node, int type, int count);
    static void showGetItemFive(engine::Node* node, const std::vector<engine::RefPtr<LotteryListItem>>& rewards);

    // Time, chance, names and the network

    /// Grants the power that has come back since the timestamp.
    static void updatePower(UpdatePowerType type);
    static bool isNetwork(CheckNetworkType type);
    static bool isDayFirst();
    /// True once after the week's first login.
    static bool isWeekFirst();
    /// The days and hours left until that time.
    static std::string timeConvert(std::int64_t unixTime);
    /// The local date and time.
    static std::string timeConvert2(std::int64_t unixTime);
    /// From `a` to `b`, both included.
    static int randomNum(int a, int b);
    /// These two give nothing when the table of names cannot be read.
    static std::vector<std::string> loadNicknames();
    static std::string getRandomNickname();
    /// The display length of a name: 1 for an ASCII character, 2 for any other.
    static int myStringLenght(const std::string& text);
    /// Sets the battle controller up for the tutorial battle.
    static void setNewBattleData();
    static bool isReductionVer();

    // Buddies

    /// These two give 0 when the player has no buddy of that mark.
    static int getBuddyIdByMark(int mark);
    static int getBuddyLevelByMark(int mark);
    /// Orders by id, then level, ascending.
    static void buddySortingHtoL(Buddies& buddies);
    /// Sorts the player's buddies and rebuilds the three colour lists, each in descending order.
    static void collatingBuddyList();
    /// The number of different id and level pairs in a sorted list; 1 for an empty one.
    static int getDifBuddyCount(const Buddies& sorted);

    // Pictures, skeletons and particles

    /// Lights `stars` of the bar's five stars and centres the lit ones in the bar's parent.
    static void setLevelStar(int spare, int stars, engine::LoadingBar* bar);
    /// Fills a widget of the style "buddyHead".
    static void seekBuddyHeadImgById(int id, int level, engine::Image* head, HeadType type = HeadType::kSmall);
    /// Fills a widget of the style "buddyCard".
    static void seekBuddyImgById(int id, int level, engine::Widget* card, bool openBigCard, bool showSkill);
    static engine::SkeletonNode* addBuddySpine(engine::Node* image, int id, int localZ, bool spare = false);
    /// The icon of an item, an asset or a buddy.
    static std::string getImagePathById(int type);
    static void loadParticle(engine::Node* node, const std::string& plist, int localZ,
                             engine::Vec2 position = kNodeCentre);
    static void loadBuddyBgParticle(engine::Node* node);
};
