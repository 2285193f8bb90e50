#pragma once

#include <string>
#include <vector>

#include "game/core/GameComponent.h"

namespace Tolvane {

class Stage_Master;

/// A child of a stage. It sends a wave and its reinforcements when the player walks into the armed stage, and
/// arms the stage again once the player has been away from it for two days.
class Stage_EnemySpawner : public GameComponent {
public:
    engine::Template spawnEffect;  ///< shown where a zombie appears
    float spawnCoolTime = 0.0f;    ///< time of the day clock gathered towards arming again
    int todayRanNpcNum = 0;        ///< the wave size drawn last
    int numberToSpawn = 0;         ///< the size of the wave, then the reinforcements left
    std::vector<engine::Ref<engine::Object>> listCurrentEnemy;  ///< the wave and its reinforcements
    FIELDS(spawnEffect, spawnCoolTime, todayRanNpcNum, numberToSpawn, listCurrentEnemy)

    /// Deletes what was saved of the stages of all floors, which leaves them armed.
    static void ForgetAllStages(engine::Store& store);

private:
    void onEnable() override;

    void CheckDistance();
    int SetTodayNpcNum();
    void SpawnNpcs();
    void SpawnNpc();
    /// The place nearest to `drawn` that the player can walk to from where they stand.
    engine::Vec3 WithinReach(engine::Vec3 drawn) const;
    void AnnounceBattle() const;
    engine::Sequence StartAddSpawnNpc();

    engine::Sequence StartSpawnCoolTime();
    void IncreaseCoolTime(float flowTime);

    std::string KeyOf(std::string_view prefix) const;
    void NewNpcSpawnerSet() const;
    void SaveNpcSpawnerSet() const;
    engine::Sequence CorLoadNpcSpawnerSet();

    engine::Ref<Stage_Master> stageMaster;
};

}  // namespace Tolvane
