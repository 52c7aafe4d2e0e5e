/*
 * Holds one transaction id until the app has left the foreground and become active again, then
 * passes it to the callback.
 */
#include "wallet/PaymentReturn.h"

#include <QGuiApplication>

PaymentReturn::PaymentReturn(Callback onReturn)
    : _onReturn(std::move(onReturn))
{
    connect(
        qGuiApp, &QGuiApplication::applicationStateChanged, this, &PaymentReturn::onStateChanged);
}

void PaymentReturn::expect(std::string transactionId)
{
    _transactionId = std::move(transactionId);
    _left = false;
}

void PaymentReturn::onStateChanged(Qt::ApplicationState state)
{
    if (_transactionId.empty())
        return;
    if (state != Qt::ApplicationActive) {
        _left = true;
        return;
    }
    if (!_left)
        return;
    // The id is taken out first, so later activations deliver nothing and the callback may call
    // expect again.
    const std::string id = std::exchange(_transactionId, {});
    _left = false;
    _onReturn(id);
}
