/*
 * Loads a picture by name, takes on its size and draws it through the skin.
 */
#include "engine/ui/Image.h"

namespace engine {

RefPtr<Image> Image::create(std::string_view file) {
    RefPtr<Image> image = make<Image>();
    image->setPicture(file);
    return image;
}

void Image::setPicture(std::string_view file) {
    m_pictureName = file;
    m_picture = Skin::load(m_pictureName);
    adoptSize(m_picture.size());
}

// Sets the fields directly, without setPicture, so the picture is not loaded again and adoptSize
// does not touch the copy's size.
void Image::copyPictureTo(Image& copy) const {
    copy.m_pictureName = m_pictureName;
    copy.m_picture = m_picture;
    copy.m_Skin = m_Skin;
}

RefPtr<Widget> Image::copyKind() const {
    const RefPtr<Image> copy = make<Image>();
    copyPictureTo(*copy);
    return copy;
}

void Image::draw(Renderer& renderer, const DrawState& state) {
    m_Skin.draw(renderer, m_picture, Rect::of(getContentSize()), state);
}

}  // namespace engine
