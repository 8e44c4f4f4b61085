#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "News/cEngage.h"
#include "tool/LevelManage.h"
#include "tool/cDecompose.h"

/// Plays a tutorial from a line script whose sections "Novice1", "Novice2"... are its steps. A step opens a hole in a
/// veil, arranges the host's panel and hangs decorations on the veil's hand. A press on the hole calls the function
/// that the step names, and when that agrees the next step follows. docs/formats.md lists the keys of a step.
class cNoviceScript : public engine::Node {
public:
    /// Gets the call's arguments, numbered from 1; false keeps the script on its step, with the veil hidden.
    using ScriptFunction = std::function<bool(const cDecompose& arguments)>;
    struct Call {
        std::string name;
        cDecompose arguments;
    };

    /// `onEnd` is called when the steps have run out.
    explicit cNoviceScript(std::function<void()> onEnd) : m_onEnd(std::move(onEnd)) {}

    /// Drops the present script, also when the new one cannot be read.
    bool LoadScript(std::string file, bool fromWritable);
    /// Names the panel that the steps arrange.
    bool insetJson(engine::Widget* layout);
    /// The first function of a name stays.
    void insert(const std::string& name, ScriptFunction function);

    /// Shows the veil for that step. Only the first start sizes the veil and places its hole.
    bool Start(engine::Size size, int number);
    /// Calls the step's function and, when that agrees, moves on. A refusal is no failure.
    bool Execution(const Levels* step);
    /// Arranges the panel and the hand for the current step.
    bool checkType();

    /// The step of that number, or null. It lives until the next load.
    const Levels* get(int number) const;
    int getNum() const { return m_number; }
    void setNum(int number) { m_number = number; }
    /// Despite its name, true makes the hole ignore presses.
    void setEnableTouch(bool paused) { m_ignoresPresses = paused; }
    /// Null before the first start.
    engine::Sprite* getHand() const { return m_veil ? m_veil->getHand() : nullptr; }

    /// Splits "name(a,b)". Without a "(" the name is empty.
    static Call getFun(std::string_view text);

protected:
    /// The hole glides to its next place instead of jumping there.
    bool m_glides = false;
    /// The screen's bottom-right corner is tapped before each step's function.
    bool m_simulatesTap = false;

private:
    enum class PanelPart { kWindow, kCharacter, kText };
    struct PictureKeys {
        const char *path, *x, *y, *scaleX, *scaleY;
        const char* show = nullptr;
    };

    void iTouch();
    void scheduleStep(float seconds);
    void onStepTimer();
    bool advance();
    bool finish();
    void placeHole(const Levels& step);
    void glideHole(const Levels& step);

    // The panel and the hand; see cNoviceScriptLooks.cpp.
    bool InUIExc(const Levels& step);
    bool setTex(PanelPart part, const Levels& step);
    bool arrangePicture(PanelPart part, const Levels& step, const PictureKeys& keys);
    bool arrangeTextArea(const Levels& step);
    engine::Image* pictureOf(PanelPart part) const;
    bool setUIImage(PanelPart part, const std::string& file);
    bool setImageType(const Levels& step, int element);
    bool setAniType(const Levels& step, int element);
    bool setSpineType(const Levels& step, int element);
    bool setTypeClear(int element);
    bool hangOnHand(engine::Node& node, const Levels& step, int element);

    std::function<void()> m_onEnd;
    std::map<std::string, ScriptFunction> m_functions;
    std::unique_ptr<LevelManage> m_script;
    engine::RefPtr<cEngage> m_veil;
    engine::RefPtr<engine::Widget> m_layout;
    int m_number = 1;
    bool m_ignoresPresses = false;
};
