#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"

namespace test {

/// Stands beside an Animator, notes its clip events and runs a test's own IK pass.
class AnimationProbe : public engine::Component {
public:
    std::vector<std::string> heard;
    std::function<void(engine::Animator&)> ikPass;

    void Note() { heard.emplace_back("Note"); }
    void Late() { heard.emplace_back("Late"); }
    void Rebind() { get<engine::Animator>()->rebind(); }

    void onAnimatorIK() override {
        if (ikPass) ikPass(*get<engine::Animator>());
    }
};

}  // namespace test
