#pragma once

#include <QObject>
#include <functional>

namespace engine {

// Runs a std::function when a QML item emits a signal known only by name (a TextInput's
// editingFinished, a toggle's checkedChanged). One relay per item and signal, owned by the
// item; setting a new function replaces the old one.
class SignalRelay : public QObject {
    Q_OBJECT
public:
    // False (and nothing connected) when the item has no such signal.
    static bool bind(QObject* item, const char* signature, std::function<void()> handler);
    // Every relay of `root` and its descendants drops its function: their scene's controller,
    // which the functions refer to, goes first, and the items may still signal as they go (an
    // input losing the focus ends its edit).
    static void silence(QObject* root);

public Q_SLOTS:
    void fire();

private:
    SignalRelay(QObject* item, int signalIndex);

    int _signalIndex;
    std::function<void()> _handler;
};

} // namespace engine
