#include "News/cEngage.h"

using namespace engine;

namespace {

constexpr Color kShade = kBlack.withAlpha(204);  // 80%
constexpr int kHoleZ = 99;

}  // namespace

cEngage::cEngage() {
    setAnchor(anchor::kBottomLeft);
    setOnTap([this] { iTouch(); });
    for (Node* node : holeNodes()) node->setAnchor(anchor::kBottomLeft);
    m_mask->setBlend(Blend::kErase);
    m_frame->setOpacity(0);
    m_hand->setOpacity(0);
    m_hand->setTintsChildren(false);
    addChild(m_frame, kHoleZ);
    addChild(m_hand, kHoleZ);
}

bool cEngage::create(Size size, Vec2 point, const std::string& picture, TapHandler callback) {
    removeChild(m_sheet);
    addChild(getBlend(size, point, picture, callback));
    m_point = point;
    m_size = size;
    m_callback = std::move(callback);
    return true;
}

RenderTexture* cEngage::getBlend(Size size, Vec2 point, const std::string& picture, const TapHandler& callback) {
    setSize(size);
    m_sheet = RenderTexture::create(size);
    m_sheet->setPosition(size.centre());
    setHighlightRect(point, picture, callback);
    return m_sheet;
}

bool cEngage::setHighlightRect(Vec2 point, const std::string& picture, const TapHandler& callback) {
    if (!m_sheet) return false;
    m_mask->setPicture(Picture::file(picture));
    m_hand->setPicture(m_mask->getPicture());
    m_frame->setPicture(picture);
    m_frame->setTouchable(true);
    m_frame->setOnTap(callback);
    for (Node* node : holeNodes()) node->setPosition(point);
    redraw();
    return true;
}

bool cEngage::setBlendImage(const std::string& picture) {
    return m_sheet && create(m_size, m_point, picture, m_callback);
}

bool cEngage::setPoint(Vec2 point) {
    if (!m_sheet) return false;
    m_point = point;
    for (Node* node : holeNodes()) node->setPosition(point);
    redraw();
    return true;
}

bool cEngage::setScaling(float x, float y) {
    if (!m_sheet) return false;
    for (Node* node : holeNodes()) node->setScale(x, y);
    redraw();
    return true;
}

bool cEngage::setCallback(TapHandler callback) {
    if (!m_sheet) return false;
    m_callback = std::move(callback);
    m_frame->setTouchable(true);
    m_frame->setOnTap(m_callback);
    return true;
}

void cEngage::SetVisible(bool visible) {
    setVisible(visible);
    setTouchable(visible);
    m_frame->setTouchable(visible);
}

void cEngage::redraw() {
    m_sheet->clear(kShade);
    m_sheet->stamp(*m_mask);
}
