/*
 * Keeps the player's experience, level and upgrades, shows them and saves them. Gains fill
 * isCurrentExp; when it reaches isMaxExp, LevelUp() grants one point in playerMaster->experience,
 * and points pay for upgrades. The buttons lead to Buy(), which applies the price and cap rules of
 * an Upgrade record to the effect passed in, and SetExperienceUI() then redraws the rows from the
 * same records. Two tables of saved fields drive new games, saving and loading, so these three
 * stay in step.
 */
#include "game/player/vitals/Player_Experience.h"

#include "engine/scene/Register.h"
#include "engine/store/Store.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/GameManager_Language.h"
#include "game/floors/GameManager_ToggleFloorUI.h"
#include "game/player/vitals/PlayerVital.h"

using namespace engine;

namespace Tolvane {

REGISTER_COMPONENT(Player_Experience);

namespace {
// What the first level of a new game needs; EventMaxExperienceIncrease adds to it later.
constexpr float kExperiencePerLevel = 100.0f;
constexpr float kRecoveryStep = 25.0f;
constexpr float kGreatestRecovery = 100.0f;
constexpr float kSpeedStep = 0.2f;  // off the factor on a time
// Levels start at 1, so the cap comes at level 5. Four steps of 0.2 take a factor from 1.0 to
// about 0.2; a fifth would leave a time of about nothing.
constexpr int kSpeedUpgrades = 4;
constexpr Color kRefillCostColor{1.0f, 0.0f, 1.0f};

constexpr std::string_view kBars[] = {"CanvasExperience/PanelExperience/PanelExperienceBar",
                                      "CanvasScore/PanelScore/PanelScoreExperienceBar",
                                      "CanvasState/PanelStateExperienceBar"};

// Ties a store key to a Player_Master field and its value in a new game. A field added to a table
// below is reset, saved and loaded without further code. Changing a key cuts existing saves off
// from their value.
template <class T>
struct Saved {
    std::string_view key;
    T Player_Master::* field;
    T newGame;
};

constexpr Saved<int> kSavedInts[] = {
    {"PlayerLevel", &Player_Master::playerLevel, 1},
    {"experience", &Player_Master::experience, 0},
    {"NeedExpHealth", &Player_Master::needExpHealth, 1},
    {"NeedExpMind", &Player_Master::needExpMind, 1},
    {"NeedExpInventory", &Player_Master::needExpInventory, 1},
    {"NeedExpRecoveryValue", &Player_Master::needExpRecoveryValue, 1},
    {"NeedExpRecoverySpeed", &Player_Master::needExpRecoverySpeed, 1},
    {"NeedExpMakingSpeed", &Player_Master::needExpMakingSpeed, 1},
    {"NeedExpDetectEnemy", &Player_Master::needExpDetectEnemy, 1},
    {"healthLevel", &Player_Master::healthLevel, 1},
    {"mindLevel", &Player_Master::mindLevel, 1},
    {"InventoryLevel", &Player_Master::inventoryLevel, 1},
    {"recoveryValueLevel", &Player_Master::recoveryValueLevel, 1},
    {"recoverySpeedLevel", &Player_Master::recoverySpeedLevel, 1},
    {"makingSpeedLevel", &Player_Master::makingSpeedLevel, 1},
};
constexpr Saved<float> kSavedFloats[] = {
    {"recoveryValue", &Player_Master::recoveryValue, kRecoveryStep},
    {"recoverySpeed", &Player_Master::recoverySpeed, 1.0f},
    {"MakingSpeed", &Player_Master::makingSpeed, 1.0f},
};
constexpr std::string_view kCurrentExpKey = "currentExp";
constexpr std::string_view kMaxExpKey = "maxExp";
constexpr std::string_view kMaxInventoryKey = "IsMaxInventory";
}  // namespace

// One row of the upgrade panel and its rules. The member pointers let Buy() and ShowRow() work on
// whichever cost and level the record names. isAtCap is a function rather than a stored flag, as a
// purchase can change the answer.
struct Player_Experience::Upgrade {
    std::string_view name;  ///< as the objects of its row have it
    void (Player_Experience::*buy)();
    int Player_Master::* cost;
    int Player_Master::* level;
    // Added to the price after a purchase below the cap: at 5, prices run 1, 6, 11.
    int costGrowth;
    bool (*isAtCap)(const Player_Master&);
    bool refillsAtCap = false;  ///< otherwise it cannot be bought there

    std::string Row() const {
        return concat("CanvasExperience/PanelExperience/Scroll View Upgrade/Viewport/Content/Panel", name,
                      "Upgrade");
    }
    // Health and mind stay on sale at the cap as a refill; the others close there.
    bool IsAvailable(const Player_Master& player) const { return refillsAtCap || !isAtCap(player); }
};

using Self = Player_Experience;

const Self::Upgrade Self::kHealth{"Health",
                                  &Self::UpgradeMaxHealth,
                                  &Player_Master::needExpHealth,
                                  &Player_Master::healthLevel,
                                  5,
                                  [](const Player_Master& player) { return player.isMaxHealth; },
                                  true};
const Self::Upgrade Self::kMind{"Mind",
                                &Self::UpgradeMaxMind,
                                &Player_Master::needExpMind,
                                &Player_Master::mindLevel,
                                4,
                                [](const Player_Master& player) { return player.isMaxMind; },
                                true};
const Self::Upgrade Self::kInventory{"Inventory",
                                     &Self::UpgradeMaxInventory,
                                     &Player_Master::needExpInventory,
                                     &Player_Master::inventoryLevel,
                                     3,
                                     [](const Player_Master& player) { return player.isMaxInventory; }};
// Each purchase adds 25 to the new game's 25, so the cap of 100 takes three, priced 1, 7 and 13.
const Self::Upgrade Self::kRecoveryValue{
    "RecoveryValue",
    &Self::UpgradeMaxRecoveryValue,
    &Player_Master::needExpRecoveryValue,
    &Player_Master::recoveryValueLevel,
    6,
    [](const Player_Master& player) { return player.recoveryValue >= kGreatestRecovery; }};
// The cap is judged by level rather than by the factor, whose repeated subtraction of 0.2 is not
// exact in floating point.
const Self::Upgrade Self::kRecoverySpeed{
    "RecoverySpeed",
    &Self::UpgradeMaxRecoverySpeed,
    &Player_Master::needExpRecoverySpeed,
    &Player_Master::recoverySpeedLevel,
    4,
    [](const Player_Master& player) { return player.recoverySpeedLevel > kSpeedUpgrades; }};
const Self::Upgrade Self::kMakingSpeed{
    "MakingSpeed",
    &Self::UpgradeMakingSpeed,
    &Player_Master::needExpMakingSpeed,
    &Player_Master::makingSpeedLevel,
    2,
    [](const Player_Master& player) { return player.makingSpeedLevel > kSpeedUpgrades; }};
const std::array<const Self::Upgrade*, 6> Self::kUpgrades{&kHealth,        &kMind,          &kInventory,
                                                          &kRecoveryValue, &kRecoverySpeed, &kMakingSpeed};

void Player_Experience::onEnable() {
    // At once, because the components after this one read the level when they are enabled.
    LoadCurrentExperience();
    GetUpgradeOnClick();
    listen(playerMaster->EventCurrentExperienceIncrease, &Self::CurrentExperienceIncrease);
    listen(playerMaster->EventMaxExperienceIncrease, &Self::MaxExperienceIncrease);
    ListenToState(&Self::NewExperience, &Self::SaveCurrentExperience, &Self::LoadCurrentExperience);
}

void Player_Experience::GetUpgradeOnClick() {
    for (const Upgrade* upgrade : kUpgrades) {
        // Both the row and the button are found by the record's name, so it must match the scene's
        // objects exactly.
        OnClick(concat(upgrade->Row(), "/Button", upgrade->name, "Upgrade"), upgrade->buy);
    }
}

// --- Levels ---

void Player_Experience::CurrentExperienceIncrease(float currentExp) {
    isCurrentExp += currentExp;
    // One gain raises one level at most, and the surplus is dropped: 30 on top of 90 with a
    // maximum of 100 leaves 0.
    if (isCurrentExp >= isMaxExp) LevelUp();
    SetExperienceUI();
}

void Player_Experience::LevelUp() {
    ++playerMaster->playerLevel;
    // A point to spend on upgrades, unlike isCurrentExp, which is the progress towards the next
    // level.
    ++playerMaster->experience;
    isCurrentExp = 0.0f;
    GameMaster()->CallEventCheckQuestChange();
    PlayGameSound(gameSounds::ExperienceMax);
    ShowMessage(Texts().TextFunctionLevelUp);
    OnGameManager<GameManager_ToggleFloorUI>()->SetTextFloorLevel();
}

void Player_Experience::MaxExperienceIncrease(float maxExp) {
    isMaxExp += maxExp;
    SetExperienceUI();
}

// --- Upgrades ---

template <class Effect>
void Player_Experience::Buy(const Upgrade& upgrade, Effect effect) {
    Player_Master& player = *playerMaster;
    if (upgrade.IsAvailable(player) && player.experience >= player.*upgrade.cost) {
        // Read before the effect, which may itself reach the cap: recoveryValue going from 75 to
        // 100 must still raise the level and the price.
        const bool atCap = upgrade.isAtCap(player);
        effect(player);
        // Paid at the old price, before it grows: 8 points at a price of 6 leave 2, and with a
        // growth of 5 the next price is 11.
        player.experience -= player.*upgrade.cost;
        if (!atCap) {
            ++(player.*upgrade.level);
            player.*upgrade.cost += upgrade.costGrowth;
        }
        PlayGameSound(gameSounds::PlayerLevelUp);
    }
    SetExperienceUI();
}

void Player_Experience::UpgradeMaxHealth() {
    Buy(kHealth, [](Player_Master& player) {
        if (player.isMaxHealth) return player.CallEventPlayerHealthIncrease(PlayerVital::kCap);
        player.CallEventUpgradeMaxHealth();
    });
}

void Player_Experience::UpgradeMaxMind() {
    Buy(kMind, [](Player_Master& player) {
        if (player.isMaxMind) return player.CallEventPlayerMindIncrease(PlayerVital::kCap);
        player.CallEventUpgradeMaxMind();
    });
}

void Player_Experience::UpgradeMaxInventory() {
    Buy(kInventory, [](Player_Master& player) { player.CallEventUpgradeMaxInventory(); });
}

void Player_Experience::UpgradeMaxRecoveryValue() {
    Buy(kRecoveryValue, [](Player_Master& player) { player.recoveryValue += kRecoveryStep; });
}

void Player_Experience::UpgradeMaxRecoverySpeed() {
    // VirtualRecovery::Press() multiplies the hold time by this factor, so lowering it shortens
    // the wait.
    Buy(kRecoverySpeed, [](Player_Master& player) { player.recoverySpeed -= kSpeedStep; });
}

void Player_Experience::UpgradeMakingSpeed() {
    Buy(kMakingSpeed, [](Player_Master& player) { player.makingSpeed -= kSpeedStep; });
}

// --- Display ---

void Player_Experience::SetExperienceUI() {
    FindUI<Label>("CanvasState/PanelPlayerLevel/TextPlayerLevel")->text =
        concat("Lv ", playerMaster->playerLevel);
    FindUI<Label>("CanvasExperience/PanelExperience/PanelExperienceValue/TextCurrentlyExperience")->text =
        toText(playerMaster->experience);
    for (const std::string_view path : kBars) {
        // A bar that is not found is skipped, and a maximum of zero shows as empty instead of
        // dividing by zero.
        if (const Ref<Image> bar = FindUI<Image>(path))
            bar->fill = isMaxExp > 0.0f ? isCurrentExp / isMaxExp : 0.0f;
    }
    for (const Upgrade* upgrade : kUpgrades) ShowRow(*upgrade);
}

void Player_Experience::ShowRow(const Upgrade& upgrade) const {
    const Player_Master& player = *playerMaster;
    const Ref<Object> row = FindUI(upgrade.Row());
    const auto label = [&](std::string_view kind) {
        // For Health and Level the path is ImageHealthLevel/TextHealthLevel.
        return row->find<Label>(concat("Image", upgrade.name, kind, "/Text", upgrade.name, kind));
    };
    label("Level")->text = toText(player.*upgrade.level);

    Label& cost = *label("NeedExperience");
    cost.text = toText(player.*upgrade.cost);
    // At the cap of an upgrade without a refill the price disappears, so the colour chosen below
    // matters for the others.
    cost.object().setActive(upgrade.IsAvailable(player));
    if (player.experience < player.*upgrade.cost) {
        cost.color = colors::red;
    } else {
        cost.color = upgrade.isAtCap(player) ? kRefillCostColor : colors::yellow;
    }
}

// --- Saving ---

void Player_Experience::NewExperience() {
    Player_Master& player = *playerMaster;
    for (const auto& saved : kSavedInts) player.*saved.field = saved.newGame;
    for (const auto& saved : kSavedFloats) player.*saved.field = saved.newGame;
    // Reset by hand, as this flag is in neither table; without this a new game would keep the last
    // one's inventory cap.
    player.isMaxInventory = false;
    isCurrentExp = 0.0f;
    isMaxExp = kExperiencePerLevel;
}

void Player_Experience::SaveCurrentExperience() const {
    const Player_Master& player = *playerMaster;
    for (const auto& saved : kSavedInts) store().setInt(saved.key, player.*saved.field);
    for (const auto& saved : kSavedFloats) store().setFloat(saved.key, player.*saved.field);
    SaveFlag(kMaxInventoryKey, player.isMaxInventory);
    store().setFloat(kCurrentExpKey, isCurrentExp);
    store().setFloat(kMaxExpKey, isMaxExp);
}

void Player_Experience::LoadCurrentExperience() {
    Player_Master& player = *playerMaster;
    for (const auto& saved : kSavedInts) player.*saved.field = LoadCount(saved.key);
    for (const auto& saved : kSavedFloats) player.*saved.field = LoadAmount(saved.key);
    player.isMaxInventory = LoadFlag(kMaxInventoryKey);
    isCurrentExp = LoadAmount(kCurrentExpKey);
    isMaxExp = LoadAmount(kMaxExpKey);
    // The rows and bars are drawn from the fields, so this must follow all the loads above.
    SetExperienceUI();
}

}  // namespace Tolvane
