#pragma once

#include <QObject>
#include <functional>
#include <string>

// The player's way back from a payment page on this host. Once a payment link has gone to the
// system (`expect`), the app leaving the foreground and coming back to it (the player switching
// back from the browser or the payment app) delivers the payment call-back of that order, once.
class PaymentReturn : public QObject {
public:
    using Callback = std::function<void(const std::string& transactionId)>;

    explicit PaymentReturn(Callback onReturn);

    void expect(std::string transactionId);

private:
    void onStateChanged(Qt::ApplicationState state);

    Callback _onReturn;
    std::string _transactionId;
    bool _left = false;
};
