/*
 * Keeps the scenery moving behind the climb. init() makes the still pictures and hidden walls, and
 * refresh() has showScenery() choose the picture names, from which rebuildPlane() makes the tiles.
 * After that ntf() passes each scroll on to the planes and walls, while a scenery notice or the
 * refresh event switches what is shown. Scrolling makes no new nodes: tiles and walls that have
 * left at the bottom are put back on top.
 */
#include "view/battle/world/BgLayer.h"

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "view/battle/HeroNtf.h"
#include "view/battle/control/BattleControl.h"
#include "view/battle/control/BattleEvents.h"
#include "view/battle/world/LadderLayer.h"

using namespace engine;

namespace {

enum Depth : int { kStillZ = 1, kPreZ = 2, kMidZ = 3, kBottomZ = 4, kWallZ = 7 };

// Index into kSceneryNames and the still pictures. The walls have no bonus entry, so they are
// indexed by scenery - 1.
constexpr int kBonusScenery = 0;
/// What the names of a scenery's pictures begin with.
constexpr const char* kSceneryNames[] = {"SceneBonus", "Scene1", "Scene2", "Scene3"};

constexpr float kTileHeight = 960;
constexpr float kBottomHeight = 480;

constexpr int kWallRows = 9;
constexpr float kWallRowHeight = 134;
// 9 rows of 134 make a stretch 1206 high.
constexpr float kWallHeight = kWallRows * kWallRowHeight;
constexpr float kLeadOfA = 5;

struct WallStyle {
    const char* picture;
    float rowOffsetInB;
    float firstYOfB;
    /// Whether a stretch comes back at the window's top edge rather than its own height up.
    bool returnsByWindow;
};

constexpr WallStyle kWallStyles[] = {
    {"PropWall_1.png", -50, kWallHeight, true},
    {"PropWall_2.png", 0, kWallHeight - 50, true},
    {"PropWall_3.png", 0, kWallHeight, false},
};

/// The reduced-scale build ships its pictures at half the size.
float wallScale() {
    return battle().getSxFllag() ? 2 : 1;
}

// The pictures are drawn at twice their size, or four times in the reduced-scale build.
float sceneryScale() {
    return 2 * wallScale();
}

bool isBonusMode() {
    const int mode = battle().getGameMod();
    return mode == gamemode::kReward || mode == gamemode::kMonsterReward;
}

/// 1 to 3, or nothing when the controller names no scenery.
std::optional<int> currentScenery() {
    const int scenery = battle().getSceneBgMode();
    // With four names, 1 to 3 pass; 0 is the bonus scenery, which is chosen by game mode and not
    // by this number.
    if (scenery < 1 || scenery >= std::ssize(kSceneryNames)) return std::nullopt;
    return scenery;
}

RefPtr<Sprite> cornerSprite(Picture picture, float scale) {
    auto sprite = make<Sprite>(std::move(picture));
    // With this anchor a sprite's y is its lower edge, which the limits for scrolling and stacking
    // count on.
    sprite->setAnchor(anchor::kBottomLeft);
    sprite->setScale(scale);
    return sprite;
}

RefPtr<Node> wallStretch(const char* file, float rowOffset) {
    auto stretch = Layer::create();
    const Picture picture = Picture::file(file);
    for (int row = 0; row < kWallRows; ++row) {
        // Without an offset the rows start at 0, 134 and so on up to 1072, so the last one ends at
        // the stretch's full height.
        const float y = static_cast<float>(row) * kWallRowHeight + rowOffset;
        Sprite* left = stretch->add(cornerSprite(picture, wallScale()));
        left->setFlippedX(true);
        left->setPosition(0, y);
        stretch->add(cornerSprite(picture, wallScale()))->setPosition(windowSize().width - picture.size().width, y);
    }
    stretch->setVisible(false);
    return stretch;
}

/// Gives the new y.
float moveDown(Node* node, float distance) {
    node->setPositionY(node->getPositionY() - distance);
    return node->getPositionY();
}

void scrollPlane(const std::vector<RefPtr<Node>>& plane, float distance) {
    for (Node* tile : plane) {
        // Moving by a negative distance lifts the tile by the height of the whole plane. With four
        // tiles, one at -961 goes to 2879, exactly 960 above the topmost at 1919. Because the
        // overshoot is kept, the tiles stay edge to edge at any speed.
        if (moveDown(tile, distance) < -kTileHeight) moveDown(tile, -kTileHeight * static_cast<float>(plane.size()));
    }
}

}  // namespace

bool BgLayer::init() {
    for (size_t i = 0; i < m_stillPictures.size(); ++i) {
        const std::string name = kSceneryNames[i];
        Picture::addSheet(name + ".plist");
        m_stillPictures[i] = add(cornerSprite(Picture::file(name + "_BG.jpg"), sceneryScale()), kStillZ);
    }
    // Needs the still pictures made above, since it hides and shows them without a null check.
    refresh();
    ninjaMode();
    return true;
}

void BgLayer::onEnter() {
    const auto switchScenery = [this] {
        // A stage names its scenery before the climb, so it keeps its ground.
        if (battle().getBattleMod() != battlemode::kStage) m_solidFlag = false;
        refresh();
    };
    listen(battleevent::kBgRefresh, switchScenery, Hearing::kAlways);
}

void BgLayer::ntf(HeroNtf& notice) {
    const int mode = battle().getGameMod();
    if (notice.type == HeroNtf::kWorld) {
        if (mode == gamemode::kWall) scrollDownWallLayer(notice.scroll);
        // Slower planes look farther away. For a scroll of 10 the walls move 10, the middle plane
        // 8, the front plane 5 and the back plane 2.
        scrollDownBgLayer(notice.scroll / 5);
        scrollDownMidLayer(notice.scroll * 4 / 5);
        scrollDownPreLayer(notice.scroll / 2);
    } else if (notice.type == HeroNtf::kScenery) {
        if (mode == gamemode::kWall) return startNinjaMode();
        stopNinjaMode();
        if (mode != gamemode::kClimb && !isBonusMode()) return;
        // By now the climb is under way, so the rebuilt scenery comes without the ground.
        m_solidFlag = false;
        refresh();
    }
}

// Can be called again at any time, since it replaces all tiles and puts them back at their
// starting heights. If the controller names no scenery and no bonus mode is on, the names from the
// last showScenery() stay in use.
void BgLayer::refresh() {
    for (Node* picture : m_stillPictures) picture->setVisible(false);
    const auto scenery = currentScenery();
    if (scenery) showScenery(*scenery);
    // The bonus tiles take over, but the scenery's own picture, made after the bonus picture, stays in front of it.
    if (isBonusMode()) showScenery(kBonusScenery);

    rebuildPlane(m_backPlane, m_BgPicNames, 0, std::nullopt);
    rebuildPlane(m_prePlane, m_PrePicNames, 0, kPreZ);
    // The ground picture takes up the lowest 480, so the middle tiles then start at 480, 1440,
    // 2400 and 3360.
    rebuildPlane(m_midPlane, m_MidPicNames, m_solidFlag ? kBottomHeight : 0, kMidZ);
    removeChild(std::exchange(m_bottomPicture, nullptr));
    // The bonus scenery leaves this name empty and so never gets a ground.
    if (m_solidFlag && !m_BottomPicNames.empty()) {
        m_bottomPicture = add(cornerSprite(Picture::frame(m_BottomPicNames), sceneryScale()), kBottomZ);
    }
}

// Only sets names and shows the still picture; the tiles on screen change when refresh() rebuilds
// the planes. A second call replaces the names of the first, but leaves its still picture visible.
void BgLayer::showScenery(int scenery) {
    const std::string name = kSceneryNames[scenery];
    const auto frame = [&](const char* part) { return name + "_Layer" + part + ".png"; };
    m_MidPicNames = {frame("1_3"), frame("1_2"), frame("1_1"), frame("1_2")};
    m_PrePicNames = {frame("3_2"), frame("3_1"), frame("3_2"), frame("3_1")};
    m_BottomPicNames = scenery == kBonusScenery ? "" : frame("1_4");
    m_BgSolidName = name + "_BG.jpg";
    m_stillPictures[scenery]->setVisible(true);
}

void BgLayer::rebuildPlane(Plane& plane, const std::vector<std::string>& frames, float firstY, std::optional<int> z) {
    for (Node* tile : plane) removeChild(tile);
    plane.clear();
    for (const std::string& frame : frames) {
        const auto tile = cornerSprite(Picture::frame(frame), sceneryScale());
        // The plane's size is the number of tiles placed so far, so each tile lands on top of the
        // one before.
        tile->setPositionY(firstY + kTileHeight * static_cast<float>(plane.size()));
        if (z) addChild(tile, *z);
        plane.emplace_back(tile);
    }
}

void BgLayer::scrollDownBgLayer(float distance) {
    scrollPlane(m_backPlane, distance);
}

void BgLayer::scrollDownMidLayer(float distance) {
    scrollPlane(m_midPlane, distance);
    // Unlike the tiles, the ground does not come round again; once it is wholly below the edge it
    // stays hidden until a refresh.
    if (m_bottomPicture && moveDown(m_bottomPicture, distance) < -kBottomHeight) m_bottomPicture->setVisible(false);
}

void BgLayer::scrollDownPreLayer(float distance) {
    scrollPlane(m_prePlane, distance);
}

void BgLayer::scrollDown(float distance) {
    if (!m_lowerScreen || !m_upperScreen) return;
    moveDown(m_lowerScreen, distance);
    if (moveDown(m_upperScreen, distance) >= 0) return;
    m_lowerScreen->setPositionY(m_upperScreen->getPositionY() + LadderLayer::kSetHeight);
    std::swap(m_lowerScreen, m_upperScreen);
}

void BgLayer::ninjaMode() {
    for (size_t i = 0; i < m_walls.size(); ++i) {
        // A pair that already exists is kept, so a repeated call adds no second set of walls.
        if (m_walls[i].a) continue;
        const WallStyle& style = kWallStyles[i];
        m_walls[i].a = add(wallStretch(style.picture, 0), kWallZ);
        m_walls[i].b = add(wallStretch(style.picture, style.rowOffsetInB), kWallZ);
        m_walls[i].b->setPositionY(style.firstYOfB);
    }
}

void BgLayer::startNinjaMode() {
    const auto scenery = currentScenery();
    if (!scenery) return;
    const auto& [a, b] = m_walls[*scenery - 1];
    a->setVisible(true);
    a->setPositionY(0);
    b->setVisible(true);
    // Puts b directly on top of a, whatever heights an earlier wall mode left them at.
    b->setPositionY(kWallHeight);
}

void BgLayer::stopNinjaMode() {
    // Of every scenery: the set that ends the wall mode may have switched to another one already.
    for (const auto& [a, b] : m_walls) {
        a->setVisible(false);
        b->setVisible(false);
    }
}

void BgLayer::scrollDownWallLayer(float distance) {
    const auto scenery = currentScenery();
    if (!scenery) return;
    const WallStyle& style = kWallStyles[*scenery - 1];
    const auto& [a, b] = m_walls[*scenery - 1];
    const float returnY = style.returnsByWindow ? windowSize().height : kWallHeight;
    // A stretch goes back up once all 1206 of it is below the layer's lower edge. In scenery 3 it
    // returns to 1206; in the other two it returns to the window's height, with a placed 5 higher
    // than b.
    if (moveDown(a, distance) <= -kWallHeight) a->setPositionY(returnY + (style.returnsByWindow ? kLeadOfA : 0));
    if (moveDown(b, distance) <= -kWallHeight) b->setPositionY(returnY);
}
