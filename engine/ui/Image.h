#pragma once

#include <string>

#include "engine/ui/Skin.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A picture. It takes the picture's size until setSize gives it one of its own; then its skin says how they meet.
class Image : public Widget {
public:
    static RefPtr<Image> create(std::string_view file);

    const std::string& getPictureName() const { return m_pictureName; }
    /// An empty name shows nothing.
    void setPicture(std::string_view file);
    PROPERTY(Skin, Skin);

protected:
    const Picture& picture() const { return m_picture; }
    void copyPictureTo(Image& copy) const;
    RefPtr<Widget> copyKind() const override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    std::string m_pictureName;
    Picture m_picture;
};

}  // namespace engine
