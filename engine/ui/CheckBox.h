#pragma once

#include "engine/ui/Image.h"

namespace engine {

/// Shows one of two pictures. A tap flips it before the tap handler runs.
class CheckBox : public Image {
public:
    CheckBox() { setTouchable(true); }

    void setCheckedPicture(std::string_view file) { m_checkedPicture = Skin::load(file); }
    bool isChecked() const { return m_checked; }
    void setChecked(bool checked) { m_checked = checked; }

protected:
    RefPtr<Widget> copyKind() const override;
    void onTapped() override { m_checked = !m_checked; }
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Picture m_checkedPicture;
    bool m_checked = false;
};

}  // namespace engine
