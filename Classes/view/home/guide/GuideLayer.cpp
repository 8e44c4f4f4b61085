/*
 * Builds the pictures of the battle tutorial and carries out what their buttons ask. A filling
 * function loads a layout and wires its widget, whose press or release leads to handleTouchEvent()
 * or handleTouchEventImg(). Those close the overlay first and then branch on the widget's tag, so
 * the tag decides the outcome: start the run, resume it, show a further picture or replace the
 * scene. The skill picture is the exception, as a battle event takes it away instead of a button.
 */
#include "view/home/guide/GuideLayer.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonNode.h"
#include "view/EffectNames.h"
#include "view/battle/BattleScene.h"
#include "view/battle/control/BattleControl.h"
#include "view/battle/control/BattleEvents.h"
#include "view/battle/hero/HeroLayer.h"
#include "view/battle/world/LadderLayer.h"
#include "view/home/common/MySpineHelper.h"
#include "view/home/shell/HomeScene.h"

using namespace engine;

namespace {

// Global z orders.
constexpr float kPictureZ = 200;
// Has to stay above kPictureZ, or the picture would cover its own button.
constexpr float kButtonZ = 201;

constexpr Vec2 kCheerOffset{0, 120};

struct StartPicture {
    const char* layout;
    const char* button = "m_ButtonBgBtn";
};
/// By StartType.
constexpr StartPicture kStartPictures[] = {
    {"X_guide2Layer", "m_ensureBtn_0"}, {"X_guideTrampleLayer"}, {"X_guideMagnetLayer"}, {"X_guideEnergyRedLayer"}};

constexpr const char* kSecondHpLayout = "C_guideHp2Layer";
constexpr std::pair<std::string_view, int> kHpPictures[] = {{"C_guideHpLayer", GuideLayer::kFirstHpPicture},
                                                            {kSecondHpLayout, GuideLayer::kSecondHpPicture},
                                                            {"C_guideHp3Layer", GuideLayer::kThirdHpPicture}};

void showHero(bool shown) {
    if (BattleScene* scene = BattleScene::running()) scene->getHeroLayer()->setVisible(shown);
}

// Outside a battle it returns at once and leaves the pause flag as it is. For the pictures of
// StartGame() and GuideOrder() it runs twice, on the press and again on the release.
void resumeBattle() {
    BattleScene* scene = BattleScene::running();
    if (!scene) return;
    scene->getLadderLayer()->setLocalZ(battlez::kLadders);
    scene->resume();
    battle().setGuideModPause(false);
}

void goHome() {
    director().replaceScene(HomeScene::create(HomeType::kPlain));
    battle().setIsGuideRunning(false);
}

void playAgain() {
    // First, since the new scene reads it while it is built.
    battle().setGuideMod(true);
    director().replaceScene(BattleScene::create());
}

}  // namespace

RefPtr<Node> GuideLayer::getGuideSpine() {
    return SkeletonNode::looping("click", effects::kWait);
}

bool GuideLayer::loadPicture(const std::string& name) {
    setName(name);
    if (!loadLayout(name + ".json")) return false;
    layout()->setGlobalZ(kPictureZ);
    return true;
}

void GuideLayer::StartGame(int type) {
    // Types count from 1 and the table from 0, so kMagnet, which is 3, takes entry 2. A type out
    // of range leaves the overlay empty.
    if (type < kSteering || type > kRedCard) return;
    const StartPicture& picture = kStartPictures[type - kSteering];
    if (!loadPicture(picture.layout)) return;
    Widget* button = wireButton(picture.button);
    button->setTag(kStartRun);
    // The battle wakes as soon as the button is pressed; the release then closes the overlay and
    // starts the run.
    button->setOnPress(resumeBattle);
    if (type == kSteering) MySpineHelper::addCentred(find("m_modeBgImg_0"), "shakingphone", effects::kWait, true);
}

void GuideLayer::StartGame_hua() {
    if (!loadLayout("C_guideGameLayer.json")) return;
    Widget* arrow = find("touchArrowImg");
    arrow->setTag(kStartRun);
    // Acts on the press and passes the tag itself, so nothing here waits for a release.
    arrow->setOnPress([this] { handleTouchEvent(kStartRun); });
    add(getGuideSpine())->setPosition(arrow->getPosition());
}

void GuideLayer::GuideOrder(const std::string& name) {
    // The button gets no tag here, so its release takes the default branch of handleTouchEvent(),
    // which shows the hero.
    if (loadPicture(name)) wireButton("m_ButtonBgBtn")->setOnPress(resumeBattle);
}

void GuideLayer::GuideOrderImg(const std::string& name) {
    if (!loadPicture(name)) return;
    Widget* shadow = find("shadowImg");
    // The name picks the tag and the tag picks the outcome: "C_guideHpLayer" gets 100, which leads
    // to the second picture, while 102 and 103 resume the battle. A name missing from the table
    // keeps the layout's own tag.
    for (const auto& [layoutName, pictureTag] : kHpPictures) {
        if (name == layoutName) shadow->setTag(pictureTag);
    }
    shadow->setGlobalZ(kButtonZ);
    shadow->setOnPress([this, shadow] { handleTouchEventImg(shadow->getTag()); });
}

void GuideLayer::setGuideLayer(const std::string& name) {
    if (name == kSkillPicture) {
        // Stops listening first, so one use of the skill closes the overlay once. It resumes the
        // scene directly instead of through resumeBattle(), because this function touches neither
        // the ladder layer nor the pause flag.
        const auto goOn = [this] {
            stopListening(battleevent::kGuideSkillUsed);
            close();
            runningScene()->resume();
        };
        listen(battleevent::kGuideSkillUsed, goOn, Hearing::kAlways);
        log("Game Skill Layer");
    }
    runningScene()->pause();
    setName(name);
    loadLayout(name + ".json");
}

void GuideLayer::EndGame() {
    if (!loadPicture("Z_guide3Layer")) return;
    wireButton("m_cancleBtn")->setTag(kGoHome);
    wireButton("m_ensureBtn")->setTag(kPlayAgain);
    // Neither button has to show the hero again, since both replace the whole scene.
    showHero(false);
    Node* cheer = add(SkeletonNode::looping("clear", effects::kWait));
    cheer->setPosition(find("m_frameBgImg")->getPosition() + kCheerOffset);
    cheer->setGlobalZ(kPictureZ);
}

// The tag is read at the release and not at the wiring, so callers may set it after this call, as
// StartGame() and EndGame() do.
Widget* GuideLayer::wireButton(const char* name) {
    Widget* button = find(name);
    button->setGlobalZ(kButtonZ);
    button->setOnTap([this](Widget* sender) { handleTouchEvent(sender->getTag()); });
    return button;
}

// What follows close() works on the running scene and battle(), not on this overlay. The two
// branches that replace the scene return early, so only the others reach resumeBattle().
void GuideLayer::handleTouchEvent(int buttonTag) {
    close();
    switch (buttonTag) {
        case kGoHome: return goHome();
        case kPlayAgain: return playAgain();
        case kStartRun: battle().startGame(); break;
        default: showHero(true); break;
    }
    resumeBattle();
}

void GuideLayer::handleTouchEventImg(int pictureTag) {
    close();
    if (pictureTag != kFirstHpPicture) {
        showHero(true);
        return resumeBattle();
    }
    // The first picture hands over to the second without resumeBattle(), so the pause flag and the
    // raised ladder layer stay in force until the second is pressed.
    const RefPtr<GuideLayer> next = create();
    next->GuideOrderImg(kSecondHpLayout);
    runningScene()->addChild(next, battlez::kTutorial);
    runningScene()->pause();
}

bool GuideLayer::onTouchBegan(const Touch& touch) {
    log("Point------------------- [%f, %f]", touch.location.x, touch.location.y);
    return true;
}
