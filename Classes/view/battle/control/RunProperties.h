#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Property.h"
#include "engine/core/Ref.h"

namespace engine {
class Scene;
}

// The plain values of a run, grouped by concern. BattleControl is all of these groups and adds the rules.

/// What the battle entry chose for the run: the character, the kind of run, the steering and the shop props.
class SetupProperties {
public:
    // The character.
    PROPERTY(int, HeroID);  ///< a role id
    PROPERTY(int, HeroType);
    PROPERTY(int, HeroSettingHP);  ///< full HP
    PROPERTY(int, HeroLevel);
    PROPERTY(int, HeroSkillType);
    PROPERTY(int, HeroSkillTime);

    // The kind of run.
    PROPERTY(int, BattleMod);    ///< a battlemode
    PROPERTY(int, BattleLevel);  ///< the stage
    PROPERTY(int, LadderLevel);  ///< the chapter of the ladder book
    PROPERTY(int, BattleModle);
    PROPERTY(int, LevelMod);
    PROPERTY(bool, SxFllag);  ///< this is the reduced-scale build

    // The tutorial.
    PROPERTY(bool, GuideMod);        ///< the run is the tutorial battle
    PROPERTY(bool, GuideModPause);   ///< a tutorial picture holds the scene
    PROPERTY(bool, IsGuideRunning);  ///< nothing costs HP meanwhile

    // Steering.
    PROPERTY(bool, GravityControl);    ///< by tilt, not by finger
    PROPERTY(float, ControlSpeedPer);  ///< sensitivity
    PROPERTY(int, TouchControl1);      ///< not 0: the hero runs to the finger
    PROPERTY(bool, TouchControl2);     ///< the hero follows the finger's drag
    PROPERTY(float, HeroTouchControlSpeed);
    PROPERTY(float, GravityTouched);

    // Shop props, by id; below 1 is none.
    PROPERTY(int, SpropSprite);         ///< sprint at the start
    PROPERTY(int, SpropDieSprite, -1);  ///< sprint after death, 0 once used
    PROPERTY(int, SpropScoreAdd);
    PROPERTY(int, SpropGoldAdd);
    PROPERTY(int, SpropSheild);
    PROPERTY(int, SpropSpriteTime);     ///< frames
    PROPERTY(int, SpropDieSpriteTime);  ///< frames

    // Bonuses, as fractions on top of 1.
    PROPERTY(float, AddScore);
    PROPERTY(float, AddScoreFromS);
    PROPERTY(float, AddGold);
    PROPERTY(float, AddBullet);
    PROPERTY(float, AddProp);
    PROPERTY(float, AddStar);
    PROPERTY(float, AddMonster);
    PROPERTY(float, AddSpriteMonster);
    PROPERTY(float, AddCollectMonster);
};

/// The hero's tuning and condition, and the flags through which the rest of the run drives the jump machine.
class HeroProperties {
public:
    // Speeds, in pixels a second unless noted.
    PROPERTY(float, Gravity);
    PROPERTY(float, HeroJumpUpSpeed);  ///< of the next jump
    PROPERTY(float, HeroJumpDownSpeed);
    PROPERTY(float, HeroJumpSuspendSpeed);
    PROPERTY(float, HeroJumpStartSpeed);
    PROPERTY(float, HeroJumpAgain1Speed);
    PROPERTY(float, HeroJumpAgain2Speed);
    PROPERTY(float, HeroJumpGemSpeed);
    PROPERTY(float, HeroJumpFlySpeed);
    PROPERTY(float, HeroJumpSpeedRU);         ///< per axis, off a tilt spring
    PROPERTY(engine::Vec2, JumpBounceSpeed);  ///< what the last tilt spring gave
    PROPERTY(float, WeakBounceSpeed);
    PROPERTY(float, HeroTouchMoveSpeed);
    PROPERTY(int, LeaveSpeed);
    PROPERTY(int, HeroSpeed);
    PROPERTY(int, HeroAcceleratte);
    PROPERTY(float, HeroADD);

    // Condition.
    PROPERTY(bool, ControlEnble);    ///< the player may steer
    PROPERTY(bool, ReDirectEnbale);  ///< steering is reversed
    PROPERTY(bool, IsFlying);
    PROPERTY(bool, HeroHiding);
    PROPERTY(bool, PedalEnable);  ///< the next landing counts
    PROPERTY(int, PedalCombo);
    PROPERTY(bool, JumpBlock);
    PROPERTY(bool, JumpBlock1);  ///< no finger steering for one frame

    // Requests to the jump machine; the state that polls one clears it.
    PROPERTY(bool, JumpStartOk);
    PROPERTY(bool, JumpStateUpOk);
    PROPERTY(bool, JumpStatePauseOk);
    PROPERTY(bool, BounceOk);
    PROPERTY(bool, JumpLandStateEnter);
    PROPERTY(bool, JumpAgain1Ok);  ///< a double jump is allowed
    PROPERTY(bool, JumpAgain2Ok);
    PROPERTY(bool, JumpFlyStateOk);  ///< the flight may end
    PROPERTY(bool, JumpDeath1Ok);
    PROPERTY(bool, JumpPinballStateChange);
    PROPERTY(bool, JumpPinballStateExit);
    PROPERTY(bool, RewardExit);

    // Death and revival.
    PROPERTY(bool, DeadElec);
    PROPERTY(bool, DeadBurn);
    PROPERTY(bool, DeadSPMod);              ///< a hit ended the wall or missile mode
    PROPERTY(std::string, DeadPedalIndex);  ///< the ladder set where the hero died
    PROPERTY(int, ResourrectionTimes);      ///< revives in hand
    PROPERTY(bool, ResourrectionRunning);
    PROPERTY(int, ResourrectionBuy);  ///< revives bought in this run
    PROPERTY(bool, RoleRe);           ///< right to the blue card's revive outside endless runs
    PROPERTY(bool, CardRe);           ///< the same for the second hero's revive

    // Timed props: whether each is on, its frames left and its full length in seconds.
    PROPERTY(bool, PropMagnet);
    PROPERTY(int, PropMagnetTime);
    PROPERTY(float, PropMagnetSettingTime);
    PROPERTY(bool, PropShield);
    PROPERTY(bool, PropSuperShield);  ///< the shield does not wear off
    PROPERTY(int, PropShieldTime);
    PROPERTY(float, PropShieldSettingTime);
    PROPERTY(bool, PropDirectReverse);
    PROPERTY(int, PropReDirectTime);
    PROPERTY(float, PropReDirectSettingTime);
    PROPERTY(bool, PropCardForbid);
    PROPERTY(int, PropForbidTime);
    PROPERTY(float, PropForbidSettingTime);
};

/// Where the run stands: the game mode, the ladder set, the scenery and the boss.
class WorldProperties {
public:
    PROPERTY(int, GameMod);  ///< a gamemode
    PROPERTY(bool, Pause);
    PROPERTY(int, PlayTime);
    PROPERTY(std::string, PedalIndex);  ///< id of the current ladder set
    PROPERTY(int, ReloadMax);
    PROPERTY(int, CurrentScreens);

    // Wall mode.
    PROPERTY(int, NinjaSpeed);  ///< pixels scrolled a frame
    PROPERTY(int, NinjaJumpSpeed);
    PROPERTY(bool, IsNinjaMove);      ///< taps are ignored
    PROPERTY(bool, IsNinjaLeftSide);  ///< pulled to the left wall
    PROPERTY(bool, IsNinjaChangeSide);
    PROPERTY(bool, IsWallTouched);
    PROPERTY(bool, JumpUpNinjaOk);
    PROPERTY(bool, JumpAgainNinjaOk);

    // Missile mode.
    PROPERTY(int, BulletSpeed);
    PROPERTY(int, BulletModHeroPI);  ///< the hero's lane
    PROPERTY(bool, BulletTimeRunning);
    PROPERTY(bool, BulletCombo);  ///< a swipe may score

    // Boss.
    PROPERTY(int, BossID);
    PROPERTY(int, BossLevel);
    PROPERTY(int, BossPedalIndex);
    PROPERTY(int, BossHP);
    PROPERTY(engine::Vec2, BossPosition);
    PROPERTY(float, StoneSpeed);

    // Medicine along the way.
    PROPERTY(std::vector<int>, HpPedals);  ///< their number, then the distance to each
    PROPERTY(int, NextHPPedalIndex);
    PROPERTY(int, NextHPPedal);     ///< the distance being covered
    PROPERTY(int, CurrentHPPedal);  ///< how much of it is covered
    PROPERTY(int, HpCount);         ///< medicine taken

    // Scenery.
    PROPERTY(int, SceneBgMode);
    PROPERTY(std::string, BgSolidName);
    PROPERTY(std::string, BottomPicNames);
    PROPERTY(std::vector<std::string>, BgPicNames);
    PROPERTY(std::vector<std::string>, MidPicNames);
    PROPERTY(std::vector<std::string>, PrePicNames);
};

/// The buddy cards: per colour the battle id, the buddy's number (0 for none) and the uses left, then their working
/// state.
class CardProperties {
public:
    PROPERTY(int, RedCardID);
    PROPERTY(int, RedCardName);
    PROPERTY(int, RedCardTimes);
    PROPERTY(int, YellowCardID);
    PROPERTY(int, YellowCardName);
    PROPERTY(int, YellowCardTimes);
    PROPERTY(int, BlueCardID);
    PROPERTY(int, BlueCardName);
    PROPERTY(int, BlueCardTimes);
    PROPERTY(bool, CardEnable);

    // The helping friend's card, which acts as a yellow or a blue one.
    PROPERTY(int, GreenCardID);
    PROPERTY(int, GreenCardName);
    PROPERTY(int, GreenCardTimes);
    PROPERTY(int, GreenCardTemp);  ///< the player's own id while the friend's is borrowed
    PROPERTY(bool, FriendAttack);  ///< the attack being started is the friend's

    // Effects that other parts obey.
    PROPERTY(int, FireCount);        ///< fire balls left
    PROPERTY(bool, FireBallAttack);  ///< one was asked for
    PROPERTY(bool, FireBallIsRunning);
    PROPERTY(bool, BigMagnetAttack);
    PROPERTY(bool, SliverToGold);
    PROPERTY(bool, StarToHP);
    PROPERTY(int, GoldBombCount);
    PROPERTY(std::int64_t, GoldBombTime);  ///< when the last one fell
    PROPERTY(std::int64_t, YellowCardTime);

    // Frames left of the card states.
    PROPERTY(int, RedCardCounter);
    PROPERTY(int, YellowCardCounter);
    PROPERTY(int, BlueCardCounter);
    PROPERTY(int, GreenCardCounter);
    PROPERTY(int, SpriteCounter);
    PROPERTY(int, SprintCount);
    PROPERTY(int, YellowSpriteMagnetCounter);
    PROPERTY(int, FalldownCounter);
    PROPERTY(int, BlueGoldCounter);
    PROPERTY(int, BlueShielUpCounter);
    PROPERTY(int, BlueResourrectCounter);
    PROPERTY(int, Blue09Counter);
    PROPERTY(int, Blue27Counter);
    PROPERTY(int, Blue33Counter);
};

/// What the run has earned, the stage's goals, and the results that the home screens report.
class ScoreProperties {
public:
    PROPERTY(int, Score);
    PROPERTY(int, CoinSliver);  ///< the run's gold
    PROPERTY(int, CoinCopper);
    PROPERTY(int, CoinGold);
    PROPERTY(int, CoinBlock);
    PROPERTY(int, CoinDiamond);

    // The bonus meter, which starts the reward flight when it is full.
    PROPERTY(int, CurrentPricePer);  ///< percent
    PROPERTY(float, TempPricePer);
    PROPERTY(int, PricePercent);
    PROPERTY(float, TempScorePer);

    // The next friend to surpass, and the last one surpassed.
    PROPERTY(int, FriendPassScore);  ///< 0: take the next from the list
    PROPERTY(std::string, FriendPassName);
    PROPERTY(std::string, FriendPassedName);

    // The stage: each count with its goal.
    PROPERTY(int, BattleType);  ///< a stagegoal
    PROPERTY(bool, LevelWin);
    PROPERTY(int, LevelStar);
    PROPERTY(float, LevelHeight);
    PROPERTY(int, LimitTimeCounter);  ///< frames played
    PROPERTY(int, LimitTime);         ///< frames allowed
    PROPERTY(int, LimitMonsters);
    PROPERTY(int, LimitMonstersTotal);
    PROPERTY(int, LimitPerfect);
    PROPERTY(int, LimitPerfectTotal);
    PROPERTY(int, LimitRewardStar);
    PROPERTY(int, LimitRewardStarTotal);
    PROPERTY(int, LimitCoin);
    PROPERTY(int, LimitCoinTotal);
    PROPERTY(int, LimitScore);
    PROPERTY(int, LimitScoreTotal);
    PROPERTY(float, LimitHeight);
    PROPERTY(int, LimitHeightTotal);

    // Results.
    PROPERTY(int, ResultHeight);
    PROPERTY(int, ResultHeightTotal);
    PROPERTY(int, ResultGold);
    PROPERTY(int, ResultGoldAddition);
    PROPERTY(int, ResultAddition);
    PROPERTY(int, ResultBossNumber);
    PROPERTY(int, ResultHeroHP);  ///< left when the stage was won
    PROPERTY(std::string, ResultPreScore);

    // Total and height at the four checkpoints of the endless climb.
    PROPERTY(int, ResultLevelScore1);
    PROPERTY(int, ResultLevelScore2);
    PROPERTY(int, ResultLevelScore3);
    PROPERTY(int, ResultLevelScore4);
    PROPERTY(int, ResultLevelHeight1);
    PROPERTY(int, ResultLevelHeight2);
    PROPERTY(int, ResultLevelHeight3);
    PROPERTY(int, ResultLevelHeight4);

    // How often things happened.
    PROPERTY(int, ResultAttackTimes);
    PROPERTY(int, ResultRewardTimes);
    PROPERTY(int, ResultPassTimes);
    PROPERTY(int, ResultSpriteTimes);
    PROPERTY(int, ResultSpringTimes);
    PROPERTY(int, ResultBossTimes);
    PROPERTY(int, ResultJumpAgainTimes);
    PROPERTY(int, ResultGemTimes);
    PROPERTY(int, ResultResourrectionTimes);
    PROPERTY(int, ResultRedCardTimes);
};

/// The PvP match: its progress, the opponent, the result and the closures that wait for the server.
class PvpProperties {
public:
    using PlainAck = std::function<bool()>;
    using PayAck = std::function<bool(int confirmed)>;
    using FindAck = std::function<bool(const std::string& name, int icon, int level)>;
    using EndAck = std::function<bool(float height, float score, float meter, float win)>;

    PROPERTY(bool, IsPvpRunning);
    PROPERTY(bool, IsResult);     ///< the race has been started
    PROPERTY(bool, PvpAwaitsGo);  ///< an opponent is named, and the start signal has not come
    PROPERTY(bool, PvpSettled);   ///< the race's score has been totalled
    PROPERTY(int, EndType);       ///< a pvpend
    PROPERTY(int, PvpTime);
    PROPERTY(int, PvpCount);
    PROPERTY(float, PvpPlayerPos);
    PROPERTY(int, PvpDebug);             ///< not 0: use the development server
    PROPERTY(float, SocketDelay, 0.5f);  ///< seconds before a reply takes effect
    PROPERTY(engine::WeakPtr<engine::Scene>, BattleScene);

    PROPERTY(std::string, EnemyName);
    PROPERTY(int, EnemyIcon);
    PROPERTY(int, EnemyLevel);
    PROPERTY(int, EnemyH);
    PROPERTY(int, EnemyScore);

    PROPERTY(float, PvpWin);
    PROPERTY(float, PvpHeight);
    PROPERTY(float, PvpScore);
    PROPERTY(float, PvpMeter);

    PROPERTY(PlainAck, StartAck);
    PROPERTY(PayAck, PayAck);
    PROPERTY(FindAck, FindAck);
    PROPERTY(PlainAck, FightAck);
    PROPERTY(EndAck, EndAck);
};
