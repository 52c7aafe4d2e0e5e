#pragma once

#include "api/WalletModels.h"
#include "engine/Node.h"
#include "wallet/TextLabelView.h"

#include <QString>
#include <QStringList>
#include <vector>

// What the deposit and withdrawal result views share ("resultPanel"): the status badges
// "left/status" (pending, successful, failed), the status text "left/info", the error line
// "left/errorText", the label rows of "right" and the button back to the lobby "btn_lobby".
class OrderResultView {
public:
    explicit OrderResultView(engine::Node node);
    // The elements it shows, relative to its node.
    static QStringList elementPaths();
    virtual ~OrderResultView() = default;

    engine::Node node;
    std::vector<engine::Node> statusIcon;
    engine::Node statusText;
    engine::Node errorText;
    std::vector<TextLabelView> labels;
    engine::Node lobbyBtn;

protected:
    // Badge, status text and error line of the order; a refunded order shows as failed. A
    // successful one posts "user_profile_update".
    void showStatus(const IOrderModel& order);
};
