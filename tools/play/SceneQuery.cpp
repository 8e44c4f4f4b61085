/*
 * Searches the running scene's tree in two ways. Paths and texts are found by walking down from a
 * parent, leaving out hidden nodes with everything below them; touches are resolved on a DrawList,
 * walked from its end so that what is drawn last is asked first. findShown() gives null when no
 * scene runs, while the other queries that start from the scene need one.
 */
#include "tools/play/SceneQuery.h"

#include <cxxabi.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "engine/scene/DigitLabel.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/ui/Text.h"

namespace play {

using namespace engine;

namespace {

// The pointer leads to the node's own string and lasts no longer than that. It also serves
// collectShown() as a predicate, where null means no match, so a label with an empty text still
// counts.
const std::string* ownText(const Node& node) {
    if (const auto* widget = dynamic_cast<const TextWidget*>(&node)) return &widget->getText();
    if (const auto* label = dynamic_cast<const Label*>(&node)) return &label->getText();
    if (const auto* digits = dynamic_cast<const DigitLabel*>(&node)) return &digits->getText();
    return nullptr;
}

// A node comes before those below it, and siblings keep their order; pick() relies on this. The
// parent itself is not tested.
template <typename Predicate>
void collectShown(const Node& parent, const Predicate& matches, std::vector<Node*>& found) {
    for (Node* child : parent.getChildren()) {
        if (!child->isVisible()) continue;
        if (matches(*child)) found.push_back(child);
        collectShown(*child, matches, found);
    }
}

// Gives the nearest layer, which may be the node itself, or the root when there is none.
const Node* screenOf(const Node* node) {
    while (node->getParent() && !dynamic_cast<const Layer*>(node)) node = node->getParent();
    return node;
}

std::vector<Node*> matchSegment(const std::vector<Node*>& parents, const std::string& name) {
    const auto matches = [&name](const Node& node) {
        // A text must match as a whole here: "=Play" does not find "Play again", though
        // isTextShown() would.
        if (!name.starts_with('=')) return node.getName() == name;
        const std::string* text = ownText(node);
        return text && *text == std::string_view(name).substr(1);
    };
    std::vector<Node*> found;
    for (const Node* parent : parents) collectShown(*parent, matches, found);
    return found;
}

std::vector<Node*> pick(std::vector<Node*> nodes, size_t index) {
    if (nodes.empty()) return {};
    // The last match found stands for the topmost screen, and the others go before the index
    // counts. With matches on screens A, A and B, index 0 is the one on B and index 1 gives
    // nothing. The capture is taken before anything is erased, since erasing moves the elements.
    std::erase_if(nodes, [topmost = screenOf(nodes.back())](const Node* node) { return screenOf(node) != topmost; });
    if (index >= nodes.size()) return {};
    return {nodes[index]};
}

bool hasTouchArea(const Node* node) {
    return dynamic_cast<const Widget*>(node) || dynamic_cast<const MenuItem*>(node);
}

Node* swallowerIn(const DrawList& visible, Vec2 location) {
    for (auto item = visible.items().rbegin(); item != visible.items().rend(); ++item) {
        Node* node = item->node;
        if (node->getTouchMode() != TouchMode::kSwallow || node->isPaused()) continue;
        if (item->clip && !item->clip->contains(location)) continue;
        // A swallowing node that is neither widget nor menu item takes a touch anywhere within its
        // clip, whatever its own size.
        if (!hasTouchArea(node) || node->containsWorldPoint(location)) return node;
    }
    return nullptr;
}

const std::string& className(const Node& node) {
    // Demangling is done once for each class; later calls find the name here.
    static std::map<const std::type_info*, std::string> known;
    std::string& name = known[&typeid(node)];
    if (!name.empty()) return name;
    char* readable = abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr);
    name = readable ? readable : typeid(node).name();
    // __cxa_demangle allocates its result with malloc, so it is freed here; null is fine for free.
    std::free(readable);
    return name;
}

bool isOfTheGame(const Node& node) {
    return !className(node).starts_with("engine::");
}

void printNode(std::ostream& out, const Node& node, int depth) {
    if (!node.isVisible()) return;
    const std::string* text = ownText(node);
    if (!node.getName().empty() || text || isOfTheGame(node)) {
        const Vec2 centre = centreOf(node);
        // The depth grows only when a line is printed, so nodes that are left out do not indent
        // those below them.
        out << std::string(depth++, ' ') << (node.getName().empty() ? className(node) : node.getName()) << " ("
            << std::lround(centre.x) << ", " << std::lround(centre.y) << ')';
        if (text) out << " \"" << *text << '"';
        out << (node.getTouchMode() == TouchMode::kOff ? "\n" : " touchable\n");
    }
    for (const Node* child : node.getChildren()) printNode(out, *child, depth);
}

}  // namespace

Node* findShown(const std::string& path) {
    if (!runningScene()) return nullptr;
    std::vector<Node*> nodes{runningScene()};
    std::istringstream segments(path);
    // A segment that begins with "=" runs to the end of the line, since a text may hold slashes:
    // "menu/=1/2" is "menu" and then "=1/2". Nothing can follow such a segment.
    for (std::string segment; std::getline(segments, segment, segments.peek() == '=' ? '\n' : '/');) {
        const size_t bracket = segment.ends_with(']') ? segment.rfind('[') : std::string::npos;
        nodes = matchSegment(nodes, segment.substr(0, bracket));
        // Without an index all matches stay as parents for the next segment; with one, a single
        // node at most goes on. In "list/row[1]/buy" the index counts the rows of all lists on the
        // topmost screen together.
        if (bracket != std::string::npos) nodes = pick(nodes, std::strtoul(&segment[bracket + 1], nullptr, 10));
    }
    nodes = pick(nodes, 0);
    return nodes.empty() ? nullptr : nodes.front();
}

std::string textOf(const Node& node) {
    if (const std::string* text = ownText(node)) return *text;
    std::vector<Node*> labels;
    collectShown(node, ownText, labels);
    return labels.empty() ? std::string() : *ownText(*labels.front());
}

bool isTextShown(const std::string& text) {
    std::vector<Node*> labels;
    collectShown(*runningScene(), ownText, labels);
    return std::any_of(labels.begin(), labels.end(),
                       [&text](const Node* label) { return ownText(*label)->find(text) != std::string::npos; });
}

Vec2 centreOf(const Node& node) {
    return node.toWorld(node.getContentSize().centre());
}

Node* swallowerAt(Vec2 location) {
    DrawList visible;
    visible.build(*runningScene());
    return swallowerIn(visible, location);
}

std::vector<Node*> reachableTargets() {
    DrawList visible;
    visible.build(*runningScene());
    std::vector<Node*> targets;
    for (const DrawList::Item& item : visible.items()) {
        if (item.node->getTouchMode() != TouchMode::kSwallow || !hasTouchArea(item.node)) continue;
        const Vec2 centre = centreOf(*item.node);
        // A target whose centre is covered, clipped away or outside the window is left out, even
        // if its edge could be touched.
        if (Rect::of(windowSize()).contains(centre) && swallowerIn(visible, centre) == item.node)
            targets.push_back(item.node);
    }
    return targets;
}

// A node is within itself. A null node is within nothing, so the result of swallowerAt() can be
// passed on unchecked.
bool isWithin(const Node* node, const Node* ancestor) {
    while (node && node != ancestor) node = node->getParent();
    return node != nullptr;
}

std::vector<std::string> shownScreens() {
    // The scene is put in by hand because collectShown() looks only below it.
    std::vector<Node*> screens{runningScene()};
    collectShown(
        *runningScene(), [](const Node& node) { return dynamic_cast<const Layer*>(&node) && isOfTheGame(node); },
        screens);
    std::vector<std::string> names;
    for (const Node* screen : screens) names.push_back(className(*screen));
    return names;
}

std::string describe(const Node* node) {
    if (!node) return "nothing";
    std::string path = node->getName().empty() ? className(*node) : node->getName();
    // Climbs until the nearest class of the game, which ends the path, and leaves the root out. A
    // node "buy" below "list" in a game layer Shop gives "Shop/list/buy"; nodes without a name are
    // passed over.
    for (const Node* above = node->getParent(); above && above->getParent(); above = above->getParent()) {
        if (isOfTheGame(*above)) return className(*above) + "/" + path;
        if (!above->getName().empty()) path = above->getName() + "/" + path;
    }
    return path;
}

void printTree(std::ostream& out) {
    printNode(out, *runningScene(), 0);
}

}  // namespace play
