#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/GameComponent.h"

namespace engine {
class Label;
}

namespace Tolvane {

/// The message box: one text at a time, no queue. Each scheduled hide closes whatever is up when it fires.
///
/// It also leads the tutorial of a new game (Tutorial.cpp): pages of rules, then six steps in the den. Each
/// step's target is withheld until its turn, and needs a Highlight and an EdgePointer on it or below.
class GameManager_ToggleTutorialUI : public GameComponent {
public:
    std::vector<engine::Ref<engine::Object>> listTutorialResources;  ///< switched off until their step
    engine::Ref<engine::Object> tutorialElevatorGo;
    std::vector<engine::Ref<engine::Object>> listTutorialBasicRuleUI;  ///< the pages of rules
    int tutoBasicRuleNum = 0;                                          ///< the page shown
    engine::Ref<engine::Object> tutorialNpcTrans;
    engine::Ref<engine::Object> tutorialWeaponTrans;
    FIELDS(listTutorialResources, tutorialElevatorGo, listTutorialBasicRuleUI, tutoBasicRuleNum,
           tutorialNpcTrans, tutorialWeaponTrans)

private:
    void onEnable() override;
    void onLateUpdate() override { KeepTargetsMarked(); }

    // --- The message box ---

    /// The arrow's position is in UI units and its turn in degrees.
    void ToggleTutorialUI(bool show, bool isArrow, float posX, float posY, float rotZ,
                          std::string_view infoStr);
    void ToggleCloseTutorialUI();
    /// Whether the box may show through a panel over it.
    void SetThroughPanels(bool through) const;
    void HideTutorialUI(float hideT);
    void ChangeTutoInfoFont() const;
    /// A message that is up when the language changes reads in the new one at once.
    void TranslateTutoInfo() const;

    engine::Ref<engine::Object> tutorialPanelInfo;
    engine::Ref<engine::Label> tutorialInfoText;
    engine::Ref<engine::Object> tutoArrowImage;
    std::string_view shownMessage;  ///< the name of the message that is up, if it is one of the language's

    // --- The tutorial ---

    void StartTutorialRest();
    engine::Sequence CoruTutorialBasicRuleUI();
    void ToggleTutorialBasicRuleUI() const;
    void TurnPage(int pages);
    void ToggleCloseTutorialBasicUI();

    engine::Sequence CoruTutorialRest();
    engine::Sequence CoruTutoRialPickUpResource();
    engine::Sequence CoruTutoRialMakeItem();
    engine::Sequence CoruTutoRialOpenStorageDoor();
    engine::Sequence CoruTutoRialOpenStorageDoorCompleat(bool openedEarly);
    engine::Sequence CoruTutoRialKillTheDuster();
    engine::Sequence CoruTutoRialUseTheElevator();
    void CreateZombieAndWeapon();

    engine::Sequence PollUntil(std::function<bool()> isDone);
    void Prompt(std::string_view text);
    /// Gives a target its tag, by which the player can use it, and marks it.
    void Unlock(engine::Ref<engine::Object> target, std::string_view tag);
    void Unmark(engine::Ref<engine::Object> target);
    void KeepTargetsMarked();

    engine::Ref<engine::Object> tutorialBasicAllUIGo;
    engine::Ref<engine::Object> tutorialBasicRuleUIGo;  ///< its children are the pages
    engine::Ref<engine::Object> bedGo;
    engine::Ref<engine::Object> benchGo;
    engine::Ref<engine::Object> doorStorageGo;
    std::vector<engine::Ref<engine::Object>> markedTargets;
};

}  // namespace Tolvane
