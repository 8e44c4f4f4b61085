#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Layer.h"
#include "engine/ui/Widgets.h"

/// The sound that a tap makes.
enum class TapSound { kClick, kClose, kPage, kNone };

/// Base of every screen that is built from a layout file. A screen loads its layout and wires its taps in init(),
/// fills itself in onEnter(), and goes with close(). Widgets are named by a path such as "m_okBtn/label".
class ScreenLayer : public engine::Layer {
public:
    using Tap = std::function<void()>;

    /// The root widget of the layout.
    engine::Widget* layout() const { return m_layout; }

    /// A widget of the layout. Never null: see engine::Widget::find.
    template <typename T = engine::Widget>
    T* find(std::string_view path) const {
        return m_layout->find<T>(path);
    }

    /// Makes the widget touchable; a release inside it plays the sound and runs the closure.
    static void onTap(engine::Widget* widget, TapSound sound, Tap tap);
    static void onTap(engine::Widget* widget, Tap tap) { onTap(widget, TapSound::kClick, std::move(tap)); }
    static void play(TapSound sound);

    /// Takes the screen out of the scene. It lives to the end of the frame, so the caller may go on.
    void close();

protected:
    /// Adds the layout to the screen; false when the file is missing or damaged.
    bool loadLayout(const std::string& file, int localZ = 0);
    /// For the layers that many screens call on: with a missing or damaged file the layer is there, but empty.
    void loadLayoutOrBlank(const std::string& file, int localZ = 0);

    void onTap(std::string_view path, TapSound sound, Tap tap) const { onTap(find(path), sound, std::move(tap)); }
    void onTap(std::string_view path, Tap tap) const { onTap(find(path), std::move(tap)); }
    /// Wires a back button: the closing sound, then close().
    void closeOnTap(std::string_view path, TapSound sound = TapSound::kClose);

    /// These two serve text and digit labels alike.
    void setText(std::string_view path, const std::string& text) const;
    void setNumber(std::string_view path, long long number) const;
    void setPicture(std::string_view path, const std::string& picture) const;
    void setShown(std::string_view path, bool shown) const;
    /// These two fill a label, and hide the row or badge round it when there is nothing to say.
    void setRowText(std::string_view path, const std::string& text) const;
    void setBadgeCount(std::string_view path, long long count) const;

    /// Shows another screen beside this one, `dz` steps above it.
    void open(engine::Node* screen, int dz = 1);

private:
    engine::Widget* m_layout = nullptr;
};
