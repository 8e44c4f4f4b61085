#pragma once

#include <string>

#include "view/home/common/ScreenLayer.h"

/// The overlay of the battle tutorial: one picture that explains the next move, over the paused run. Whoever shows it
/// pauses the battle scene, sets GuideModPause and raises the ladder layer; the picture's button undoes all three.
/// Fill a new overlay with exactly one of the functions below.
class GuideLayer : public ScreenLayer {
public:
    /// What a button does when it is released. With any other tag it shows the hero again.
    enum ButtonTag : int {
        kFirstHpPicture = 100,
        kSecondHpPicture = 102,
        kThirdHpPicture = 103,
        kStartRun = 1001,
        kGoHome = 1002,
        kPlayAgain = 1003,
    };
    /// The pictures of StartGame().
    enum StartType : int { kSteering = 1, kTrampling, kMagnet, kRedCard };

    /// The picture of setGuideLayer() that goes when the attack button is pressed.
    static constexpr const char* kSkillPicture = "C_guideGameSkillLayer";

    static engine::RefPtr<GuideLayer> create() { return engine::make<GuideLayer>(); }

    /// A picture whose button starts the run.
    void StartGame(int type);
    /// A picture with an arrow, a press on which starts the run.
    void StartGame_hua();
    /// The layout `name`.json, whose button lets the run go on.
    void GuideOrder(const std::string& name);
    /// The layout `name`.json, which a press anywhere puts away.
    void GuideOrderImg(const std::string& name);
    /// The layout `name`.json, without a button. This one pauses the scene itself.
    void setGuideLayer(const std::string& name);
    /// The end of the practice run, which leads home or into another.
    void EndGame();

    bool onTouchBegan(const engine::Touch& touch) override;

private:
    static engine::RefPtr<engine::Node> getGuideSpine();

    bool loadPicture(const std::string& name);
    engine::Widget* wireButton(const char* name);
    void handleTouchEvent(int buttonTag);
    void handleTouchEventImg(int pictureTag);
};
