/*
 * Shows each gain and loss of a resource as a row that vanishes after a while. AddRow borrows the
 * row from ObjectPooling_UI, fills it, hangs it into the panel's list and starts ShowResourceHide,
 * which gives the rows of that list back to the pool. Gains are green and use hideTime; losses are
 * red, sit in another panel and use kLossSeconds.
 */
#include "game/ui/GameManager_ResourceChangeShowUI.h"

#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/items/pools/ObjectPooling.h"

using namespace engine;

namespace Tolvane {
namespace {

constexpr float kLossSeconds = 10.0f;
constexpr std::string_view kGainPanel = "CanvasState/PanelPlayerUIPopup/PanelShowResourceUI";
constexpr std::string_view kLossPanel = "CanvasExiting/PanelExitDropShowResourceUI";
constexpr std::string_view kResourceBar =
    "CanvasResource/PanelResource/Scroll View Resource/Viewport/Content";

}  // namespace

REGISTER_COMPONENT(GameManager_ResourceChangeShowUI);

void GameManager_ResourceChangeShowUI::onEnable() {
    listen(GameMaster()->EventDropResource, &GameManager_ResourceChangeShowUI::DropShowResource);
    listen(GameMaster()->EventPickUpResource, &GameManager_ResourceChangeShowUI::PickUpShowResource);
}

void GameManager_ResourceChangeShowUI::PickUpShowResource(std::string_view resourceStr, int showQuantity) {
    AddRow(kGainPanel, resourceStr, concat("+ ", showQuantity), colors::green, hideTime);
}

void GameManager_ResourceChangeShowUI::DropShowResource(std::string_view resourceStr, int showQuantity) {
    AddRow(kLossPanel, resourceStr, concat("- ", showQuantity), colors::red, kLossSeconds);
}

void GameManager_ResourceChangeShowUI::AddRow(std::string_view panel, std::string_view resource,
                                              std::string text, Color color, float rowSeconds) {
    const Ref<Object> list = FindUI(concat(panel, "/Scroll View/Viewport/Content"));
    // Without a list no row is taken from the pool, as it would have no place to go and no walk to
    // return it.
    const Ref<Object> row =
        list ? ObjectPooling_UI::instance->GetUIAllQueue(pickUpResourceUI.name()) : nullptr;
    if (!row) return;

    if (const auto icon = FindUI<Image>(concat(kResourceBar, "/", resource, "/Icon"))) {
        Image& image = *row->find<Image>("ImageShowResource");
        image.sprite = icon->sprite;
        image.color = icon->color;
    }
    Label& label = *row->find<Label>("TextShowResource");
    label.text = std::move(text);
    label.color = color;
    row->setParent(list, Keep::LocalPose);
    row->setLocalPosition(kZero);  // the pool hands it out where the pool stands
    start(ShowResourceHide(list, rowSeconds));
}

// Each row starts a walk of its own, so several may be waiting for the same row.
Sequence GameManager_ResourceChangeShowUI::ShowResourceHide(Ref<Object> list, float coruHideTime) {
    co_await nextFrame();
    while (const Ref<Object> row = list->child(0)) {
        co_await seconds(coruHideTime);
        // Another walk may have returned the row during the wait, and it must not go back twice.
        // Two losses added together leave one after the other: both walks wait for the first row,
        // one returns it after 10 seconds, and both turn to the second, which goes at 20.
        if (row->parent() == list) ObjectPooling_UI::instance->InsertUIAllQueue(row);
    }
}

}  // namespace Tolvane
