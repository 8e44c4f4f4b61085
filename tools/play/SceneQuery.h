#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

// Reads the running scene as a player sees it.

namespace play {

/// The shown node that `path` names, or null. A path is names joined by "/", each found anywhere below the one before.
/// "name[2]" is the third of that name, and "=Play" the label with that text. When several screens have a match, the
/// topmost screen's counts.
engine::Node* findShown(const std::string& path);

/// The text that the node draws itself, or else the first that a shown node below it does.
std::string textOf(const engine::Node& node);
/// Whether any shown label holds that text.
bool isTextShown(const std::string& text);

engine::Vec2 centreOf(const engine::Node& node);
/// The node that would swallow a touch there, or null.
engine::Node* swallowerAt(engine::Vec2 location);
/// The shown widgets and menu items that a touch at their centre would reach.
std::vector<engine::Node*> reachableTargets();
bool isWithin(const engine::Node* node, const engine::Node* ancestor);

/// The classes of the running scene and of the shown layers of the game in it, back to front.
std::vector<std::string> shownScreens();
/// The names from the screen down to the node.
std::string describe(const engine::Node* node);
/// One line for each shown node that has a name, a text or a class of the game's.
void printTree(std::ostream& out);

}  // namespace play
