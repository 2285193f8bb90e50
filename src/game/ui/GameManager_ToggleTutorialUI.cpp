/*
 * Shows and hides the tutorial's message box, and binds the buttons and events that the rule pages
 * and the guided steps start from. Showing and closing both pass through ToggleTutorialUI, which
 * sets the text, arrow, panel and master's flag together. It keeps the message's name beside its
 * text, so that a change of language can rewrite what is up.
 */
#include "game/ui/GameManager_ToggleTutorialUI.h"

#include "engine/scene/Register.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Ui.h"
#include "game/core/GameManager_Language.h"

namespace Tolvane {

REGISTER_COMPONENT(GameManager_ToggleTutorialUI);

void GameManager_ToggleTutorialUI::onEnable() {
    tutorialPanelInfo = FindUI("CanvasTutorial/PanelTutorialInfo");
    tutorialInfoText = FindUI<engine::Label>("CanvasTutorial/PanelTutorialInfo/TextTutorialInfo");
    tutoArrowImage = FindUI("CanvasTutorial/ImageTutorialArrow");
    listen(GameMaster()->EventTutorialUIToggle, &GameManager_ToggleTutorialUI::ToggleTutorialUI);
    listen(GameMaster()->EventTutorialUIHide, &GameManager_ToggleTutorialUI::HideTutorialUI);
    listen(GameMaster()->EventChangeLanguage, &GameManager_ToggleTutorialUI::ChangeTutoInfoFont);
    listen(GameMaster()->EventChangeLanguage, &GameManager_ToggleTutorialUI::TranslateTutoInfo);

    tutorialBasicAllUIGo = FindUI("CanvasTutorial/PanelTutorialBasicAll");
    // The pages are the children this panel has at this moment; one added later is not in the
    // list.
    tutorialBasicRuleUIGo = tutorialBasicAllUIGo->find("PanelTutorialBasicRule");
    listTutorialBasicRuleUI = tutorialBasicRuleUIGo->children();
    OnClick(tutorialBasicAllUIGo->find("ButtonTutorialBasicBack"), [this] { TurnPage(-1); });
    OnClick(tutorialBasicAllUIGo->find("ButtonTutorialBasicNext"), [this] { TurnPage(1); });
    listen(GameMaster()->EventCloseCurrentCanvas, &GameManager_ToggleTutorialUI::ToggleCloseTutorialBasicUI);
    listen(GameMaster()->EventStateNew, &GameManager_ToggleTutorialUI::StartTutorialRest);
}

void GameManager_ToggleTutorialUI::ToggleTutorialUI(bool show, bool isArrow, float posX, float posY,
                                                    float rotZ, std::string_view infoStr) {
    // Without the panel nothing changes, and isTutorialUIOn keeps its last value.
    if (!tutorialPanelInfo) return;
    tutorialInfoText->text = show ? infoStr : "";
    // An empty name stands for a closed box or a text that is not one of the language's;
    // TranslateTutoInfo leaves both alone.
    shownMessage = show ? Texts().MessageName(infoStr) : "";
    if (!show) {
        tutoArrowImage->setActive(false);
        tutoArrowImage->get<engine::Rect>()->position = {0.0f, 0.0f};
    } else if (isArrow) {
        tutoArrowImage->setActive(true);
        tutoArrowImage->get<engine::Rect>()->position = {posX, posY};
        tutoArrowImage->setLocalRotation(engine::euler(0.0f, 0.0f, rotZ));
    }
    // A message that comes while a panel is open is about that panel and is left to read through it. Any
    // other, like the prompt of a step, belongs to the scene, which a panel covers.
    if (show) SetThroughPanels(world().system<engine::Ui>().isCovered());
    tutorialPanelInfo->setActive(show);
    GameMaster()->isTutorialUIOn = show;
}

void GameManager_ToggleTutorialUI::SetThroughPanels(bool through) const {
    tutorialPanelInfo->get<engine::Image>()->throughCovers = through;
}

void GameManager_ToggleTutorialUI::ToggleCloseTutorialUI() {
    // With show false the other arguments are not read, so their values do not matter.
    ToggleTutorialUI(false, false, 0.0f, 0.0f, 0.0f, {});
}

void GameManager_ToggleTutorialUI::HideTutorialUI(float hideT) {
    // The timer belongs to no particular message. With hideT at 3, a message that replaces the
    // first after 2 seconds is closed 1 second later.
    after(seconds(hideT), &GameManager_ToggleTutorialUI::ToggleCloseTutorialUI);
}

void GameManager_ToggleTutorialUI::ChangeTutoInfoFont() const {
    if (tutorialInfoText) tutorialInfoText->font = Texts().CheckTempFont();
}

// The language's own handler, which runs first, has already rewritten its messages.
void GameManager_ToggleTutorialUI::TranslateTutoInfo() const {
    if (tutorialInfoText && !shownMessage.empty()) tutorialInfoText->text = Texts().Text(shownMessage);
}

}  // namespace Tolvane
