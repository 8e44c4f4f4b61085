#pragma once

#include "view/home/buddy/CompoundBuddyListLayer.h"

namespace engine {
class SkeletonNode;
}

/// The three places of the fusion screen.
enum class BuddyType { kLeft = 0, kRight = 1, kResult = 2 };

/// Fusion: two buddies of one id and level become one of the next level. After the server has agreed, an animation
/// empties the inputs and reveals the result, which stays until the next tap.
class BuddyCompoundLayer : public ScreenLayer {
public:
    static engine::RefPtr<BuddyCompoundLayer> create() { return engine::make<BuddyCompoundLayer>(); }
    bool init() { return loadUI(); }

protected:
    void onEnter() override;

private:
    /// What a place shows; the id is 0 while it is empty.
    struct Face {
        int id = 0;
        int level = 0;
    };

    bool loadUI();
    void initVariate();
    void initState();
    void loadSpine();

    Face faceAt(BuddyType place) const;
    void refreshBuddyImg(BuddyType place);
    static void setBuddyImg(engine::Widget* image, engine::Button* lookButton, int id);
    void setCompoundCost();
    void showCaption(bool obtained);

    void touchEventChooseImg(ListType side);
    void onChooseBuddy();
    void look(BuddyType place);
    void fuse();
    void sendPair();
    void onComposeCardAck(Face result);
    void showSpine();
    void onFuseAnimationEnd(int track);
    /// Says whether a result was waiting.
    bool dismissResult();
    void leave();

    engine::RefPtr<BuddyListItem> m_left;
    engine::RefPtr<BuddyListItem> m_right;
    Face m_result;
    bool m_resultShown = false;
    int m_fusionCount = 0;
    /// A sibling, which goes when this screen is left.
    engine::RefPtr<CompoundBuddyListLayer> m_picker;
    engine::SkeletonNode* m_fusionEffect = nullptr;
};
