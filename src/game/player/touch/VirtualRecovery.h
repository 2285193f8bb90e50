#pragma once

#include "game/player/touch/VirtualControl.h"

namespace Tolvane {

class Player_Master;

/// The control of a health or mind item. Held for the recovery time, it restores the player and uses the item
/// up; let go earlier, it does nothing.
class VirtualRecovery : public VirtualItemControl {
public:
    float recoveryTime = 0.0f;  ///< seconds held so far
    float multipleNum = 0.1f;   ///< seconds between two counts
    bool isRecoveryTouch = false;
    FIELDS(recoveryTime, multipleNum, isRecoveryTouch)

protected:
    virtual bool IsFull(const Player_Master& player) const = 0;
    virtual void Restore(const Player_Master& player) const = 0;

private:
    void Press() override;
    void Release() override;
    engine::Sequence CoruRecovery(float duration);
    void RecoveryDestroyed() const;

    engine::SequenceHandle use;
};

class VirtualRecoveryHealth : public VirtualRecovery {
    bool IsFull(const Player_Master& player) const override;
    void Restore(const Player_Master& player) const override;
};

class VirtualRecoveryMind : public VirtualRecovery {
    bool IsFull(const Player_Master& player) const override;
    void Restore(const Player_Master& player) const override;
};

}  // namespace Tolvane
