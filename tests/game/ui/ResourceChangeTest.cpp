/*
 * Raises pickup and drop events on the master and reads both panels back, checking that gained
 * rows leave one by one in the order they came, while the loss panel runs on its own, longer time.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/CoreTest.h"

namespace test {
namespace {

using ResourceChanges = CoreTest;

TEST_F(ResourceChanges, RowsLeaveInTheirOrderOneAWait) {
    startFloor();
    const engine::Object& gains = object("PanelShowResourceUI/Content");
    const engine::Object& losses = object("PanelExitDropShowResourceUI/Content");
    master().CallEventPickUpResource(resources::Metal, 3);
    master().CallEventPickUpResource(resources::Coins, 50);
    master().CallEventDropResource(resources::Cloth, 2);
    EXPECT_EQ(text("PanelShowResourceUI/TextShowResource"), "+ 3");
    EXPECT_EQ(get<engine::Image>("PanelShowResourceUI/ImageShowResource").sprite.name, "metal");
    EXPECT_EQ(text("PanelExitDropShowResourceUI/TextShowResource"), "- 2");
    EXPECT_EQ(get<engine::Label>("PanelExitDropShowResourceUI/TextShowResource").color, engine::colors::red);

    // Both gains came together, yet one is left at 2.2 s and none at 4.2 s, so their waits run one
    // after another. The loss outlasts both and is gone by 10.2 s.
    wait(2.2f);
    ASSERT_EQ(gains.childCount(), 1);
    EXPECT_EQ(text("PanelShowResourceUI/TextShowResource"), "+ 50");
    wait(2);
    EXPECT_EQ(gains.childCount(), 0);
    EXPECT_EQ(losses.childCount(), 1);
    wait(6);
    EXPECT_EQ(losses.childCount(), 0);
}

}  // namespace
}  // namespace test
