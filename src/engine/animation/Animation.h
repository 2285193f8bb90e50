#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/System.h"

namespace engine {

class Animator;

/// Advances the running animators, in the order in which they were enabled.
class Animation : public System {
public:
    using System::System;

    void add(Animator& animator);
    void remove(Animator& animator);

    void animate() override;

private:
    std::vector<Ref<Animator>> animators_;
};

}  // namespace engine
