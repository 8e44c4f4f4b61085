#pragma once

#include <functional>
#include <string>

#include "News/XRich.h"
#include "News/cNoviceScript.h"

/// A tutorial that is all data: for each step of a script it shows that step's messages one after another, then leaves
/// the screen to the script's veil until the player has pressed its hole. The registry's "NewMessageManger" defines
/// the panels. The host keeps this object, calls Initialize(), and starts with RePlay(). No screen opens one at
/// present.
class cNewMessage : public engine::Node {
public:
    /// Hears each press on the hole, with the arguments of the step's "OnTouch(...)"; false keeps the step.
    using Callback = std::function<bool(engine::Node* hand, const cDecompose& arguments)>;

    explicit cNewMessage(engine::Node* host) : m_host(host) {}
    ~cNewMessage() override;

    /// Builds the panel of that name, hidden, in place of an earlier one. When it fails, the earlier one stays.
    bool Initialize(const std::string& name, engine::Size size, Callback callback = {});
    /// Shows the current step's next message or, after the last, the veil. False when there is no current step.
    bool RePlay();
    /// The script's function "OnTouch".
    bool OnTouch(const cDecompose& arguments);
    /// Hides everything; the script has run out.
    void NewEnd();
    /// Shows or hides the messages' panel.
    void Enable(bool enabled);
    /// Makes the hint, which starts hidden, fade out and in for as long as the panel lives.
    bool TextCallFun();
    engine::Sprite* getHand() const { return m_driver ? m_driver->getHand() : nullptr; }

private:
    bool initRich(const Levels& definition, engine::Widget* root, engine::Size size);
    engine::RefPtr<cNoviceScript> makeDriver(const std::string& script, engine::Widget* root);
    void initFont();
    bool refresh();
    bool ParsingWords();
    void Touchs() { RePlay(); }

    engine::WeakPtr<engine::Node> m_host;
    std::string m_jsonName;
    Callback m_callback;
    engine::RefPtr<engine::Widget> m_root;
    engine::RefPtr<engine::Node> m_hint;
    engine::RefPtr<XRich> m_rich;
    engine::RefPtr<cNoviceScript> m_driver;
    const Levels* m_step = nullptr;  // the driver's
    int m_messageNumber = 1;         // within the step
    int m_messageId = 0;
};
