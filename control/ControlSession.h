#pragma once

#include "autoplay/BetweenFrames.h"
#include "autoplay/Finger.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace engine {
class Engine;
}

// `rummy --control`: commands from outside, one JSON object per line, each answered with one
// JSON object ({"ok": true, ...} or {"ok": false, "error": ...}) through `answer`, in order.
// Taps, drags and typing reach the window as real mouse and key events (Finger), one event per
// frame; a command that takes frames (tap, type, drag, wait, frames) is answered once it is
// over, and the next command starts after that. `quit`, or the end of input once every command
// is answered, calls `finished` with 0.
class ControlSession {
public:
    using Lines = std::function<void(const QString&)>;

    ControlSession(engine::Engine& engine, Lines answer, std::function<void(int code)> finished);
    ControlSession(const ControlSession&) = delete;
    ControlSession& operator=(const ControlSession&) = delete;

    // One line of input (without its line end).
    void command(const QString& line);
    // No more input will come.
    void endOfInput();

private:
    // A command being carried out: asked once a frame until it gives its answer.
    using Job = std::function<std::optional<QJsonObject>()>;

    void tick();
    void startNext();
    void reply(QJsonObject answer);
    void finish();
    // Starts `request`; an error text for a request that cannot start, else empty.
    QString start(const QJsonObject& request);
    QString startTap(const QJsonObject& request);
    QString startType(const QJsonObject& request);
    QString startDrag(const QJsonObject& request);
    QString startWait(const QJsonObject& request);
    QString startFrames(const QJsonObject& request);
    QString startShot(const QJsonObject& request);
    QString startKey(const QJsonObject& request);
    // The shown element at `path`, or an error text in `error`.
    engine::Node shownElement(const QString& path, QString& error) const;
    // The canvas point where a press reaches the element: its centre, else the shown part
    // nearest to it (cards overlap in a hand); none, with what is in the way in `error`.
    std::optional<QPointF> pressPoint(
        const engine::Node& node, const QString& path, QString& error) const;
    bool reaches(const engine::Node& node, QPointF windowPoint, engine::Node* top) const;
    // Answered with `fields` once the finger has sent every event.
    Job afterGesture(QJsonObject fields = {});

    engine::Engine& _engine;
    Lines _answer;
    std::function<void(int)> _finished;
    Finger _finger;
    std::deque<QString> _waiting;
    Job _job;
    bool _inputEnded = false;
    bool _ended = false;
    // Last: built once everything it ticks is, gone before any of it.
    BetweenFrames _ticks;
};
