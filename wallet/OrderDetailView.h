#pragma once

#include "api/WalletModels.h"
#include "engine/Node.h"

#include <QColor>

// The progress of a deposit or withdrawal order inside the detail sheet: three steps, the
// state icon of the last one, the progress line's colour and the refresh button (pending only).
class OrderDetailView {
public:
    explicit OrderDetailView(engine::Node node);

    void bindViewData(const IOrderModel& order);

    static inline const QColor finishedColor { 30, 180, 60, 255 };
    static inline const QColor pendingColor { 139, 151, 223, 255 };

    engine::Node node;
    engine::Node line2;
    engine::Node hint1Text;
    engine::Node hint2Text;
    engine::Node hint3Text;
    engine::Node pendingIcon;
    engine::Node successIcon;
    engine::Node failedIcon;
    engine::Node refreshBtn;
};
