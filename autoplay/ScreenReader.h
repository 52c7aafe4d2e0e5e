#pragma once

#include "engine/Node.h"

#include <QPointF>
#include <QString>
#include <QStringList>
#include <vector>

namespace engine {
class Engine;
}

// What the screen shows, read from the current scene's elements: the hand as laid out, the
// piles, the joker, the message boxes and the rows of the result and total pages.
class ScreenReader {
public:
    struct Card {
        int code = 0; // 0 for a face-down card
        QString name; // the element's name, unique in the hand
        QPointF at; // canvas position of its centre
    };
    struct Row {
        QString name;
        // Result rows: the status (when shown) and the scores; total rows: the result and prize.
        QStringList texts;
    };

    explicit ScreenReader(engine::Engine& engine);

    engine::Node node(const QString& path) const;
    bool shown(const QString& path) const;
    // Shown and taking taps (a menu button's mask counts as disabled).
    bool enabled(const QString& path) const;

    // The first shown element named `name` under `root`, at any depth.
    static engine::Node descendant(const engine::Node& root, const QString& name);

    // The card an element of the "cards" atlas shows.
    static int codeOf(const engine::Node& card);

    // --- the table
    std::vector<Card> hand() const; // left to right
    std::vector<std::vector<int>> groups() const; // as laid out: a wider gap starts a group
    bool handKnown(std::size_t size) const;
    int openTop() const;
    int joker() const;

    // --- message boxes: the newest open one of that kind ("QuestionBox", "MessageBox")
    engine::Node box(const QString& kind) const;

    // --- the pages
    std::vector<Row> resultRows() const;
    std::vector<Row> totalRows() const;

private:
    engine::Engine& _engine;
};
