#pragma once

/// A notification between the parts of a run. The sender fills the fields that it needs and hands the record to
/// BattleScene::notify(); it is delivered inside that call.
struct HeroNtf {
    /// Decides who receives the notification.
    enum Type : int {
        kWorld = 1,    ///< scrolling, prop times, bonus meter: to the HUD, the ladders and the scenery
        kMissile = 2,  ///< code: a card id, or the missile mode
        kBossEvent = 3,
        kLadder = 4,   ///< code: a LadderCode, or the kill-all card
        kHud = 5,      ///< code: +id starts a card's effect, -id ends it
        kScenery = 6,  ///< the game mode changed
        kBoss = 7,     ///< code: a BossCode
    };
    enum LadderCode : int { kBossSkill = -1, kFriendPassed = 1 };
    enum BossCode : int { kBossHit = -1, kBossStart = 1, kBossDied = 2 };
    /// What `levelType` means to the HUD.
    enum HudSelector : int { kEmptyBar = 2, kRedrawMeter = 3 };
    /// A prop time that says the prop has just ended; 0 says nothing about it.
    static constexpr int kEnded = -1;

    int type = 0;
    int amount = 0;  ///< for a boss hit, how often the hit animation repeats
    int code = 0;

    // Frames left of each timed prop.
    int forbidTime = 0;
    int reverseTime = 0;
    int shieldTime = 0;
    int magnetTime = 0;

    int meterIncrement = 0;  ///< percent added to the bonus meter
    float scroll = 0;        ///< pixels that the world moves down
    int magnetState = 0;
    float heroX = 0;
    float heroY = 0;
    int levelType = 0;  ///< for the ladder layer; a HudSelector for the HUD
};
