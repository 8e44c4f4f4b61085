#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tool/Singleton.h"
#include "util/JsonConfigUtil.h"
#include "view/battle/control/BattleIds.h"
#include "view/battle/control/RunProperties.h"

class LevelManage;
class Levels;
struct FriendListItem;
struct HeroNtf;
namespace engine {
class Node;
}

/// The battle controller: every value of the current run, and the run's rules.
///
/// It lives from its first use to the end of the program. The battle entry writes what the player chose, the battle
/// scene calls reset(), and whatever reset() leaves alone keeps its value from run to run. Main thread only. The
/// rules expect a BattleScene to be the running scene, unless they say otherwise.
class BattleControl : public Singleton<BattleControl>,
                      public SetupProperties,
                      public HeroProperties,
                      public WorldProperties,
                      public CardProperties,
                      public ScoreProperties,
                      public PvpProperties {
public:
    /// A card's values by name, such as "time" and "percent".
    using CardValues = std::map<std::string, float>;
    /// The values of each colour's card.
    using CardVar = std::map<std::string, CardValues>;
    using FriendList = std::vector<engine::RefPtr<FriendListItem>>;
    using NodeList = std::vector<engine::RefPtr<engine::Node>>;

    /// BossHP once the boss is dead, so that late hits cannot kill it again.
    static constexpr int kDeadBossHP = 276447231;

    /// Takes BattleData with it.
    static void destroyInstance();

    // Life cycle and stored values: BattleControl.cpp

    /// Sets the defaults of a new run.
    void reset();
    void test();

    // These five are worth cheating on, so they live in the record store. It keeps whole numbers only.
    int getResultScore() const;
    void setResultScore(int score);
    /// The score of earlier segments after bonuses; after gameOver(), of the whole run.
    int getResultTotal() const;
    void setResultTotal(int total);
    int getHeroHP() const;
    void setHeroHP(int hp);
    /// The height climbed, in pixels.
    float getCurrentHeight() const;
    void setCurrentHeight(float pixels);
    /// The height climbed, in metres.
    float getCurrentH() const;
    void setCurrentH(float metres);

    CardVar getCardVar() const { return m_cardVar; }
    void setCardVar(const CardVar& values) { m_cardVar = values; }
    void insertCardVar(const std::string& colour, float id, float level, float time, float percent);
    /// One value of one card; 0 when the colour or the value is missing.
    float getCardValue(const std::string& colour, const std::string& name) const;
    /// The red card's "damage", cut to a whole number.
    int getRedCardDamage() const;
    /// Empty for an unknown key.
    CardValues getCardInfo(int key) const;

    /// The friends still ahead; the last one is the next to surpass.
    FriendList& getFriendPassList() { return m_friendPassList; }
    /// The wall blocks that the ladder layer has built, for the hero layer to bump into.
    NodeList& getWallNodes() { return m_wallNodes; }
    /// The seconds until a boss's frenzy.
    int getBossCrazy() const;
    /// What killing a monster adds to the bonus meter; 0 for a tag without a value.
    int getMonsterStar(int monsterTag) const;

    // Start, heartbeat and distance: BattleControlRun.cpp

    /// Starts the run after the first tap: shop props, revives, medicine and the stage's limits.
    void startGame();
    void startShopProp(int id);
    /// The controller's frame step: drains HP and counts the stage's time.
    void heartbeat(float dt);
    void ntf(HeroNtf& notice);
    /// Turns one scroll step into score, height and bonus meter.
    void updateVarWithDistance(const HeroNtf& notice);
    /// The goals of all stages, by stage number.
    static JsonDocument loadStageGoals();
    /// Begins the distance to the next medicine.
    void nextHP();
    void friendPassed(int score);
    void comboPedal(bool combo);
    void reload();
    void stopTime(bool stop);
    /// The missile rows of the current ladder set, each a mask of lanes.
    std::vector<int> getMissilePositions();
    /// The x of a lane from 0 to 4.
    float getMissilePosition(int lane) const;
    engine::Vec2 getHeroPosition() const;
    /// The tag of what a killed monster leaves behind, or 0.
    int monsterDeath(int monsterTag) const;
    void attack(int) {}
    void missileAttack(float) {}
    void comboScore() {}
    void stopReward() {}

    // Damage, revival and the end of a run: BattleControlDamage.cpp

    /// Hits the hero with a monster's or missile's tag, or with one of the `attacker` values.
    void beAtteck(int id);
    /// Revives the dead hero, offers a revive or ends the run.
    void resourrection();
    /// Works out the results and leaves the battle. It acts once a run, and needs no running scene.
    void gameOver();
    void win() { gameOver(); }
    /// Records the total and the height at checkpoint 1 to 4.
    void setLevelScoreWithTag(int segment);
    /// What the score is multiplied by, for the character and the bonuses.
    double getScoreMultiplier() const;
    float pvpRecordScore() const;

    // Modes, cards and the boss: BattleControlModes.cpp

    void changeGameMode(int mode);
    /// Shows the cut-in of the reward flight.
    void reward();
    /// With true shows the card's cut-in and asks its machine to start the attack; with false withdraws the request.
    void setRedCardAttack(bool on);
    void setYellowCardAttack(bool on);
    void setBlueCardAttack(bool on);
    bool getRedCardAttack() const { return m_redCardAttack; }
    bool getYellowCardAttack() const { return m_yellowCardAttack; }
    bool getBlueCardAttack() const { return m_blueCardAttack; }
    /// Fires the helping friend's card, which stands in for the player's yellow or blue one for a second.
    void friendCardAttack();
    /// Damages the boss, during a boss fight.
    void beAttackFromHero(int damage);
    void bossModeAttackWithAnimation();
    void setHeroInvicibleState(bool on);
    bool getHeroInvicibleState() const { return m_heroInvincible; }

    // The PvP match: BattleControlPvp.cpp. Each sender says whether its message was handed to the link.

    bool startPvpConnect(PlainAck startAck);
    bool sendPaySucesse(int type, int count, PayAck payAck);
    bool findPlayer(FindAck findAck);
    bool startFighting(PlainAck fightAck, EndAck endAck);
    bool sendFightPackage(float height, float score, float meter);
    bool pvpDie();
    bool sendResult(int endType, float height, float score, float meter);
    void pvpProtocolAck(int command, LevelManage* body);
    /// The link tells of its end here, whichever scene is running.
    void pvpLinkLost();
    /// Settles the race and leaves it; once for each startFighting().
    void pvpGameOver();
    engine::RefPtr<engine::Scene> getPvpScene();
    /// Ends the match, and closes the link half a second later.
    bool stopPvp();

private:
    friend class Singleton<BattleControl>;

    /// The player's own card while the friend's stands in for it.
    struct OwnCard {
        bool yellow;
        CardValues values;
    };

    BattleControl();
    ~BattleControl();

    void resetHero();
    void resetTuning();
    void resetProps();
    void resetWorld();
    void resetCards();
    void resetResults();

    void loadHpPedals();
    void loadStageLimits();
    void drainHP();
    void fillBonusMeter(int increment);

    // The three ways to be hurt; each says whether the hero died of it.
    bool takeFall();
    bool takeHit(int id);
    bool takeDrain();
    void absorbHitWithShield();
    void protectHeroFor(float seconds);
    /// Sets the HP, except in the tutorial.
    void lowerHP(int hp);
    float heightPenalty() const;
    void startDeath(int id);

    bool useReviveRight();
    void useRevive();
    void handleLastDeath();
    void loseRun();
    double heroBonus() const;
    void settleResults();
    int rateStage() const;
    void leaveBattle();
    static void showTutorialEnd(engine::Node* scene);

    void switchSupportCard(bool& attackFlag, bool on, int id, int buddy, const char* animation);
    void borrowFriendCard(bool yellow);
    void returnFriendCard();

    Levels* m_store = nullptr;  // belongs to DBConfig
    JsonDocument m_jumpTable;
    JsonDocument m_monsterStars;

    CardVar m_cardVar;
    std::map<int, CardValues> m_cardInfo;
    std::optional<OwnCard> m_ownCard;
    int m_pendingBorrowings = 0;
    bool m_redCardAttack = false;
    bool m_yellowCardAttack = false;
    bool m_blueCardAttack = false;

    bool m_heroInvincible = false;
    bool m_runOver = false;
    bool m_pvpDeathReported = false;
    int m_frameCount = 0;
    int m_drainTick = 0;
    int m_drainCount = 0;

    std::vector<float> m_missileLanes;
    std::vector<int> m_missilePositions;
    FriendList m_friendPassList;
    NodeList m_wallNodes;
};

/// The controller, for short.
inline BattleControl& battle() {
    return *BattleControl::getInstance();
}
