/*
 * Applies small changes to single widgets, mostly by one call to the engine. The button states all
 * go through setState(), which sets look and touch together. MyListSlider is the one helper with a
 * state of its own: setListLvp() stores the list and the ratio that refreshData() applies.
 */
#include "view/home/common/WidgetHelpers.h"

using namespace engine;

namespace {

// Both values are set on every change, so no state leaves behind the touch setting of the one
// before.
void setState(Button* button, Button::Look look, bool touchable) {
    button->setTouchable(touchable);
    button->setLook(look);
}

}  // namespace

void MyButton::setClickedDown(Button* button) {
    setState(button, Button::Look::kPressed, false);
}

void MyButton::setClickedNormal(Button* button) {
    setState(button, Button::Look::kNormal, true);
}

void MyButton::setClickedDisabled(Button* button) {
    setState(button, Button::Look::kDisabled, false);
}

void MyButton::setVisibleDisabled(Button* button) {
    setState(button, Button::Look::kDisabled, true);
}

void MyButton::setOnPressEnable(Button* button, bool enabled) {
    enabled ? setClickedNormal(button) : setClickedDisabled(button);
}

void MyButton::setSelected(Button* tab, bool selected) {
    // A selected tab takes no touches, so tapping it again does not choose it twice.
    selected ? setClickedDown(tab) : setClickedNormal(tab);
}

void MyButton::setPressedTextureScaleInSize(Button* button, float scale) {
    button->setPressedScale(scale);
}

void MyButton::setSwallow(Button* button, bool swallow) {
    button->setSwallowsTouches(swallow);
}

bool MyButton::hitTest(const Button* button, Vec2 worldPoint) {
    return button->containsWorldPoint(worldPoint);
}

void MyListView::updateInnerContainerSizeV(ListView* list) {
    list->layOutItems();
}

void MyListView::setDirectionParent(ListView* list, ScrollDir direction) {
    list->setDirection(direction);
}

void MyListSlider::setListLvp(ListView* list, ScrollDir direction) {
    m_list = list;
    const float height = list->getContentSize().height;
    // A slider 300 wide and a list 600 high give 0.5. A list without height gives 1, which avoids
    // a division by zero.
    m_ratio = height > 0 ? m_slider->getContentSize().width / height : 1;
    refreshData(direction);
}

void MyListSlider::refreshData(ScrollDir direction) {
    m_direction = direction;
    // Before setListLvp() there is no list and the ratio is 1. The ratio is not worked out again
    // here, so after a change of size setListLvp() has to be called.
    if (m_list) m_list->layOutItems();
    m_slider->setTrackScale(m_ratio);
}

void MyPageView::setPageIndex(PageView* pages, int index) {
    pages->setPageIndex(index);
}

void MyScrollView::setAutoScroll(ScrollView* view, bool scrolling) {
    view->setAutoScrolling(scrolling);
}

void MyTextField::closeKeyBoard(TextField* field) {
    field->endEditing();
}

Rect MyRect::createWithPointAndSize(Vec2 point, Size size) {
    return {point.x, point.y, size.width, size.height};
}
