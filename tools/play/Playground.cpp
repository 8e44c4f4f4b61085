/*
 * Plays the game inside this program, on a simulated clock, the way a player would. Ordinary game
 * time passes through step(), which settles the network before and after the director's step and
 * then checks what was logged; waiting, tapping, dragging and typing are all built on it. Errors
 * and message boxes are gathered by a log watcher and become a Failure in checkReports(). The
 * constructor sets up clock, chance and server, and launch() must follow before anything is drawn.
 */
#include "tools/play/Playground.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Files.h"
#include "engine/platform/Window.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "tools/play/LocalServer.h"
#include "tools/play/Rival.h"
#include "tools/play/SceneQuery.h"

namespace play {

using namespace engine;

namespace {

constexpr int kStepsOfATap = 2;
constexpr int kStepsOfADrag = 12;
constexpr int kStepsToComeToRest = 20;
constexpr int kMostDragsToReveal = 60;
constexpr auto kReplyPoll = std::chrono::microseconds(100);

// Rounds to the nearest step: at 60 steps a second, 0.5 seconds are 30 steps, and less than half
// an interval is none.
int stepsIn(float seconds) {
    return static_cast<int>(std::lround(seconds / director().getFrameInterval()));
}

/// A label stands for the button that it lies on.
Node* touchTargetOf(Node* node, const std::string& path) {
    // A path that names its widget by text has an equals sign at the start of one of its parts.
    // Other paths name the node itself and are not climbed from.
    const bool byText = path.starts_with('=') || path.find("/=") != std::string::npos;
    while (byText && node && node->getTouchMode() == TouchMode::kOff) node = node->getParent();
    return node;
}

/// The nearest scroll view whose window does not hold the node's centre.
ScrollView* viewThatHides(const Node& node) {
    // The search goes outwards, so with nested views the innermost one that hides the node is
    // scrolled first.
    for (Node* above = node.getParent(); above; above = above->getParent()) {
        auto* view = dynamic_cast<ScrollView*>(above);
        if (view && !view->containsWorldPoint(centreOf(node))) return view;
    }
    return nullptr;
}

}  // namespace

Playground::Playground(Options options)
    : m_options(std::move(options)), m_session(std::make_unique<host::GameSession>()) {
    // The watcher just collects, under a lock, since a report may come from another thread.
    // Throwing is left to checkReports(), which runs where the scenario can catch it.
    Log::setWatcher([this](Log::Kind kind, const std::string& text) {
        const std::scoped_lock lock(m_reportsMutex);
        if (kind != Log::Kind::kLine) m_reports.emplace_back(kind, text);
    });
    // Clock and chance are set before the server is made, because its clocks read this one.
    Clock::simulate(m_options.startTime);
    Random::seed(m_options.seed);
    if (!Files::setWritableFolder(m_options.folder + "/player")) throw Failure("cannot write to " + m_options.folder);
    // With addresses given, the server is someone else's: m_server stays null and server() throws.
    if (!m_options.servers.game.empty()) return;
    m_server = std::make_unique<LocalServer>(m_options.folder, m_options.seed);
    m_options.servers = m_server->addresses();
}

Playground::~Playground() {
    // The session ends while m_server still exists. The watcher goes last, since it captures this
    // object and the session may still log while it closes.
    m_rival.reset();
    m_session.reset();
    Log::setWatcher(nullptr);
}

void Playground::setWindowSize(Size size) {
    if (m_launched) throw Failure("the window's size is fixed once the game runs");
    m_windowSize = size;
}

void Playground::launch() {
    m_launched = true;
    std::string error;
    director().setWindow(Window::open({.size = m_windowSize, .offscreen = true}, error));
    if (!director().getWindow()) throw Failure(error);
    const bool started = m_session->launch(m_options.servers);
    // Looked at before the result, because a logged error says more than that the game did not
    // start.
    checkReports();
    if (!started) throw Failure("the game did not start");
}

LocalServer& Playground::server() {
    if (!m_server) throw Failure("the server is not this program's own");
    return *m_server;
}

void Playground::startServer() {
    if (server().isStalled()) {
        // The requests that it has held up fail first; else chance would decide which of them the new one answers.
        server().stop();
        // This has to follow stop(): while the server is stalled, awaitReplies() returns at once.
        awaitReplies();
    }
    server().start();
}

// Replies are awaited on both sides of the director's step, so how fast the server answers in real
// time does not change what the game sees in which step. Reports come last, to include those that
// the step and its replies caused.
void Playground::step() {
    awaitReplies();
    awaitNextStep();
    director().step();
    awaitReplies();
    if (m_server) awaitRaces();
    checkReports();
}

void Playground::startRival(const std::string& scenario) {
    if (m_rival && !m_rival->hasFinished()) throw Failure("a rival is playing already");
    // Throws if the server is not our own. The rival gets the next seed, 8 for our 7, so that the
    // two do not play by the same chance.
    const host::ServerAddresses servers = server().addresses();
    std::vector<std::string> arguments{
        scenario, "--server", servers.game, "--pvp-server", servers.pvp, "--seed", std::to_string(m_options.seed + 1)};
    if (!m_options.shots.empty()) arguments.insert(arguments.end(), {"--shots", m_options.shots});
    if (m_options.allowMissing) arguments.emplace_back("--allow-missing");
    m_rival = std::make_unique<Rival>(std::move(arguments));
}

// There are three ways to keep time. A program started with pacedBy waits for orders through it;
// one with its own server keeps in step with the races and its rival; any other goes by real time,
// but only while its link is open.
void Playground::awaitNextStep() {
    if (m_options.pacedBy >= 0) return awaitStepOrder(m_options.pacedBy, [this] { return lookAtLink(); });
    if (m_rival) m_rival->step();
    if (m_server) return awaitRaces();

    // Time that was lost while the link is open is made up, as the referee has not waited.
    if (!m_link.look().isOpen) m_nextRealStep = std::chrono::steady_clock::now();
    // With no open link the due time has just been set to now, so this returns at once. On an open
    // link, after a step that came 50 ms late, the next ones do not sleep until the delay is made
    // up.
    std::this_thread::sleep_until(m_nextRealStep);
    m_nextRealStep += std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::duration<double>(director().getFrameInterval()));
}

void Playground::awaitRaces() {
    const auto lookAtLinks = [this] {
        std::vector<LinkState> links{lookAtLink()};
        if (m_rival) links.push_back(m_rival->lookAtLink());
        return links;
    };
    settleRaces(m_server->races(), lookAtLinks);
}

LinkState Playground::lookAtLink() {
    // Settled before the second look, so that the state returned is up to date. Without a link
    // there is nothing to settle.
    if (m_link.look().port != 0) director().settle();
    return m_link.look();
}

void Playground::awaitReplies() {
    // A stalled server never answers, so waiting for it would hang the program. Held replies are
    // checked for in the loop for the same reason.
    if (m_server && m_server->isStalled()) return;
    while (HttpClient::anyPending()) {
        if (m_server && m_server->holdsReplies()) return;
        std::this_thread::sleep_for(kReplyPoll);
        director().settle();
    }
}

void Playground::checkReports() {
    std::unique_lock lock(m_reportsMutex);
    // The list is taken whole and the lock released, so that other threads can go on logging and a
    // Failure is not thrown with the lock held.
    const auto reports = std::exchange(m_reports, {});
    lock.unlock();
    for (const auto& report : reports) {
        const std::string& text = report.second;
        const bool isBox = report.first == Log::Kind::kMessageBox;
        // Boxes must come in the order in which they were expected, as just the first is compared.
        // With "A" and "B" awaited, a box saying "B" does not match yet. An expected box is used
        // up here even when boxes are tolerated.
        if (isBox && !m_expectedBoxes.empty() && text.find(m_expectedBoxes.front()) != std::string::npos) {
            m_expectedBoxes.erase(m_expectedBoxes.begin());
        } else if (!m_options.allowMissing && !(isBox && m_toleratesBoxes)) {
            throw Failure(isBox ? "unexpected " + text : text);
        } else if (m_toleratedMissing.insert(text).second) {
            std::cerr << text << '\n';
        }
    }
}

// The rival moves only when this game steps, so it is played to its end first. A box that was
// expected and never came is a failure too.
void Playground::finish() {
    while (m_rival && !m_rival->hasFinished()) step();
    checkReports();
    if (!m_expectedBoxes.empty()) throw Failure("no message box said \"" + m_expectedBoxes.front() + "\"");
}

void Playground::wait(float seconds) {
    for (int left = stepsIn(seconds); left > 0; --left) step();
}

void Playground::waitUntil(const std::function<bool()>& condition, const std::string& what, float seconds) {
    // The condition is checked once more than steps are taken, so even a wait of 0 seconds looks
    // once.
    for (int left = stepsIn(seconds); !condition(); --left) {
        if (left <= 0) throw Failure("waited in vain for " + what);
        step();
    }
}

Node* Playground::waitFor(const std::string& path, float seconds) {
    waitUntil([&path] { return findShown(path) != nullptr; }, path, seconds);
    // Never null: no step lies between the last check and this search.
    return findShown(path);
}

void Playground::tap(Vec2 location) {
    director().touchBegan(location);
    for (int i = 0; i < kStepsOfATap; ++i) step();
    director().touchEnded(location);
    step();
}

// Waits until a touch on the widget's centre would really reach it and the centre has come to
// rest, then taps the very point that was checked. If that does not happen in time, the Failure
// names the last obstacle.
void Playground::tap(const std::string& path) {
    reveal(*waitFor(path));
    Vec2 location, before;
    std::string obstacle = "it is gone";
    const auto canBeTouched = [&] {
        Node* named = findShown(path);
        Node* target = touchTargetOf(named, path);
        if (!target) return false;
        // Keeps the centre from the check before, one step earlier. A widget that moved by 5 since
        // then is not ready; one that moved by 1 is.
        before = std::exchange(location, centreOf(*named));
        const bool inWindow = Rect::of(windowSize()).contains(location);
        obstacle = inWindow ? "the touch goes to " + describe(swallowerAt(location)) : "it lies outside the window";
        // What is still sliding in would have left the finger by the release.
        constexpr float kAtRest = 2;
        return inWindow && isWithin(swallowerAt(location), target) && distance(before, location) < kAtRest;
    };
    for (int left = stepsIn(kPatience); !canBeTouched(); --left) {
        if (left <= 0) throw Failure("cannot tap " + path + ": " + obstacle);
        step();
    }
    tap(location);
}

void Playground::drag(Vec2 from, Vec2 to) {
    slide(from, to, 0);
}

void Playground::slide(Vec2 from, Vec2 to, int restingSteps) {
    director().touchBegan(from);
    for (int i = 1; i <= kStepsOfADrag + restingSteps; ++i) {
        // The way is covered in 12 steps, so at i = 6 the finger is halfway. Later steps are
        // capped at 1 and hold it still at the end, so that a scroll view is let go without speed.
        director().touchMoved(from + (to - from) * std::min(1.f, static_cast<float>(i) / kStepsOfADrag));
        step();
    }
    director().touchEnded(to);
    step();
}

void Playground::reveal(Node& node) {
    constexpr float kShareOfView = 0.3f;
    // The steps below may remove the node from its scene; this keeps it alive for the isRunning()
    // check.
    const RefPtr<Node> held = &node;
    for (int drags = 0; drags < kMostDragsToReveal && node.isRunning(); ++drags) {
        const ScrollView* view = viewThatHides(node);
        // Nothing hides the node any more. The function also returns quietly when the node has
        // left the scene or the drags are used up; tap() then finds out by its own checks.
        if (!view) return;
        const Vec2 middle = centreOf(*view);
        const Vec2 away = centreOf(node) - middle;
        const Size size = view->getContentSize();
        // The finger starts on the node's side of the middle and moves to the other, pulling the
        // node inwards. In a view 400 high with the node above, it goes from 120 above the middle
        // to 120 below, 240 in all and still inside the view.
        const Vec2 reach = view->getDirection() == ScrollDirection::kHorizontal
                               ? Vec2{std::copysign(size.width * kShareOfView, away.x), 0}
                               : Vec2{0, std::copysign(size.height * kShareOfView, away.y)};
        slide(middle + reach, middle - reach, kStepsToComeToRest);
        for (int i = 0; i < kStepsToComeToRest; ++i) step();
    }
}

void Playground::type(const std::string& text) {
    const auto* field = dynamic_cast<TextField*>(director().getTextFocus());
    if (!field) throw Failure("no text field has the focus");
    // The length is read once, before the field begins to shrink.
    for (size_t left = field->getText().size(); left > 0; --left) director().pressEditKey(EditKey::kBackspace);
    director().typeText(text);
    step();
}

void Playground::goAway(float seconds) {
    application().enterBackground();
    // The clock jumps while the game is in the background and no step is taken, so the game meets
    // the whole absence at once.
    Clock::advance(seconds);
    application().enterForeground();
    step();
}

void Playground::draw() {
    if (!director().getWindow()) throw Failure("the game is not running");
    director().draw();
}

std::string Playground::shot(const std::string& name) {
    draw();
    if (m_options.shots.empty()) return {};
    // An error here is not lost: if the folder cannot be made, saving the shot fails and throws.
    std::error_code ignored;
    std::filesystem::create_directories(m_options.shots, ignored);
    const std::string path = m_options.shots + "/" + name + ".png";
    if (!director().getWindow()->saveShot(path)) throw Failure("cannot write " + path);
    return path;
}

std::string Playground::failureShot() {
    if (m_options.shots.empty()) m_options.shots = std::filesystem::temp_directory_path() / "pomble-failures";
    // The process number keeps apart the shots of programs that run side by side. If the game has
    // no window yet, shot() throws.
    return shot("failure-" + std::to_string(getpid()));
}

}  // namespace play
