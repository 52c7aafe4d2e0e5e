/*
 * Carries out text commands against the running engine, one at a time and in the order they came.
 * A line goes into a queue, startNext() takes it out and parses it, and start() either answers at
 * once or leaves a job behind. While a job is set no other command starts: tick() lets the finger
 * send its events first, then asks the job until it has an answer, and goes on with the queue. The
 * queue, the job and the two end flags together decide when finish() runs.
 */
#include "control/ControlSession.h"

#include "control/ElementTree.h"
#include "engine/Engine.h"
#include "engine/Geometry.h"
#include "engine/InputItem.h"

#include <QHash>
#include <QImage>
#include <QJsonDocument>
#include <QJsonValue>
#include <QQuickItem>
#include <QQuickWindow>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr double kDefaultWaitSeconds = 20;

// The explicit false matters: reply() adds "ok": true to an answer that has no "ok" of its own.
QJsonObject failure(const QString& error)
{
    return { { u"ok"_s, false }, { u"error"_s, error } };
}

// The string member `name`; `required` makes a missing one an error.
QString stringField(const QJsonObject& request, const QString& name, bool required, QString& error)
{
    const QJsonValue value = request.value(name);
    if (value.isUndefined()) {
        // The first error found is kept, so a request with several bad fields is answered with the
        // one checked first.
        if (required && error.isEmpty())
            error = u"missing field \"%1\""_s.arg(name);
        // From here on a missing field looks like an empty one. A caller that must tell them apart
        // asks request.contains(), as startWait() does for "text".
        return {};
    }
    if (!value.isString() && error.isEmpty())
        error = u"\"%1\" must be a string"_s.arg(name);
    return value.toString();
}

// A whole number member at least `least`; `fallback` when it is missing.
int intField(
    const QJsonObject& request, const QString& name, int fallback, int least, QString& error)
{
    // The fallback is not held against `least`: a missing "depth" gives -1 for all levels, while a
    // -1 written in the request is refused because the least is 1.
    const QJsonValue value = request.value(name);
    if (value.isUndefined())
        return fallback;
    const double number = value.toDouble(-1e300);
    // A fraction shows by changing when it is cut to an integer: 2.5 becomes 2 and is refused, 3.0
    // stays 3 and is taken. The upper limit of a million keeps the result well within int.
    if (!value.isDouble() || number != double(qint64(number)) || number < least || number > 1e6) {
        if (error.isEmpty())
            error = u"\"%1\" must be a whole number of at least %2"_s.arg(name).arg(least);
        return fallback;
    }
    return int(number);
}

} // namespace

ControlSession::ControlSession(
    engine::Engine& engine, Lines answer, std::function<void(int code)> finished)
    : _engine(engine)
    , _answer(std::move(answer))
    , _finished(std::move(finished))
    , _finger(engine)
    , _ticks(engine, [this] { tick(); })
{
}

// Blank lines get no answer. The line is not parsed here but when its turn comes, so that even the
// error for a malformed line keeps its place among the answers.
void ControlSession::command(const QString& line)
{
    if (_ended || line.trimmed().isEmpty())
        return;
    _waiting.push_back(line);
    if (!_job)
        startNext();
}

// With work left, finishing is up to startNext(), which checks _inputEnded once the queue has run
// dry.
void ControlSession::endOfInput()
{
    _inputEnded = true;
    if (!_job && _waiting.empty())
        finish();
}

void ControlSession::tick()
{
    if (_ended)
        return;
    // Picks up commands that came before the first scene was there, when startNext() had to leave
    // them in the queue.
    if (!_job) {
        startNext();
        return;
    }
    // The job is not asked while events are left to send, so a gesture is answered on a later tick
    // than the one that sent its last event.
    if (_finger.busy()) {
        _finger.step();
        return;
    }
    if (auto answer = _job()) {
        // Cleared before the reply, since startNext() does nothing while a job is set. The answer
        // is a value of its own and outlives the closure that made it.
        _job = nullptr;
        reply(std::move(*answer));
        startNext();
    }
}

void ControlSession::startNext()
{
    // Commands wait for the first scene.
    if (_engine.sceneName().isEmpty())
        return;
    // Commands answered at once, such as "scene" or "tree", run one after another in this loop.
    // One that sets a job ends it, and "quit" ends it through _ended.
    while (!_job && !_waiting.empty() && !_ended) {
        const QString line = _waiting.front();
        _waiting.pop_front();
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(line.toUtf8(), &parseError);
        if (parseError.error != QJsonParseError::NoError) {
            reply(failure(u"not JSON: "_s + parseError.errorString()));
            continue;
        }
        if (!document.isObject()) {
            reply(failure(u"a command is a JSON object"_s));
            continue;
        }
        // An empty error means that the request was either answered already or has set _job; in
        // both cases there is nothing to reply here.
        const QString error = start(document.object());
        if (!error.isEmpty())
            reply(failure(error));
    }
    if (!_job && _waiting.empty() && _inputEnded)
        finish();
}

void ControlSession::reply(QJsonObject answer)
{
    if (!answer.contains(u"ok"_s))
        answer.insert(u"ok"_s, true);
    // The compact form has no line breaks, and those inside strings are escaped, so an answer
    // stays on one line.
    _answer(QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact)));
}

void ControlSession::finish()
{
    if (_ended)
        return;
    // Set before the callback, so that a call coming back in from there cannot report the end
    // twice.
    _ended = true;
    if (_finished)
        _finished(0);
}

QString ControlSession::start(const QJsonObject& request)
{
    const QJsonValue name = request.value(u"cmd"_s);
    if (!name.isString())
        return u"missing field \"cmd\""_s;
    const QString cmd = name.toString();
    QString error;
    if (cmd == u"scene"_s) {
        reply({ { u"scene"_s, _engine.sceneName() } });
    } else if (cmd == u"tree"_s) {
        const QString path = stringField(request, u"path"_s, false, error);
        // A depth of 0 is refused, as it would list nothing; without the field all levels are
        // listed.
        const int depth = intField(request, u"depth"_s, -1, 1, error);
        if (!error.isEmpty())
            return error;
        const engine::Node root = path.isEmpty() ? _engine.sceneRoot()
                                                 : control::findElement(_engine.sceneRoot(), path);
        if (!root)
            return u"no element \"%1\""_s.arg(path);
        // The path asked for is passed on as the prefix, so that the listed paths start at the
        // scene's root and can be used in later commands as they are.
        reply({ { u"nodes"_s, control::listElements(root, path, depth) } });
    } else if (cmd == u"text"_s) {
        const QString path = stringField(request, u"path"_s, true, error);
        if (!error.isEmpty())
            return error;
        const engine::Node node = control::findElement(_engine.sceneRoot(), path);
        if (!node)
            return u"no element \"%1\""_s.arg(path);
        reply({ { u"text"_s, control::shownText(node) } });
    } else if (cmd == u"tap"_s) {
        return startTap(request);
    } else if (cmd == u"type"_s) {
        return startType(request);
    } else if (cmd == u"drag"_s) {
        return startDrag(request);
    } else if (cmd == u"wait"_s) {
        return startWait(request);
    } else if (cmd == u"frames"_s) {
        return startFrames(request);
    } else if (cmd == u"shot"_s) {
        return startShot(request);
    } else if (cmd == u"key"_s) {
        return startKey(request);
    } else if (cmd == u"quit"_s) {
        reply({});
        // Commands still queued behind "quit" are dropped without an answer.
        _waiting.clear();
        finish();
    } else {
        return u"unknown command \"%1\""_s.arg(cmd);
    }
    return {};
}

// The node may be returned along with an error, for one that is hidden or disabled, so callers
// must look at `error` and not at the node. An earlier error would be overwritten.
engine::Node ControlSession::shownElement(const QString& path, QString& error) const
{
    const engine::Node node = control::findElement(_engine.sceneRoot(), path);
    if (!node)
        error = u"no element \"%1\""_s.arg(path);
    else if (!node.isVisible())
        error = u"\"%1\" is hidden"_s.arg(path);
    else if (!node.item()->isEnabled())
        error = u"\"%1\" is disabled"_s.arg(path); // a press there goes to what lies below
    return node;
}

// `top` is filled in either way. When nothing takes a press at the point the result is true, as
// nothing is in the way.
bool ControlSession::reaches(const engine::Node& node, QPointF windowPoint, engine::Node* top) const
{
    *top = control::inputAt(engine::Node(_engine.window().contentItem()), windowPoint);
    if (!*top)
        return true;
    // A press on the element, on a part of it or on the control it belongs to reaches it. A
    // touch surface lies beneath its node's children and stands for that node: the table's
    // surface takes the presses on its piles, which have none of their own.
    for (QQuickItem* item = top->item(); item; item = item->parentItem())
        if (item == node.item())
            return true;
    QQuickItem* taker = top->item();
    if (qobject_cast<engine::InputItem*>(taker))
        taker = taker->parentItem();
    for (QQuickItem* item = node.item(); item; item = item->parentItem())
        if (item == taker)
            return true;
    return false;
}

// The tests run in window coordinates, while the result is converted to the canvas position the
// finger takes.
std::optional<QPointF> ControlSession::pressPoint(
    const engine::Node& node, const QString& path, QString& error) const
{
    const QRectF rect = control::windowRect(node);
    const QPointF centre = rect.center();
    engine::Node inTheWay;
    std::optional<QPointF> found;
    if (reaches(node, centre, &inTheWay)) {
        found = centre;
    } else {
        // Rings of points around the centre, nearest first.
        constexpr int kSteps = 4;
        // Kept apart from inTheWay, so that the error names what covers the centre and not what
        // was met at the last point tried.
        engine::Node other;
        for (int ring = 1; ring <= kSteps && !found; ++ring)
            for (int i = -ring; i <= ring && !found; ++i)
                for (int j = -ring; j <= ring && !found; ++j) {
                    // Only the border of the square is new in each ring; its inside was tried in
                    // the rings before.
                    if (std::max(std::abs(i), std::abs(j)) != ring)
                        continue;
                    // The factor keeps the points off the edges. In an element 100 wide, ring 1
                    // lies 11.25 from the centre and ring 4 lies 45, which leaves 5 to the edge.
                    const QPointF at(centre.x() + rect.width() * 0.45 * i / kSteps,
                        centre.y() + rect.height() * 0.45 * j / kSteps);
                    if (reaches(node, at, &other))
                        found = at;
                }
    }
    if (!found) {
        // inTheWay is set here, since reaches() says no only when something takes the press. Its
        // path is empty when it lies outside the scene or is the root itself, and then its object
        // name is used.
        const QString name = control::pathFrom(_engine.sceneRoot(), inTheWay);
        error = u"\"%1\" is covered by \"%2\""_s.arg(
            path, name.isEmpty() ? inTheWay.item()->objectName() : name);
        return std::nullopt;
    }
    QQuickItem* canvas = _engine.canvas().item();
    return engine::geometry::fromQt(canvas, canvas->mapFromScene(*found));
}

ControlSession::Job ControlSession::afterGesture(QJsonObject fields)
{
    return [this, fields]() -> std::optional<QJsonObject> {
        if (_finger.busy())
            return std::nullopt;
        return fields;
    };
}

QString ControlSession::startTap(const QJsonObject& request)
{
    QString error;
    const QString path = stringField(request, u"path"_s, true, error);
    if (!error.isEmpty())
        return error;
    const engine::Node node = shownElement(path, error);
    if (!error.isEmpty())
        return error;
    const auto at = pressPoint(node, path, error);
    if (!at)
        return error;
    _finger.tap(*at);
    _job = afterGesture();
    return {};
}

QString ControlSession::startType(const QJsonObject& request)
{
    QString error;
    const QString path = stringField(request, u"path"_s, true, error);
    const QString text = stringField(request, u"text"_s, true, error);
    if (!error.isEmpty())
        return error;
    const engine::Node node = shownElement(path, error);
    if (!error.isEmpty())
        return error;
    // Only the error counts here, the point is not used: a covered field is refused, and the
    // finger gets the element itself.
    if (!pressPoint(node, path, error))
        return error;
    _finger.type(node, text);
    _job = afterGesture();
    return {};
}

QString ControlSession::startDrag(const QJsonObject& request)
{
    QString error;
    const QString from = stringField(request, u"from"_s, true, error);
    const QString to = stringField(request, u"to"_s, true, error);
    if (!error.isEmpty())
        return error;
    const engine::Node start = shownElement(from, error);
    // Looked up only if the start was fine, as shownElement() would replace the first error.
    const engine::Node end = error.isEmpty() ? shownElement(to, error) : engine::Node();
    if (!error.isEmpty())
        return error;
    const auto at = pressPoint(start, from, error);
    if (!at)
        return error;
    // Only the start is tested for being covered. The end has to be shown and enabled, and the
    // drag goes to its canvas position whatever lies above it.
    _finger.drag(*at, end.canvasPosition());
    _job = afterGesture();
    return {};
}

QString ControlSession::startWait(const QJsonObject& request)
{
    QString error;
    const QString path = stringField(request, u"path"_s, false, error);
    const QString text = stringField(request, u"text"_s, false, error);
    const QString scene = stringField(request, u"scene"_s, false, error);
    const QJsonValue visibleValue = request.value(u"visible"_s);
    if (!visibleValue.isUndefined() && !visibleValue.isBool() && error.isEmpty())
        error = u"\"visible\" must be true or false"_s;
    const QJsonValue timeoutValue = request.value(u"timeout"_s);
    if (!timeoutValue.isUndefined() && (!timeoutValue.isDouble() || timeoutValue.toDouble() <= 0)
        && error.isEmpty())
        error = u"\"timeout\" must be a number of seconds above 0"_s;
    if (!error.isEmpty())
        return error;
    if (path.isEmpty() && scene.isEmpty())
        return u"wait needs \"path\" or \"scene\""_s;
    if (path.isEmpty() && (request.contains(u"text"_s) || !visibleValue.isUndefined()))
        return u"\"text\" and \"visible\" need \"path\""_s;
    const bool visible = visibleValue.toBool(true);
    const bool wantText = request.contains(u"text"_s);
    // Without a "timeout" this is 20 * 1000 = 20000 ms, counted from the start of this command and
    // not from when it was queued.
    const qint64 limitMs = qint64(timeoutValue.toDouble(kDefaultWaitSeconds) * 1000);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    // The element is looked up anew each time, because it may appear, vanish or be replaced with
    // its scene during the wait.
    _job = [=, this]() -> std::optional<QJsonObject> {
        bool holds = true;
        if (!scene.isEmpty())
            holds = _engine.sceneName() == scene && !_engine.isLoadPending();
        if (holds && !path.isEmpty()) {
            const engine::Node node = control::findElement(_engine.sceneRoot(), path);
            const bool shown = node && node.isVisible();
            // A missing element counts as hidden, so "visible": false also holds when there is
            // none. With "text" the element must be shown, and "visible" is not looked at.
            holds = wantText ? shown && control::shownText(node).contains(text) : shown == visible;
        }
        if (holds)
            return QJsonObject { { u"scene"_s, _engine.sceneName() } };
        // Tested after the condition, so a wait whose condition holds succeeds even when its time
        // has just run out.
        if (clock->elapsed() > limitMs)
            return failure(u"timeout"_s);
        return std::nullopt;
    };
    return {};
}

QString ControlSession::startFrames(const QJsonObject& request)
{
    QString error;
    const int frames = intField(request, u"n"_s, 1, 0, error);
    if (!error.isEmpty())
        return error;
    // At frame 120 with "n": 3 the answer comes once the engine has reached frame 123. With 0 it
    // comes the next time the job is asked.
    const quint64 until = _engine.frame() + frames;
    _job = [this, until]() -> std::optional<QJsonObject> {
        if (_engine.frame() < until)
            return std::nullopt;
        return QJsonObject {};
    };
    return {};
}

QString ControlSession::startKey(const QJsonObject& request)
{
    QString error;
    const QString name = stringField(request, u"key"_s, true, error);
    if (!error.isEmpty())
        return error;
    // The desktop's keys for the phone's back key and a form's main button.
    static const QHash<QString, int> keys { { u"Escape"_s, Qt::Key_Escape },
        { u"Enter"_s, Qt::Key_Return } };
    const auto found = keys.constFind(name);
    if (found == keys.cend())
        return u"unknown key \"%1\" (Escape or Enter)"_s.arg(name);
    _finger.press(*found);
    _job = afterGesture();
    return {};
}

QString ControlSession::startShot(const QJsonObject& request)
{
    QString error;
    const QString file = stringField(request, u"file"_s, true, error);
    if (!error.isEmpty())
        return error;
    if (file.isEmpty())
        return u"\"file\" is empty"_s;
    // Grabbed and saved within this call, so no frame passes between the command and its picture.
    // The format is PNG whatever the file's ending.
    const QImage image = _engine.grabWindow();
    if (image.isNull() || !image.save(file, "PNG"))
        return u"could not save "_s + file;
    reply({ { u"file"_s, file } });
    return {};
}
