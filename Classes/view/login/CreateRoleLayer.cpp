/*
 * Suggests a random nickname, checks what the player enters and has the server create the role,
 * then sets up the guided battle and enters the home scene. A bad name and a refusal by the server
 * show the same tip, which a tap on the field hides.
 */
#include "view/login/CreateRoleLayer.h"

#include "model/GuideIds.h"
#include "model/Player.h"
#include "network/Network.h"
#include "util/Function.h"
#include "view/battle/control/BattleControl.h"
#include "view/home/common/MyUIHelper.h"
#include "view/home/common/WidgetHelpers.h"
#include "view/home/shell/HomeScene.h"

using namespace engine;

namespace {

/// As MyUIHelper::myStringLenght measures it.
constexpr int kWidestNickname = 12;

}  // namespace

bool CreateRoleLayer::loadUI() {
    if (!loadLayout("CreateRoleLayer.json")) return false;
    m_nameField = find<TextField>("m_messageTf");
    m_nameField->setOnTap([this] { setShown("m_tipsLab", false); });
    m_nameField->setOnEnter([this] { confirm(); });
    onTap("m_randomBtn", [this] { m_nameField->setText(getRandomNickname()); });
    onTap("m_ensureBtn", [this] { confirm(); });
    MyUIHelper::loadBuddyBgParticle(find("layerBgImg"));
    return true;
}

void CreateRoleLayer::onEnter() {
    // The names must be loaded before the first suggestion is drawn from them.
    initNameStrCache();
    m_nameField->setText(getRandomNickname());
    setShown("m_tipsLab", false);
}

void CreateRoleLayer::initNameStrCache() {
    m_nicknames = MyUIHelper::loadNicknames();
}

std::string CreateRoleLayer::getRandomNickname() const {
    // With no names loaded there is nothing to draw from. The field then stays empty, which
    // confirm turns down.
    return m_nicknames.empty() ? std::string() : m_nicknames[Function::draw(static_cast<int>(m_nicknames.size()))];
}

void CreateRoleLayer::confirm() {
    const std::string nickname = m_nameField->getText();
    // The limit is inclusive: a measured length of 12 passes, 13 brings up the tip.
    if (nickname.empty() || MyUIHelper::myStringLenght(nickname) > kWidestNickname) return setShown("m_tipsLab", true);
    const AckUIHandler onAck = whileOpen([this](const AckInfo& ack) {
        if (ack.succeeded()) return onRoleCreated();
        logRefusal("CreateRole", ack);
        setShown("m_tipsLab", true);
    });
    Network::getInstance()->do_CreateRole_Req(nickname, onAck);
    player().setNickname(nickname);
}

void CreateRoleLayer::onRoleCreated() {
    MyTextField::closeKeyBoard(m_nameField);
    // Nobody is asked for a steering mode on this path, so it starts as tilt.
    player().setPlaymode(play_mode::kTilt);
    MyUIHelper::setNewBattleData();
    battle().setGuideMod(true);
    battle().setBattleMod(battlemode::kEndless);
    player().setGuidID(guide::kTutorialBattle);
    HomeScene::enter();
}
