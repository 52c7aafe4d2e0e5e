// A table where nothing moves must not keep the window rendering: a QML animation that runs
// makes the scene graph render every frame, whether or not its item is shown, and a repeating
// timer (a pulse in steps) renders a frame at each of its steps.
#include "table/GameScene.h"
#include "table/TableView.h"
#include "tests/table/TableFixture.h"

#include <QQuickItem>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class StillTableTest : public TableFixture {
protected:
    void SetUp() override
    {
        TableFixture::SetUp();
        ASSERT_TRUE(loadScene());
        table()->getNode().show();
        frames(2);
    }

    // The object names of the shown or hidden items whose animations or repeating timers are
    // running.
    std::string runningAnimations(bool onShownItems) const
    {
        QStringList names;
        QQuickItem* root = scene()->root().item();
        for (QObject* object : root->findChildren<QObject*>()) {
            const bool moves = object->inherits("QQuickAbstractAnimation")
                || (object->inherits("QQmlTimer") && object->property("repeat").toBool());
            if (!moves || !object->property("running").toBool())
                continue;
            auto* item = qobject_cast<QQuickItem*>(object->parent());
            if (item && item->isVisible() == onShownItems)
                names << item->objectName();
        }
        return names.join(u", "_s).toStdString();
    }
};

TEST_F(StillTableTest, NoAnimationRunsOnAHiddenItem)
{
    EXPECT_EQ(runningAnimations(false), "");
    EXPECT_EQ(runningAnimations(true), "") << "nothing glows before the player's turn";
}

TEST_F(StillTableTest, ThePileGlowPulsesOnlyWhileShown)
{
    node(u"view_table/back_close"_s).show();
    engine::Node glow = node(u"view_table/back_close/back_glow"_s);
    glow.show();
    frames(2);
    EXPECT_EQ(runningAnimations(true), "back_glow");
    glow.hide();
    frames(2);
    EXPECT_EQ(runningAnimations(false), "");
    EXPECT_EQ(runningAnimations(true), "");
}

} // namespace
