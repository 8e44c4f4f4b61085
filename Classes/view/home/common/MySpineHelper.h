#pragma once

#include <string>

namespace engine {
class Node;
class SkeletonNode;
class Widget;
}  // namespace engine

/// Puts skeletons on widgets, above all the figures of the roles.
class MySpineHelper {
public:
    /// Adds the skeleton of that name at the centre of `parent`, playing nothing yet.
    static engine::SkeletonNode* addAtRest(engine::Node* parent, const std::string& name, int localZ = 0);
    /// Adds it there and starts the animation on track 0.
    static engine::SkeletonNode* addCentred(engine::Node* parent, const std::string& name, const std::string& animation,
                                            bool loop, float scale = 1);

    /// The small jumping figure.
    static void setShrunkenRoleSpine(engine::Widget* widget, const std::string& name, float scale);
    /// The whole-body figure, which answers a tap on the image at the end of its current loop. `touched` says that
    /// an answer is due, and must live as long as the image does.
    static engine::SkeletonNode* setWholeRoleSpine(int roleId, engine::SkeletonNode*& skeleton, engine::Widget* image,
                                                   const std::string& name, bool& touched, float scale);

private:
    static void onRoleAnimationComplete(engine::SkeletonNode* skeleton, int track, bool& touched);
    static void onRoleImageTouched(bool& touched);

    /// Whether a tap on a whole-body figure is taken; one switch serves all figures.
    static inline bool m_roleSpineTouchSwitch = true;
};
