/*
 * Places skeletons at the centre of a node and runs the whole-body figure's answer to a tap. The
 * tap itself starts no animation: it sets the caller's `touched` flag, and the skeleton's complete
 * listener acts on the flag when the current loop ends. A static switch closes at the tap and
 * opens again when the answer has played, so taps in between are dropped.
 */
#include "view/home/common/MySpineHelper.h"

#include "engine/skeleton/SkeletonNode.h"
#include "engine/ui/Widget.h"
#include "util/GameSound.h"

using namespace engine;

namespace {

constexpr int kIdleTrack = 0;
constexpr int kAnswerTrack = 1;
constexpr float kSmallFigureY = 10;

}  // namespace

SkeletonNode* MySpineHelper::addAtRest(Node* parent, const std::string& name, int localZ) {
    SkeletonNode* skeleton = parent->add(SkeletonNode::create(name), localZ);
    skeleton->setPosition(parent->getContentSize().centre());
    return skeleton;
}

SkeletonNode* MySpineHelper::addCentred(Node* parent, const std::string& name, const std::string& animation, bool loop,
                                        float scale) {
    SkeletonNode* skeleton = parent->add(SkeletonNode::create(name, scale));
    skeleton->setPosition(parent->getContentSize().centre());
    skeleton->setAnimation(0, animation, loop);
    return skeleton;
}

void MySpineHelper::setShrunkenRoleSpine(Widget* widget, const std::string& name, float scale) {
    addCentred(widget, name, "JumpStatic", true, scale)->setPositionY(kSmallFigureY);
}

SkeletonNode* MySpineHelper::setWholeRoleSpine(int roleId, SkeletonNode*& skeleton, Widget* image,
                                               const std::string& name, bool& touched, float scale) {
    m_roleSpineTouchSwitch = true;
    GameSound::setRoleEffId(roleId);
    touched = false;
    skeleton = addCentred(image, name, "Wait", true, scale);
    // The pointer is captured by value because `skeleton` is the caller's variable and may be
    // reassigned. `touched` is captured by reference, so the tap and the listener work on the same
    // flag.
    skeleton->setCompleteListener(
        [figure = skeleton, &touched](int track) { onRoleAnimationComplete(figure, track, touched); });
    image->setOnTap([&touched] { onRoleImageTouched(touched); });
    return skeleton;
}

void MySpineHelper::onRoleAnimationComplete(SkeletonNode* skeleton, int track, bool& touched) {
    // After a tap, the end of track 0 starts "Event" on track 1 and clears the flag, so further
    // ends of the "Wait" loop match neither branch until track 1 completes.
    if (track == kIdleTrack && touched) {
        skeleton->setAnimation(kAnswerTrack, "Event", false);
        touched = false;
        GameSound::playRoleClickEff();
    } else if (track == kAnswerTrack && !touched) {
        m_roleSpineTouchSwitch = true;
        skeleton->setAnimation(kIdleTrack, "Wait", true);
    }
}

void MySpineHelper::onRoleImageTouched(bool& touched) {
    if (!m_roleSpineTouchSwitch) return;
    touched = true;
    m_roleSpineTouchSwitch = false;
}
