#pragma once

#include "engine/Engine.h"
#include "table/pages/GamePages.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <memory>
#include <ostream>
#include <vector>

class ResultPage;

void PrintTo(const QString& text, std::ostream* out);
class RumWorld;

// What one row of the round result shows on screen.
struct RowSeen {
    QString name, result;
    bool cup = false;
    bool wait = false;
    QString score1, score2, score3;
    QStringList cards; // card pictures left to right ("back", "2-1" ...)
    QStringList wilds; // the pictures of those with the wild mark
    std::vector<QColor> marks; // group mark colours left to right
    QStringList labels; // meld names on the marks
};

// The in-game pages on their real QML (over the table's felt) in an engine of their own, on
// the given world.
class PagesScene {
public:
    explicit PagesScene(RumWorld& world);
    ~PagesScene();

    engine::Node node(const QString& path) const; // from the page root; throws when missing
    // Every row of the result sheet as the screen shows it, top to bottom.
    std::vector<RowSeen> resultRows() const;
    // The texts of each shown line of the score sheet, top to bottom.
    std::vector<QStringList> scoreLines() const;
    QStringList texts(const QString& path) const; // the texts of an element's children
    // A few frames, and the pages' per-frame work.
    void frames(int count = 3);
    QImage grab();

    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<GamePages> pages;
};
