/*
 * Builds a tree of widgets from a layout file. For each spec, build makes the widget by its kind,
 * places it in its parent's area, reads the properties common to all kinds and then does the same
 * for the children inside the area that the widget offers them. One Properties object per widget
 * serves all these steps, and its reads must be done before the closing rejectUnread. A
 * LayoutError at any depth ends up in load, which reports it and returns null instead of part of a
 * tree.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/scene/Director.h"
#include "engine/ui/LayoutProperties.h"
#include "engine/ui/Widgets.h"

namespace engine {
namespace {

using Properties = LayoutProperties;

constexpr float kSmallestFont = 4;
constexpr float kLargestFont = 300;
constexpr float kWidestOutline = 20;

// Giving borders is what selects slicing, as "fit" has no word for it. A fit that is named as well
// wins over slicing, and the borders are still passed on.
Skin readSkin(Properties& from, PictureFit usual) {
    const std::optional<Insets> borders = from.insets("slice");
    const PictureFit fit = from.choice("fit", borders ? PictureFit::kSlice : usual,
                                       {{"contain", PictureFit::kContain},
                                        {"cover", PictureFit::kCover},
                                        {"stretch", PictureFit::kStretch},
                                        {"caps", PictureFit::kCaps}});
    return {fit, borders.value_or(Insets{})};
}

TextAlign readAlign(Properties& from) {
    return from.choice("align", TextAlign::kCentre,
                       {{"left", TextAlign::kLeft}, {"centre", TextAlign::kCentre}, {"right", TextAlign::kRight}});
}

TextStyle readTextStyle(Properties& from) {
    TextStyle style;
    style.size = std::clamp(from.number("font", style.size), kSmallestFont, kLargestFont);
    style.color = from.color("color", style.color);
    style.outlineWidth = std::clamp(from.number("outline", 0), 0.f, kWidestOutline);
    style.outlineColor = from.color("outlineColor", style.outlineColor);
    style.shadowOffset = from.pair("shadow").value_or(RelativePair{}).pixels;
    // A shadow with an offset but no color is black; without an offset the style's own shadow
    // color stays the default.
    style.shadowColor = from.color("shadowColor", style.shadowOffset == Vec2(0, 0) ? style.shadowColor : kBlack);
    style.align = readAlign(from);
    return style;
}

template <typename T>
RefPtr<T> makePictured(Properties& from) {
    RefPtr<T> widget = make<T>();
    widget->setPicture(from.text("picture"));
    // The kind's own fit is the default, so it is read from the new widget before the skin is
    // replaced.
    widget->setSkin(readSkin(from, widget->getSkin().fit));
    return widget;
}

template <typename T>
RefPtr<T> makeScrolling(Properties& from) {
    RefPtr<T> view = make<T>();
    view->setDirection(from.choice("direction", view->getDirection(),
                                   {{"vertical", ScrollDirection::kVertical},
                                    {"horizontal", ScrollDirection::kHorizontal},
                                    {"none", ScrollDirection::kNone}}));
    view->setThumbColor(from.color("thumb", view->getThumbColor()));
    return view;
}

RefPtr<Widget> makePanel(Properties& from) {
    const RefPtr<Panel> panel = Panel::create();
    panel->setFill(from.color("fill", panel->getFill()));
    return panel;
}

RefPtr<Widget> makeText(Properties& from) {
    using Align = Text::VerticalAlign;
    const RefPtr<Text> text = Text::create(from.text("text"), readTextStyle(from));
    text->setVerticalAlign(from.choice("valign", Align::kMiddle,
                                       {{"top", Align::kTop}, {"middle", Align::kMiddle}, {"bottom", Align::kBottom}}));
    return text;
}

RefPtr<Widget> makeDigits(Properties& from) {
    const RefPtr<Digits> digits = make<Digits>();
    const Vec2 cell = from.pair("cell").value_or(RelativePair{}).pixels;
    // A missing cell reads as 0 by 0 and is refused here too.
    if (cell.x < 1 || cell.y < 1) from.fail("cell", "must give the size of one digit");
    const std::string first = from.text("first");
    // Only the first character counts; without one the strip starts at '0'.
    digits->setStrip({Skin::load(from.text("picture")), {cell.x, cell.y}, first.empty() ? '0' : first[0]});
    digits->setAlign(readAlign(from));
    digits->setText(from.text("text"));
    return digits;
}

RefPtr<Widget> makeButton(Properties& from) {
    const RefPtr<Button> button = makePictured<Button>(from);
    button->setPressedPicture(from.text("pressed"));
    button->setDisabledPicture(from.text("disabled"));
    button->setSink(from.number("sink", 0));
    return button;
}

RefPtr<Widget> makeCheckBox(Properties& from) {
    const RefPtr<CheckBox> box = makePictured<CheckBox>(from);
    box->setCheckedPicture(from.text("checkedPicture"));
    box->setChecked(from.flag("checked", false));
    return box;
}

RefPtr<Widget> makeBar(Properties& from) {
    const RefPtr<LoadingBar> bar = makePictured<LoadingBar>(from);
    bar->setPercent(from.number("percent", 0));
    return bar;
}

RefPtr<Widget> makeSlider(Properties& from) {
    const RefPtr<Slider> slider = makePictured<Slider>(from);
    slider->setFillPicture(from.text("fillPicture"));
    slider->setKnobPicture(from.text("knob"));
    slider->setPercent(from.number("percent", 0));
    return slider;
}

RefPtr<Widget> makeField(Properties& from) {
    const RefPtr<TextField> field = make<TextField>();
    field->setLook({.picture = Skin::load(from.text("picture")),
                    .skin = readSkin(from, PictureFit::kStretch),
                    .style = readTextStyle(from),
                    .hint = from.text("hint"),
                    .hintColor = from.color("hintColor", kWhite),
                    .masked = from.flag("masked", false)});
    field->setMaxLength(static_cast<int>(from.number("maxLength", static_cast<float>(field->getMaxLength()))));
    field->setText(from.text("text"));
    return field;
}

RefPtr<Widget> makeScroll(Properties& from) {
    const RefPtr<ScrollView> view = makeScrolling<ScrollView>(from);
    // Makers are not told the parent's size, so only the pixel part counts.
    const Vec2 inner = from.pair("inner").value_or(RelativePair{}).pixels;
    view->setInnerSize({inner.x, inner.y});
    return view;
}

RefPtr<Widget> makeList(Properties& from) {
    const RefPtr<ListView> list = makeScrolling<ListView>(from);
    list->setGap(from.number("gap", 0));
    return list;
}

RefPtr<Widget> makeKind(const std::string& kind, Properties& from) {
    static const std::map<std::string, std::function<RefPtr<Widget>(Properties&)>> kMakers{
        {"panel", makePanel},   {"image", makePictured<Image>}, {"text", makeText}, {"digits", makeDigits},
        {"button", makeButton}, {"checkbox", makeCheckBox},     {"bar", makeBar},   {"slider", makeSlider},
        {"field", makeField},   {"scroll", makeScroll},         {"list", makeList}, {"pages", makeScrolling<PageView>}};
    // The kind must be in the map: for another one, at throws std::out_of_range, which is not the
    // LayoutError that load catches.
    return kMakers.at(kind)(from);
}

/// Where this repetition lies in its row or grid. Along an axis on which the pin is the centre, so is the whole run.
Vec2 repetitionOffset(const WidgetSpec& spec, Properties& from, Size parent, Vec2 pin) {
    const Vec2 step = from.pair("step").value_or(RelativePair{}).in(parent);
    const int columns = static_cast<int>(from.number("columns", 0));
    // Without columns both axes count on together, so a step of (10, 0) makes a row and (0, -10) a
    // column.
    Vec2 cell(spec.index, spec.index);
    Vec2 last(spec.count - 1, spec.count - 1);
    if (columns > 0) {
        // With 3 columns, the item at index 4 of 5 gets cell (1, 1), and last is (2, 1).
        cell = Vec2(spec.index % columns, spec.index / columns);
        last = Vec2(std::min(columns, spec.count) - 1, (spec.count - 1) / columns);
    }
    for (int axis = 0; axis < 2; ++axis) {
        // Shifts by half the run: with last at 2, the cells 0, 1 and 2 become -1, 0 and 1. A short
        // last row shifts like the full ones and is not centred by itself.
        if (pin[axis] == anchor::kCentre[axis]) cell[axis] -= last[axis] / 2;
    }
    return cell * step;
}

void place(Widget& widget, const WidgetSpec& spec, Properties& from, Size parent) {
    // Without a size the widget keeps the one its maker left it with, such as that of its picture.
    if (const std::optional<RelativePair> size = from.pair("size")) {
        const Vec2 extent = size->in(parent);
        // A negative pixel part could take the extent below 0 in a small parent.
        widget.setSize({std::max(extent.x, 0.f), std::max(extent.y, 0.f)});
        widget.setStretch(size->share);
    }
    // The dock stands in for a missing pin and a missing anchor, so a dock in a corner lays the
    // widget's corner on the parent's.
    const Vec2 dock = from.point("dock").value_or(anchor::kCentre);
    const Vec2 pin = from.point("pin").value_or(dock);
    RelativePair at = from.pair("at").value_or(RelativePair{});
    at.share += pin;
    widget.setAnchor(from.point("anchor").value_or(dock));
    widget.setPin(at.share);
    // The offset gets the bare pin, since a share from "at" would move it off the centre and
    // switch the centring off.
    widget.setPosition(at.in(parent) + repetitionOffset(spec, from, parent, pin));
}

void readCommon(Widget& widget, Properties& from) {
    widget.setName(from.text("name"));
    widget.setTag(static_cast<int>(from.number("tag", Node::kNoTag)));
    widget.setLocalZ(static_cast<int>(from.number("z", 0)));
    widget.setVisible(from.flag("visible", true));
    widget.setRotation(from.number("rotation", 0));
    widget.setColor(from.color("tint", kWhite));
    widget.setOpacity(static_cast<int>(from.number("opacity", 255)));
    widget.setClipsChildren(from.flag("clip", widget.getClipsChildren()));
    // The pair's pixel part holds the plain scale factors.
    if (const std::optional<RelativePair> scale = from.pair("scale")) widget.setScale(scale->pixels.x, scale->pixels.y);
    // The default is the kind's own setting, so a button stays touchable unless the file says
    // otherwise.
    if (const bool touch = from.flag("touch", widget.isTouchable()); touch != widget.isTouchable()) {
        widget.setTouchable(touch);
    }
    widget.setMotion(from.choice(
        "motion", Motion::kNone,
        {{"pop", Motion::kPop}, {"pulse", Motion::kPulse}, {"bob", Motion::kBob}, {"spin", Motion::kSpin}}));
}

RefPtr<Widget> build(const WidgetSpec& spec, Size parent) {
    Properties from(spec);
    RefPtr<Widget> widget = makeKind(spec.kind, from);
    place(*widget, spec, from, parent);
    readCommon(*widget, from);
    // Comes after place, because the children are measured against the area of the widget as it
    // has been sized there.
    for (const WidgetSpec& child : spec.children) widget->addItem(build(child, widget->getItemArea()));
    // Last, since a pressed look moves the children.
    if (auto* button = dynamic_cast<Button*>(widget.get())) {
        using Look = Button::Look;
        // Read only for buttons, so a look on another kind is left for rejectUnread.
        button->setLook(
            from.choice("look", Look::kNormal, {{"pressed", Look::kPressed}, {"disabled", Look::kDisabled}}));
    }
    from.rejectUnread();
    return widget;
}

}  // namespace

RefPtr<Widget> Layout::load(const std::string& file) {
    try {
        return build(readLayoutSource(file, Files::read), windowSize());
    } catch (const LayoutError& error) {
        reportMissing("layout", file, error.what());
        return nullptr;
    }
}

}  // namespace engine
