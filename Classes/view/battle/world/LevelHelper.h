#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "tool/Singleton.h"

namespace engine {
class Node;
}

/// The ladder layer's way to its ladder sets: takes the next name from the level book, applies the tutorial flag that
/// the name may carry, ends a won stage at "END" and has the set built.
class LevelHelper : public Singleton<LevelHelper> {
public:
    /// Prepares the level book for the run that is starting.
    void initLevelBook();
    /// The next set, or null when the book has none.
    engine::RefPtr<engine::Node> getLadderSet(int levelType);
    engine::RefPtr<engine::Node> readCCBI(const std::string& name);
    std::string getGuideLedder() const;
    void reload() {}

    // Preloading and level choice. Sets are cheap enough to build on demand, so the game uses none of these.
    void loadLadderSet(const std::string& name);
    void immediateReload();
    void loadCCBI();
    void chooseLevel(int /*level*/, int /*mode*/) {}
    void loadRewardLadderSet(const std::string&) {}
    void chooseRewardLevel(int level);
    void chooseInfiniteLevel();
    void freeResource();
    void reset();

private:
    std::array<std::vector<engine::RefPtr<engine::Node>>, 7> m_preloaded;
    std::vector<std::string> m_preloadedNames;
    int m_levelId = 0;
    bool m_reloadIntoSecondList = false;
};
