#include "News/cNewMessage.h"

#include "News/DBConfig.h"
#include "News/ErrorBox.h"
#include "News/PanelParts.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Panel.h"
#include "tool/QelFormat.h"

using namespace engine;

namespace {

constexpr int kFirstStep = 1;
constexpr int kDriverZ = 2;
constexpr int kPanelZ = 5;
constexpr float kBlinkSeconds = 1;

RefPtr<XRich> fillWithRichText(Text& area) {
    const RefPtr<XRich> rich = XRich::create();
    rich->setSize(area.getContentSize());
    rich->setPosition(rich->getContentSize().centre());
    area.addChild(rich);
    return rich;
}

}  // namespace

cNewMessage::~cNewMessage() {
    if (m_hint) m_hint->stopAllActions();
}

bool cNewMessage::Initialize(const std::string& name, Size size, Callback callback) {
    const LevelManage* panels = DBConfig::getInstance()->getNewMessageManger();
    const Levels* definition = panels ? panels->getLevels(name) : nullptr;
    if (!definition) return failWithErrorBox();
    const std::string layoutFile = definition->getStrValue("JsonNamePath");
    if (layoutFile.empty()) return false;
    const RefPtr<Widget> root = Layout::load(layoutFile);
    if (!dynamic_cast<Panel*>(root.get())) return failWithErrorBox();
    if (!initRich(*definition, root, size)) return false;

    setName(name);
    m_jsonName = definition->getStrValue("JsonName");
    m_callback = std::move(callback);
    initFont();
    Enable(false);
    return true;
}

bool cNewMessage::initRich(const Levels& definition, Widget* root, Size size) {
    Text* textArea = panel::textArea(root);
    if (!textArea) return failWithErrorBox();
    Node* container = m_host ? m_host->getChildByTag(definition.getIntValue("Tag")) : nullptr;
    if (!container || !panel::hint(root)) return false;
    const RefPtr<cNoviceScript> driver = makeDriver(definition.getStrValue("NamePath"), root);
    if (!driver || !driver->get(kFirstStep)) return false;

    // Nothing fails from here on, so the earlier panel may go.
    if (m_driver) m_driver->removeFromParent();
    if (m_root) m_root->removeFromParent();
    m_root = root;
    m_rich = fillWithRichText(*textArea);
    m_driver = driver;
    m_step = driver->get(kFirstStep);
    m_messageNumber = 1;
    driver->Start(size, kFirstStep);
    driver->setVisible(false);
    container->addChild(driver, kDriverZ);
    container->addChild(root, kPanelZ);
    return true;
}

RefPtr<cNoviceScript> cNewMessage::makeDriver(const std::string& script, Widget* root) {
    // The driver hangs in the host's tree, where it may outlive this panel.
    const RefPtr<cNoviceScript> driver = make<cNoviceScript>(whileOpen([this] { NewEnd(); }));
    if (!driver->LoadScript(script, false) || !driver->insetJson(root)) {
        failWithErrorBox();
        return nullptr;
    }
    driver->insert("OnTouch", [self = WeakPtr<cNewMessage>(this)](const cDecompose& arguments) {
        const RefPtr<cNewMessage> held = self.lock();
        return held && held->OnTouch(arguments);
    });
    return driver;
}

void cNewMessage::initFont() {
    m_hint = panel::hint(m_root);
    m_hint->setVisible(false);
}

void cNewMessage::Enable(bool enabled) {
    if (m_root) m_root->setVisible(enabled);
    if (Widget* touchArea = panel::touchArea(m_root)) touchArea->setTouchable(enabled);
}

bool cNewMessage::RePlay() {
    if (!m_step) return false;
    const int id = m_step->getIntValue(QelFormat("Msg%d", m_messageNumber));
    const bool hasMessage = id != Levels::kMissing;
    Enable(hasMessage);
    m_driver->setVisible(!hasMessage);
    if (!hasMessage) {
        m_messageNumber = 1;
        return true;
    }
    m_messageId = id;
    ++m_messageNumber;
    return refresh();
}

bool cNewMessage::refresh() {
    Widget* touchArea = panel::touchArea(m_root);
    if (!touchArea) return failWithErrorBox();
    touchArea->setOnTap(Widget::TapHandler(whileOpen([this](Widget*) { Touchs(); })));
    return ParsingWords();
}

bool cNewMessage::ParsingWords() {
    const std::string text = DBConfig::getInstance()->getText2(m_messageId, "Text_China");
    return text.empty() || m_rich->setString(text);
}

bool cNewMessage::OnTouch(const cDecompose& arguments) {
    if (!m_driver) return false;
    // The callback may set this panel up anew. The script that was playing then ends here.
    const RefPtr<cNoviceScript> driver = m_driver;
    if (const Callback callback = m_callback; callback && !callback(getHand(), arguments)) return false;
    if (m_driver != driver) return false;
    m_step = m_driver->get(m_driver->getNum() + 1);
    RePlay();
    return true;
}

void cNewMessage::NewEnd() {
    Enable(false);
    if (m_driver) m_driver->setVisible(false);
}

bool cNewMessage::TextCallFun() {
    if (!m_hint) return false;
    m_hint->stopAllActions();
    m_hint->run(act::forever(act::sequence({act::fadeOut(kBlinkSeconds), act::fadeIn(kBlinkSeconds)})));
    return true;
}
