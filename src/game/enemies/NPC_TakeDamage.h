#pragma once

#include <string>
#include <string_view>

#include "game/enemies/NPC_Master.h"

namespace Tolvane {

/// Where every hit on a zombie enters: one on each hit-box bone and one on the root. None of its entry points
/// does anything to a dead zombie. `knockType` is one of knockTypes and `atkType` one of attackTypes.
class NPC_TakeDamage : public NpcComponent {
public:
    int damageMultiplier = 1;  ///< on struck hits; the head's is 2
    bool isHeadShot = false;   ///< this is the head
    bool isDusty = false;      ///< a rock covers it: hitters call ProcessDustyDamage() instead
    int dustyRanNum = 0;       ///< the roll for a rock, which grows on 0
    int dustyHealth = 0;
    engine::Ref<engine::Object> myDusty;
    bool isNpcHitOnGround = false;          ///< its landing is heard
    std::string groundStr{tags::Untagged};  ///< the tag of the ground, on which a falling body thuds
    FIELDS(damageMultiplier, isHeadShot, isDusty, dustyRanNum, dustyHealth, myDusty, isNpcHitOnGround,
           groundStr)

    void ProcessStruckDamage(std::string_view knockType, int damage, std::string_view atkType);
    /// `burnTime` and `freezeTime` are seconds.
    void ProcessBurnDamage(int damage, std::string_view atkType, float burnTime);
    void ProcessFreezeDamage(int damage, std::string_view atkType, float freezeTime);
    /// Wears the rock down. The zombie feels nothing.
    void ProcessDustyDamage(int damage);
    /// The player takes hold of it from behind.
    void ProcessStrangled(engine::Ref<engine::Object> playerTrans);
    void ProcessDone(engine::Ref<engine::Object> doneTrans);

private:
    void onEnable() override;
    void onFirstFrame() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onCollisionEnter(const engine::Collision& collision) override;

    void CheckHeadShot(std::string_view atkType);
    void React(std::string_view knockType);
    int RollArmour() const;
    void GrowArmour();
    void CheckHitGround(const engine::Object& other);
};

}  // namespace Tolvane
