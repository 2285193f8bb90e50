#pragma once

#include "engine/ui/Pointer.h"
#include "game/core/GameComponent.h"

namespace Tolvane {

/// An on-screen control that acts when a finger comes down on it.
class VirtualControl : public GameComponent, public engine::PointerHandler {
protected:
    virtual void Press() = 0;

private:
    void onPointerDown(const engine::PointerEvent& /*event*/) final { Press(); }
};

/// One that acts for as long as it is held. Lifting the finger or hiding the control always releases it,
/// whatever the state of the game, so Release() must be harmless when nothing is held.
class VirtualHeldControl : public VirtualControl {
protected:
    virtual void Release() = 0;

private:
    void onPointerUp(const engine::PointerEvent& /*event*/) final { Release(); }
    void onDisable() final { Release(); }
};

/// A held control on the canvas of an item.
class VirtualItemControl : public VirtualHeldControl {
protected:
    template <class T>
    engine::Ref<T> OnItem() const {
        return object().getInParents<T>();
    }
    /// The item is in the hands and time runs.
    bool IsItemInUse() const;
};

}  // namespace Tolvane
