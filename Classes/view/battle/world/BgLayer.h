#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Property.h"
#include "engine/scene/Node.h"
#include "view/battle/control/BattleIds.h"

struct HeroNtf;

/// The scenery behind the ladders: a still picture, planes of tiles that scroll at their own speeds to give depth,
/// the ground at the start of a climb, and the side walls of the wall mode.
class BgLayer : public engine::Node {
public:
    static engine::RefPtr<BgLayer> create() { return engine::make<BgLayer>(); }
    bool init();

    // The tiles of each plane, bottom first.
    PROPERTY(std::vector<std::string>, BgPicNames);
    PROPERTY(std::vector<std::string>, MidPicNames);
    PROPERTY(std::vector<std::string>, PrePicNames);
    PROPERTY(std::string, BottomPicNames);
    PROPERTY(std::string, BgSolidName);

    void sceneUpdate(float) {}
    /// Scrolls, or follows a change of game mode.
    void ntf(HeroNtf& notice);
    /// Rebuilds the planes for the current scenery.
    void refresh();

    /// Builds the walls of every scenery, hidden.
    void ninjaMode();
    void startNinjaMode();
    void stopNinjaMode();

    void scrollDownBgLayer(float distance);
    void scrollDownMidLayer(float distance);
    void scrollDownPreLayer(float distance);
    void scrollDownWallLayer(float distance);
    /// Scrolls a spare pair of screens that take turns. No scenery has one.
    void scrollDown(float distance);

protected:
    void onEnter() override;
    void onExit() override { stopListeningToAll(); }

private:
    using Plane = std::vector<engine::RefPtr<engine::Node>>;
    /// Two stretches of wall that take turns on screen.
    struct WallPair {
        engine::RefPtr<engine::Node> a;
        engine::RefPtr<engine::Node> b;
    };

    void showScenery(int scenery);
    void rebuildPlane(Plane& plane, const std::vector<std::string>& frames, float firstY, std::optional<int> z);

    /// The bonus scenery's picture, then those of sceneries 1 to 3.
    std::array<engine::RefPtr<engine::Node>, kSceneryCount + 1> m_stillPictures;
    engine::RefPtr<engine::Node> m_bottomPicture;
    Plane m_backPlane;
    Plane m_midPlane;
    Plane m_prePlane;
    std::array<WallPair, kSceneryCount> m_walls;
    engine::RefPtr<engine::Node> m_lowerScreen;
    engine::RefPtr<engine::Node> m_upperScreen;
    /// The climb still starts from the ground: the bottom picture shows and the mid plane begins above it.
    bool m_solidFlag = true;
};
