#pragma once

#include <chrono>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "host/GameSession.h"
#include "tools/play/Failure.h"
#include "tools/play/RaceLink.h"

namespace play {

class LocalServer;
class Rival;

/// The real game and the real server in one process, without a display and as fast as they go. Game time is
/// simulated and stands still while a reply is under way, so a seed and the inputs reproduce a run. The game is
/// reached only as a player reaches it. Whatever goes wrong throws Failure. One for each process.
///
/// Another program's referee keeps real time, so the game does too while it has a PvP link to one.
class Playground {
public:
    static constexpr float kPatience = 15;  ///< game seconds that anything is waited for
    static constexpr int64_t kUsualStartTime = 1'800'000'000;

    struct Options {
        /// Holds the player's data and the server's database.
        std::string folder;
        uint64_t seed = 1;
        int64_t startTime = kUsualStartTime;
        /// Where shots are saved; without it they are only drawn.
        std::string shots;
        /// With a game server given, none is started.
        host::ServerAddresses servers;
        /// Prints what is missing, and message boxes, in place of failing.
        bool allowMissing = false;
        /// Cuts every monkey short, for slow builds.
        int mostMonkeyInputs = std::numeric_limits<int>::max();
        /// For a Rival: the descriptor over which its steps are ordered.
        int pacedBy = -1;
    };

    explicit Playground(Options options);
    ~Playground();

    /// Only before the launch.
    void setWindowSize(engine::Size size);
    void launch();
    bool isLaunched() const { return m_launched; }
    engine::Application& application() { return m_session->application(); }
    LocalServer& server();
    /// Brings back a server that was stopped or stalled.
    void startServer();
    /// Has a second game play that scenario on this server, step by step with this one.
    void startRival(const std::string& scenario);
    const Options& options() const { return m_options; }

    /// One step of the game, once the replies under way have arrived.
    void step();
    void wait(float seconds);
    /// Steps until the condition holds; `what` completes "waited in vain for".
    void waitUntil(const std::function<bool()>& condition, const std::string& what, float seconds = kPatience);
    /// Paths are those of findShown().
    engine::Node* waitFor(const std::string& path, float seconds = kPatience);

    void tap(engine::Vec2 location);
    /// Waits until a touch at the node's centre reaches it, dragging it into view if need be, and touches it there.
    void tap(const std::string& path);
    void drag(engine::Vec2 from, engine::Vec2 to);
    /// Drags the scroll views around the node until its centre is in view.
    void reveal(engine::Node& node);
    /// Replaces the text of the field that has the focus.
    void type(const std::string& text);

    /// Sends the game to the background for that long.
    void goAway(float seconds);

    void draw();
    /// Gives the file's path, or an empty one when shots are not saved.
    std::string shot(const std::string& name);
    /// Saves a picture among the shots or, without such a folder, in the system's temporary one; gives its path.
    std::string failureShot();

    /// Lets one message box with that text pass.
    void expectMessageBox(const std::string& text) { m_expectedBoxes.push_back(text); }
    void tolerateMessageBoxes() { m_toleratesBoxes = true; }
    /// Lets a rival play to its end, and fails when an expected message box has not come.
    void finish();

private:
    void awaitReplies();
    void awaitNextStep();
    void awaitRaces();
    LinkState lookAtLink();
    void checkReports();
    void slide(engine::Vec2 from, engine::Vec2 to, int restingSteps);

    Options m_options;
    std::mutex m_reportsMutex;
    std::vector<std::pair<engine::Log::Kind, std::string>> m_reports;
    std::vector<std::string> m_expectedBoxes;
    std::set<std::string> m_toleratedMissing;
    std::unique_ptr<LocalServer> m_server;
    std::unique_ptr<host::GameSession> m_session;
    std::unique_ptr<Rival> m_rival;
    LinkWatch m_link;
    std::chrono::steady_clock::time_point m_nextRealStep;
    engine::Size m_windowSize{640, 960};
    bool m_launched = false;
    bool m_toleratesBoxes = false;
};

}  // namespace play
