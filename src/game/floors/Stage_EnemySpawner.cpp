#include "game/floors/Stage_EnemySpawner.h"

#include "engine/navigation/Navigation.h"
#include "engine/scene/Register.h"
#include "engine/store/Store.h"
#include "game/core/GameManager_Language.h"
#include "game/core/GameManager_TodayDate.h"
#include "game/enemies/NPC_StatePattern.h"
#include "game/floors/GameManager_ResourcesLoad.h"
#include "game/floors/Hall_Master.h"
#include "game/floors/Stage_EnableStage.h"
#include "game/floors/Stage_Master.h"
#include "game/player/controller/StateManager.h"

namespace Tolvane {

using namespace engine;

REGISTER_COMPONENT(Stage_EnemySpawner);

namespace {
constexpr int kWaveBeforeBands = 3;   ///< each band of days adds one zombie to it
constexpr float kLeastOffset = 0.2f;  ///< metres from the tile, in x and in z
constexpr float kMostOffset = 0.4f;
constexpr int kSpawnAnimations = 2;
/// Metres. A player farther from the walkable floor stands in a nook that it leaves out, and the floor
/// nearest may be across a wall.
constexpr float kOffTheFloor = 0.5f;
constexpr float kEffectSeconds = 3.0f;

constexpr int kLeastReinforcementWait = 10;  ///< seconds
constexpr int kMostReinforcementWait = 14;
constexpr int kCrowdedAbove = 10;  ///< zombies on the floor

constexpr float kDaysToArm = 2.0f;

constexpr std::string_view kArmedKey = "IsNpcSpawn";
constexpr std::string_view kCoolTimeKey = "IsSpawnCoolTime";
}  // namespace

void Stage_EnemySpawner::onEnable() {
    stageMaster = object().parent()->get<Stage_Master>();
    listen(stageMaster->EventSpawnEnemy, &Stage_EnemySpawner::CheckDistance);
    listen(GameMaster()->EventTodayDateIncrease, &Stage_EnemySpawner::IncreaseCoolTime);
    ListenToState(&Stage_EnemySpawner::NewNpcSpawnerSet, &Stage_EnemySpawner::SaveNpcSpawnerSet,
                  [this] { start(CorLoadNpcSpawnerSet()); });
}

// --- The battle ---

void Stage_EnemySpawner::CheckDistance() {
    if (stageMaster->canNpcSpawn) SpawnNpcs();
}

int Stage_EnemySpawner::SetTodayNpcNum() {
    if (const int band = TodayBand()) todayRanNpcNum = kWaveBeforeBands + band + random().range(0, 2);
    return todayRanNpcNum;
}

void Stage_EnemySpawner::SpawnNpcs() {
    listCurrentEnemy.clear();
    numberToSpawn = SetTodayNpcNum() + stageMaster->npcSpawnNum;
    for (int i = 0; i < numberToSpawn; ++i) SpawnNpc();
    AnnounceBattle();

    stageMaster->canNpcSpawn = false;
    spawnCoolTime = 0.0f;
    stopAllSequences();
    if (numberToSpawn > 0) start(StartAddSpawnNpc());
    start(StartSpawnCoolTime());
}

void Stage_EnemySpawner::SpawnNpc() {
    const std::string& name = random().pick(OnGameManager<GameManager_ResourcesLoad>()->npcNames);
    // The last tile is the one at the entrance.
    const auto& tiles = stageMaster->get<Stage_EnableStage>()->listFloor;
    Vec3 spawnPosition =
        tiles.at(static_cast<std::size_t>(random().range(0, static_cast<int>(tiles.size()) - 1)))->position();
    spawnPosition.x += random().range(kLeastOffset, kMostOffset);
    spawnPosition.z += random().range(kLeastOffset, kMostOffset);
    spawnPosition.y = 0.0f;
    spawnPosition = WithinReach(spawnPosition);

    const auto npc = instantiate(GameManager_ResourcesLoad::GetNPC(name), spawnPosition, kNoRotation);
    npc->setRotation(RandomYaw(random()));
    listCurrentEnemy.push_back(npc);
    ++Hall_Master::_instance->_enemyQuantity;
    if (const auto brain = npc->get<NPC_StatePattern>()) {
        brain->npcSpawnStep = static_cast<float>(random().range(0, kSpawnAnimations));
    }
    instantiate(spawnEffect, spawnPosition, kNoRotation)->destroy(kEffectSeconds);
}

Vec3 Stage_EnemySpawner::WithinReach(Vec3 drawn) const {
    // A zombie is set down on the walkable floor nearest to where it is drawn. On a tile under a barricade
    // that can be a pocket between the barricade and the furniture, which neither it nor the player could
    // leave or enter, and the battle could not be won; so it starts where the path from the player gives out.
    // From a player in a nook there is no telling, and it stays where it was drawn.
    if (!Player()) return drawn;
    const auto standing = navigation().samplePosition(Player()->position(), kOffTheFloor);
    if (!standing) return drawn;
    const auto path = navigation().findPath(*standing, drawn);
    if (!path || path->complete) return drawn;
    return {path->corners.back().x, drawn.y, path->corners.back().z};
}

void Stage_EnemySpawner::AnnounceBattle() const {
    GameManager_Master& master = *GameMaster();
    // A second wave joins the battle that runs; starting anew would wipe its kills and its record.
    if (!master.isBattle) {
        master.isBattle = true;
        master.CallEventBattleStart();
    }
    ShowMessage(Texts().textStartBattle);
    master.CallEventIsClearStageUIDisable();
    master.CallEventCheckQuestChange();
}

Sequence Stage_EnemySpawner::StartAddSpawnNpc() {
    while (GameMaster()->isBattle) {
        co_await seconds(
            static_cast<float>(random().range(kLeastReinforcementWait, kMostReinforcementWait + 1)));
        const int alive = Hall_Master::_instance->_enemyQuantity;
        if (alive > kCrowdedAbove || !stageMaster->isInPlayer) continue;
        if (alive <= 0 || numberToSpawn <= 0) break;
        --numberToSpawn;
        SpawnNpc();
    }
    listCurrentEnemy.clear();
}

// --- Arming again ---

Sequence Stage_EnemySpawner::StartSpawnCoolTime() {
    const auto today = GameManager_TodayDate::_instance;
    while (!stageMaster->canNpcSpawn) {
        co_await seconds(today->waitForSecondsToday);
        if (stageMaster->isInPlayer) continue;
        spawnCoolTime += today->flowTime;
        if (spawnCoolTime >= kDaysToArm * today->oneDayTime) {
            spawnCoolTime = 0.0f;
            stageMaster->canNpcSpawn = true;
            stageMaster->ChangeMiniMapStageColor();
        }
    }
}

void Stage_EnemySpawner::IncreaseCoolTime(float flowTime) {
    const auto states = OnPlayer<Kestrune::StateManager>();
    if (states && states->isRest && !stageMaster->canNpcSpawn) spawnCoolTime += flowTime;
}

// --- Saving ---

void Stage_EnemySpawner::ForgetAllStages(Store& store) {
    store.removeWithPrefix(kArmedKey);
    store.removeWithPrefix(kCoolTimeKey);
}

std::string Stage_EnemySpawner::KeyOf(std::string_view prefix) const {
    return concat(prefix, Hall_Master::_instance->_hallFloor, stageMaster->myStageNum);
}

void Stage_EnemySpawner::NewNpcSpawnerSet() const {
    stageMaster->canNpcSpawn = true;
}

void Stage_EnemySpawner::SaveNpcSpawnerSet() const {
    SaveFlag(KeyOf(kArmedKey), stageMaster->canNpcSpawn);
    store().setFloat(KeyOf(kCoolTimeKey), spawnCoolTime);
}

Sequence Stage_EnemySpawner::CorLoadNpcSpawnerSet() {
    co_await nextFrame();
    stageMaster->canNpcSpawn = LoadFlag(KeyOf(kArmedKey));
    spawnCoolTime = LoadAmount(KeyOf(kCoolTimeKey));
    co_await nextFrame();
    co_await nextFrame();
    // The time that passed on other floors. A resumed floor was saved with its stages up to date, and the
    // stack time then holds only what they have counted already.
    if (!GameMaster()->isResumeStart) spawnCoolTime += GameManager_TodayDate::_instance->stackTime;
    co_await nextFrame();
    if (stageMaster->canNpcSpawn) spawnCoolTime = 0.0f;
    co_await StartSpawnCoolTime();
}

}  // namespace Tolvane
