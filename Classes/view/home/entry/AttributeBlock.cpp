/*
 * Runs the panel where the player chooses one of three attributes and pays to raise its level. The
 * table kAttributes ties each attribute to its request id, widget, picture and level, and m_chosen
 * points to the entry that the lower part shows. The cost button checks the player's money, then
 * sends a request; only a successful answer redraws the panel. Levels and prices are read afresh
 * at each use, so the player's data must be changed before a refresh.
 */
#include "view/home/entry/AttributeBlock.h"

#include "model/Player.h"
#include "network/Network.h"
#include "util/AttributeInfo.h"
#include "util/GameSound.h"
#include "view/home/common/AssetIcon.h"
#include "view/home/common/AssetsLayer.h"
#include "view/home/common/MyUIHelper.h"
#include "view/home/common/WidgetHelpers.h"

using namespace engine;

struct AttributeBlock::Attribute {
    const char* name;
    int id;
    const char* widget;
    const char* picture;
    int (*level)();

    // Both the currency and the price depend on the level the player has now, so either may change
    // after an upgrade.
    int costType() const { return AttributeInfo::getInstance()->getCostType(name, level()); }
    int cost() const { return AttributeInfo::getInstance()->getCostNum(name, level()); }
};

const AttributeBlock::Attribute AttributeBlock::kAttributes[] = {
    {kHp, 201, "m_itemBg1Img", "prop_Up_hp.png", [] { return player().getAttributeHP(); }},
    {"attack", 202, "m_itemBg2Img", "prop_Up_attack.png", [] { return player().getAttributeAttack(); }},
    {"score", 203, "m_itemBg3Img", "prop_Up_score.png", [] { return player().getAttributeScore(); }},
};

AttributeBlock::AttributeBlock(Widget* layout) : m_layout(layout) {
    for (const Attribute& attribute : kAttributes) {
        // The closure refers to an entry of the static table, which outlives the loop. It also
        // holds this block, which therefore has to live as long as the taps can fire.
        ScreenLayer::onTap(layout->find(attribute.widget), [this, &attribute] { touchEventAttributeImg(attribute); });
    }
    // No tap sound here, because requestUpgrade() plays its own.
    ScreenLayer::onTap(layout->find("m_costBtn"), TapSound::kNone, [this] { requestUpgrade(); });
}

void AttributeBlock::initState(const std::string& name) {
    // All three levels are drawn here, since choosing an attribute refreshes only the level of the
    // chosen one.
    for (const Attribute& attribute : kAttributes) refreshLevel(attribute);
    chooseAttributeImg(name);
}

void AttributeBlock::touchEventAttributeImg(const Attribute& attribute) {
    // The hook belongs to a real tap: choosing hp through initState() does not run it.
    if (std::string_view(attribute.name) == kHp && m_OnHpTapped) m_OnHpTapped();
    chooseAttributeImg(attribute.name);
}

void AttributeBlock::chooseAttributeImg(const std::string& name) {
    for (const Attribute& attribute : kAttributes) {
        // An unknown name leaves the earlier choice in place. If there was none, no entry is
        // highlighted and the lower part is not filled.
        if (attribute.name == name) m_chosen = &attribute;
    }
    for (const Attribute& attribute : kAttributes) {
        m_layout->find(attribute.widget)->find("itemChooseImg")->setVisible(&attribute == m_chosen);
    }
    refreshCurAttributeInfo();
}

void AttributeBlock::refreshLevel(const Attribute& attribute) {
    m_layout->find(attribute.widget)->find<TextWidget>("itemLevelNumLabA")->setNumber(attribute.level());
}

void AttributeBlock::refreshCurAttributeInfo() {
    if (!m_chosen) return;
    const AttributeInfo& info = *AttributeInfo::getInstance();
    const int level = m_chosen->level();
    refreshLevel(*m_chosen);
    m_layout->find<Image>("m_chooseItemImg")->setPicture(m_chosen->picture);
    m_layout->find<TextWidget>("m_chooseItemLevelLabA")->setNumber(level);
    m_layout->find<TextWidget>("m_chooseItemNameLab")->setText(info.getName(m_chosen->name));
    m_layout->find<TextWidget>("m_chooseItemDescriptionLab")->setText(info.getDescribe(m_chosen->name, level));
    refreshPrice();
}

void AttributeBlock::refreshPrice() {
    const bool atTop = m_chosen->level() == AttributeInfo::getInstance()->getMaxLevel(m_chosen->name);
    Button* button = m_layout->find<Button>("m_costBtn");
    // At the top level the button is disabled and its price parts are hidden; the lines below
    // still fill them in, unseen.
    MyButton::setOnPressEnable(button, !atTop);
    for (const char* part : {"m_costImg", "m_costNumLabA", "lineImg", "levelUpImg"}) {
        button->find(part)->setVisible(!atTop);
    }

    const bool inDiamonds = m_chosen->costType() == asset::kDiamond;
    // Any currency other than diamonds is shown with the coin icon.
    button->find<Image>("m_costImg")->setPicture(assetIcon(inDiamonds ? asset::kDiamond : asset::kCoin));
    button->find<TextWidget>("m_costNumLabA")->setNumber(m_chosen->cost());
}

void AttributeBlock::requestUpgrade() {
    GameSound::playEffectMusic(sound::kLevelUp);
    if (!m_chosen) return;
    const Player& player = *Player::getInstance();
    // Having exactly the price is enough: at a cost of 300, 300 coins go on to the request, while
    // 299 lead to consumeGuide() and nothing is sent.
    if (m_chosen->costType() == asset::kCoin && player.getCoin() < m_chosen->cost()) {
        return MyUIHelper::consumeGuide(ConsumeType::kCoin);
    }
    if (m_chosen->costType() == asset::kDiamond && player.getDiamond() < m_chosen->cost()) {
        return MyUIHelper::consumeGuide(ConsumeType::kDiamond);
    }
    const AckUIHandler onAck = whileOpen([this](const AckInfo& ack) { onAttributeUpAck(ack); });
    Network::getInstance()->do_AttributeUp_Req(m_chosen->id, onAck);
}

void AttributeBlock::onAttributeUpAck(const AckInfo& ack) {
    // A refusal is only logged, so the level and price on screen stay as they are.
    if (!ack.succeeded()) return logRefusal("AttributeUp", ack);
    GameSound::playEffectMusic(sound::kLevelUp);
    // The hook runs before the two refreshes, so that what it changes in the player's data is
    // already there when they redraw.
    if (m_OnUpgraded) m_OnUpgraded();
    AssetsLayer::getInstance()->refreshAssets();
    refreshCurAttributeInfo();
}

void AttributeBlock::attributeUp() {
    // The price is taken at the current level, so this has to run before the level is raised;
    // afterwards it would charge for the next one.
    if (m_chosen) player().assetConsume(m_chosen->costType(), m_chosen->cost());
}
