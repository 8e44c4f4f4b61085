#pragma once

#include "engine/core/Property.h"
#include "engine/core/Ref.h"

/// The user object of a pedal. It says whether the next landing on that pedal continues a combo.
class PedalCombo : public engine::Ref {
public:
    static engine::RefPtr<PedalCombo> create() { return engine::make<PedalCombo>(); }

    PROPERTY(bool, ComboState);
};
