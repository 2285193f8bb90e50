#pragma once

#include <vector>

#include "engine/scene/Call.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {

/// An element that can be clicked and shows that it is pressed. A click runs the calls of the asset and then
/// the listeners, all of them, even if one hides the button.
///
///     Button: {onClick: ["@GameManager GameManager_Master.ExitGame"]}
class Button : public Component, public PointerHandler {
public:
    /// `clicked.subscribe(this, &Menu::Open)`, or `listen(button->clicked, ...)` until disabled.
    Event<> clicked;

    template <class FieldVisitor>
    void visitFields(FieldVisitor& visitor) {
        visitor("onClick", calls_);
    }

private:
    void onClick(const PointerEvent& event) override;

    std::vector<Call> calls_;
};

}  // namespace engine
