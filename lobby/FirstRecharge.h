#pragma once

#include "ui/NormalPage.h"

#include <QStringList>

// The first-deposit offer: the bonus rate on a first deposit and the days left to make it,
// shown during the first 30 days after registration until the player deposits.
class FirstRecharge : public NormalPage {
public:
    explicit FirstRecharge(engine::Node node);

    static QStringList elementPaths();

    // Whether the lobby (or the closing daily page) shows the offer on its own: only inside the
    // window, before any deposit, at most once a day.
    static bool isAutoShow();

    // Fills the offer, then opens it and marks it shown today.
    void open() override;
    void bindView();
    // "Button": the deposit page.
    void walletClick();

    engine::Node discountText;
    engine::Node remainingDayText;
    engine::Node button;
};
