#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "game/core/HubEvent.h"
#include "game/core/Names.h"

namespace Tolvane {

/// The game-wide event hub and the shared game state, on the object tagged "GameManager" of every scene.
/// It has no rules of its own. It dies with its scene; only what the components save survives.
class GameManager_Master : public engine::Component {
public:
    // --- Saving and loading ---

    HUB_EVENT(EventStateNew);
    HUB_EVENT(EventStateSave);
    HUB_EVENT(EventStateLoad);

    // --- Scene flow ---

    engine::Event<> EventGoToMenuScene;
    engine::Event<> EventGoToNewGameScene;
    engine::Event<> EventGoToResumeScene;
    /// These three play "MainClickSound" first, if anybody listens.
    void CallEventGoToMenuScene() const;
    void CallEventGoToNewGameScene() const;
    void CallEventGoToResumeScene() const;
    HUB_EVENT(EventGoToFloorScene, std::string_view /*floor*/);
    HUB_EVENT(EventLoadingComplete);
    HUB_EVENT(EventStartExiting);  ///< a loaded floor begins the arrival
    HUB_EVENT(EventExitingStart);  ///< the walk on the stairs starts
    HUB_EVENT(EventExitingEnd);    ///< the arrival is over
    HUB_EVENT(EventGameOver);
    HUB_EVENT(EventPlayerRespawn);
    HUB_EVENT(EventCheckGameComplete);
    void ExitGame() const;

    // --- Time and battles ---

    HUB_EVENT(EventTodayDateIncrease, float /*flowTime*/);
    HUB_EVENT(EventTodayDateDeduction, float /*flowTime*/);
    HUB_EVENT(EventRemainingDayShow, float /*remainingDay*/);  ///< a new day has begun
    HUB_EVENT(EventBattleStart);
    HUB_EVENT(EventBattleEnd);
    HUB_EVENT(EventIsClearStageUIEnable);
    HUB_EVENT(EventIsClearStageUIDisable);
    HUB_EVENT(EventCheckQuestChange);

    // --- Panels. The locks (game/ui/PanelLocks.h) flip on these, so each comes once on opening and once on
    // closing. ---

    HUB_EVENT(EventMenuUIToggle);
    HUB_EVENT(EventNewGameUIToggle);
    HUB_EVENT(EventLoadingUIToggle);
    HUB_EVENT(EventSettingsUIToggle);
    HUB_EVENT(EventInventoryHealthUIToggle);
    HUB_EVENT(EventInventoryMindUIToggle);
    HUB_EVENT(EventInventoryFoodUIToggle);
    HUB_EVENT(EventInventoryWeaponUIToggle);
    HUB_EVENT(EventResourceUIToggle);  ///< the player popup
    HUB_EVENT(EventFarmingUIToggle);
    HUB_EVENT(EventExperienceUIToggle);
    HUB_EVENT(EventMakeItemUIToggle);  ///< the bench popup
    HUB_EVENT(EventStorageUIToggle);   ///< a tab of the bench popup that lists the storage was chosen
    HUB_EVENT(EventChangeItemUIToggle);
    HUB_EVENT(EventBedUIToggle);
    HUB_EVENT(EventCoinsShopUIToggle);
    HUB_EVENT(EventResourceShopUIToggle);
    HUB_EVENT(EventChoiceCheckUIToggle);
    HUB_EVENT(EventDoorCheckUIToggle);
    HUB_EVENT(EventElevatorUIToggle);
    HUB_EVENT(EventFloorUIToggle, std::string_view /*floor*/);  ///< a floor's page of the elevator panel
    HUB_EVENT(EventAirCleanerCheckUIToggle);
    HUB_EVENT(EventMiniMapUIToggle);
    HUB_EVENT(EventScoreUIToggle);
    HUB_EVENT(EventQuestUIToggle);
    HUB_EVENT(EventLastDay);
    HUB_EVENT(EventGameEndUIToggle);
    HUB_EVENT(EventTutorialBasicUIToggle);
    HUB_EVENT(EventAdsItemUIToggle);
    HUB_EVENT(EventAdsCoinsUIToggle);
    HUB_EVENT(EventAdsFogUIToggle);
    HUB_EVENT(EventAdsResourceUIToggle);
    engine::Event<> EventCloseCurrentCanvas;
    /// Plays "CloseSound" afterwards, if anybody listens.
    void CallEventCloseCurrentCanvas() const;

    // --- Items and resources ---

    HUB_EVENT(EventChangeToMoveItem);
    HUB_EVENT(EventMakingItem, float /*seconds*/);
    HUB_EVENT(EventCancelMakingUI);
    HUB_EVENT(EventPickUpResource, std::string_view /*resource*/, int /*quantity*/);
    HUB_EVENT(EventDropResource, std::string_view /*resource*/, int /*quantity*/);
    HUB_EVENT(EventCheckCanDropResource, std::string_view /*resource*/, int /*quantity*/);
    HUB_EVENT(EventBuyResource, std::string_view /*coinsName*/, int /*coinsPrice*/,
              std::string_view /*resourceName*/, int /*resourceCharge*/);

    // --- Messages, sound, screen effects and adverts ---

    HUB_EVENT(EventTutorialUIToggle, bool /*show*/, bool /*isArrow*/, float /*posX*/, float /*posY*/,
              float /*rotZ*/, std::string_view /*infoStr*/);
    HUB_EVENT(EventTutorialUIHide, float /*seconds*/);
    HUB_EVENT(EventChangeLanguage);
    HUB_EVENT(EventGameManagerOnceSound, std::string_view /*one of gameSounds*/);
    HUB_EVENT(EventChangeBgmSound);
    HUB_EVENT(EventCamShakeFX, float /*quakeSpeed*/, float /*quakeTime*/);
    HUB_EVENT(EventOnceCanvasEffect);  ///< the recovery flash
    HUB_EVENT(EventDissolveCanvasEffectOn);
    HUB_EVENT(EventDissolveCanvasEffectOff);
    HUB_EVENT(EventHalfSightCanvasEffectOn);
    HUB_EVENT(EventHalfSightCanvasEffectOff);
    HUB_EVENT(EventBlinkEffectOn);
    HUB_EVENT(EventBlinkEffectOff);
    HUB_EVENT(EventPauseScreenEffect, bool /*isPause*/);
    HUB_EVENT(EventAdmobScreenAd);
    HUB_EVENT(EventAdmobRewardAd);

    // --- Set in the scene ---

    bool testMode = false;  ///< test adverts, and no achievements
    int lastDay = 0;        ///< the game is lost when this day begins
    bool isBuyUI = false;   ///< blocks the purchase and revive buttons

    // --- The game's progress ---

    std::string isLanguage;     ///< one of languages::All
    std::string isResumeScene;  ///< the floor being played or, in the menu, the one saved last
    int masterScore = 0;
    int revive = 0;  ///< revives left
    int remainingDays = 0;
    bool isFirstGame = false;
    bool isNewGame = false;      ///< the scene began a new game; cleared after its first seconds
    bool isResumeStart = false;  ///< the scene resumed a saved game; cleared likewise
    bool isGameOver = false;
    bool isEndGame = false;  ///< the game has been won

    // --- Travel. Floors are numbered -2, -1, 1 to 5. ---

    int pastFloor = 0;
    int currentFloor = 0;
    bool isUseElevator = false;
    bool isExiting = false;  ///< the player is on the stairs
    float exitingVol = 0.0f;

    // --- The battle ---

    bool isBattle = false;
    int isNpcPursueCount = 0;  ///< zombies pursuing the player
    bool isBeDamaged = false;
    bool isPursuedByNpc = false;

    // --- Locks ---

    bool isPaused = false;
    bool isMoveStop = false;  ///< a panel is open, and no other may open
    bool isMaking = false;    ///< the making bar is shown

    // --- Which panels are open ---

    bool isMenuUIOn = false;
    bool isNewGameUIOn = false;
    bool isLoadingOn = false;
    bool isSettingsUIOn = false;
    bool isInventoryWeaponUIOn = false;
    bool isPlayerPopupUIOn = false;
    bool isFarmingItemUIOn = false;
    bool isExperienceUIOn = false;
    bool isBenchUIOn = false;
    bool isMakeItemInfoUIOn = false;  ///< an item's card, opened from a list of recipes
    bool isBedUIOn = false;
    bool isCoinsShopUIOn = false;
    bool isResourceUIOn = false;  ///< the resource shop
    bool isElevatorUIOn = false;
    std::array<bool, floors::Count> isFloorUIOn{};
    bool isExitingUIOn = false;
    bool isAirCleanerUIOn = false;
    bool isMiniMapUIOn = false;
    bool isScoreUIOn = false;
    bool isQuestUIOn = false;
    bool isRemainingDayUIOn = false;
    bool isGameEndUIOn = false;
    bool isTutorialUIOn = false;  ///< the message box
    bool isAdsItemUIOn = false;
    bool isAdsCoinsUIOn = false;
    bool isAdsFogUIOn = false;
    bool isAdsResourceUIOn = false;

    // --- Declared for panels and a mode that the game does not have; always false ---

    bool isTutorial = false;
    bool isInventoryHealthUIOn = false;
    bool isInventoryMindUIOn = false;
    bool isInventoryFoodUIOn = false;
    bool isChangeItemUIOn = false;
    bool isDoorUIOn = false;

    FIELDS(testMode, lastDay, isBuyUI, isLanguage, isResumeScene, masterScore, revive, remainingDays,
           isFirstGame, isNewGame, isResumeStart, isGameOver, isEndGame, pastFloor, currentFloor,
           isUseElevator, isExiting, exitingVol, isBattle, isNpcPursueCount, isBeDamaged, isPursuedByNpc,
           isPaused, isMoveStop, isMaking, isMenuUIOn, isNewGameUIOn, isLoadingOn, isSettingsUIOn,
           isInventoryWeaponUIOn, isPlayerPopupUIOn, isFarmingItemUIOn, isExperienceUIOn, isBenchUIOn,
           isMakeItemInfoUIOn, isBedUIOn, isCoinsShopUIOn, isResourceUIOn, isElevatorUIOn, isFloorUIOn,
           isExitingUIOn, isAirCleanerUIOn, isMiniMapUIOn, isScoreUIOn, isQuestUIOn, isRemainingDayUIOn,
           isGameEndUIOn, isTutorialUIOn, isAdsItemUIOn, isAdsCoinsUIOn, isAdsFogUIOn, isAdsResourceUIOn,
           isTutorial, isInventoryHealthUIOn, isInventoryMindUIOn, isInventoryFoodUIOn, isChangeItemUIOn,
           isDoorUIOn)

private:
    void RaiseWithClick(const engine::Event<>& event) const;
};

}  // namespace Tolvane
