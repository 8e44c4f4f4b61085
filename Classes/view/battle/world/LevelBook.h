#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Property.h"
#include "engine/core/Ref.h"
#include "engine/render/Picture.h"
#include "tool/Singleton.h"
#include "util/JsonConfigUtil.h"

namespace engine {
class Node;
}

/// Decides which ladder set comes next in a run, and builds its node.
///
/// The level book holds lists of short codes. Most codes name a set; the others switch the scenery, start a boss
/// fight, pick the boss's attack script or start a random run of sets from a further list. The layout documents say
/// which objects each set holds. All files are read once, before the first run.
class LevelBook : public Singleton<LevelBook> {
public:
    /// The code that closes a stage's list and the tutorial's.
    static constexpr const char* kEnd = "END";

    /// One object of a layout.
    struct Placement {
        engine::Vec2 point;
        std::string path;
        /// The pictures of a tutorial label, read beforehand so that building a set touches no file.
        engine::Picture label;
        engine::Picture labelFrame;
    };
    using Layouts = std::map<std::string, std::vector<Placement>>;

    /// Destroys the skeleton cache too.
    static void destroyInstance();

    /// The game mode whose random run is active; 0 for none, -1 when a special mode's run has just ended.
    PROPERTY(int, RandMod);
    // Where each list stands: the index of its next code.
    PROPERTY(int, ModStart);
    PROPERTY(int, ModInifity);
    PROPERTY(int, ModNinja);
    PROPERTY(int, ModBullet);
    PROPERTY(int, ModReward);
    PROPERTY(int, ModPinball);
    PROPERTY(int, ModMonsterReward);
    PROPERTY(int, ModGuide);

    /// Reads "LEVEL_BOOK.json". A missing or damaged book leaves every list empty.
    void readJson();
    void clearLadder();
    /// Resets the counters and moves the main list to the start of the chosen chapter.
    void resetData();
    /// Builds the main list of the run that is starting.
    void setInifityLaddy();

    /// The name of the next ladder set, or "" when there is none. Acts on the command codes that it passes.
    std::string getLadder();
    void setRandLaddyer(int mode, const std::string& code);
    std::string getRandLaddyer(int mode);
    /// Prepares the random run of the missile mode.
    void setBulleLadder();
    /// The code that the main list gives next, or "none".
    std::string getLadderName() const;
    /// The code that the tutorial list gives next, with its step; "" past the end.
    std::string getGuideLedder() const;
    /// Reads one list afresh from the file, with "-" appended.
    std::string getLevelConfig(int id) const;
    void setBoss();
    void initLadderCCBI() {}
    engine::RefPtr<engine::Node> getNinjiaLadder(const std::string&) const { return nullptr; }

    /// Loads every skeleton, "ladder.json" and "yh.json". A missing or damaged document shows a toast.
    void readLadderJson();
    /// A new node whose children are the objects of the set; null for an unknown name.
    engine::RefPtr<engine::Node> getCCBILadder(const std::string& name) const;
    /// The same for a layout of "yh.json", whose objects are taken as they are named.
    engine::RefPtr<engine::Node> getYhLadder(const std::string& name) const;
    /// Rewrites a generic ladder name for the current scenery.
    std::string refreshPathName(const std::string& path) const;
    std::string getPathNameBySceneTag(int flag, const std::string& base) const;

private:
    using Codes = std::vector<std::string>;

    Codes codesOf(const std::string& key) const;
    std::string mainCodeAt(int index) const;
    std::optional<std::string> nextOfMainList(int mode);
    std::string nextOfTutorial();
    std::string nextOfSpecialMode(int mode);
    std::optional<std::string> specialModeCode(int mode) const;
    /// The set that a main-list code stands for, or nothing for a code that only gave a command.
    std::optional<std::string> interpret(const std::string& code, int mode);
    std::string enterBossFight(const std::string& code);
    /// The skeleton that a path of the ladder document stands for in this run.
    std::string skeletonNameOf(const std::string& path) const;

    JsonDocument m_book;
    /// In reverse order: the last code is handed out next.
    Codes m_randomList;
    Codes m_startList;
    Codes m_mainList;
    Codes m_pinballList;
    Codes m_tutorialList;

    Layouts m_ladderSets;
    Layouts m_extraLayouts;
};
