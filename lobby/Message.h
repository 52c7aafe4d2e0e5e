#pragma once

#include "api/LobbyModels.h"
#include "engine/Flows.h"
#include "ui/NormalPage.h"

#include <QStringList>
#include <optional>
#include <vector>

// The inbox: one row per cached message; a reward is collected with the detail box's button, a
// notice is marked read as soon as it is opened.
class Message : public NormalPage {
public:
    explicit Message(engine::Node node);

    static QStringList elementPaths();

    // Opens the page and remembers the day.
    void open() override;
    void openPage() { open(); }
    // The back key closes an open detail box first, then the page.
    void onClosePageActive() override;
    // Rebuilds the rows from UserApi::messageCache.
    void bindViewData();
    void showBoxContent(const MessageModel& data);
    void getReward();
    void closeBox();

    engine::Node item;
    engine::Node content;
    engine::Node itemRoot;
    engine::Node textEmpty;
    std::optional<MessageModel> rewardData;

private:
    engine::Task<> look(MessageModel message);

    engine::Node _boxText;
    engine::Node _collect;
    std::vector<engine::Node> _rows;
    engine::Flows _flows { QStringLiteral("Message") };
};
