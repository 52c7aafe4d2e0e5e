#pragma once

#include "engine/Flows.h"
#include "ui/NormalPage.h"

#include <QStringList>

// The free practice chooser: a variant, a table size and the play button, which asks the game
// server for a practice seat.
class PracticePage : public NormalPage {
public:
    explicit PracticePage(engine::Node node);

    static QStringList elementPaths();
    // The practice room mode of a variant and table size (0 for an unknown variant).
    static int practiceMode(int type, int size);

    void pointClick();
    void poolClick();
    void dealClick();
    void twoClick();
    void sixClick();
    void practiceClick();

    engine::Node selectToggle;
    engine::Node pointSele;
    engine::Node poolSele;
    engine::Node dealsSele;
    engine::Node twoSele;
    engine::Node sixSele;
    engine::Node check;
    engine::Node practicebtn;
    int type = 1;
    int size = 2;

private:
    void chooseType(int value, engine::Node& button, const QString& key);
    void chooseSize(int value, engine::Node& button, const QString& key);
    engine::Task<> findRoom();

    engine::Flows _flows { QStringLiteral("PracticePage") };
};
