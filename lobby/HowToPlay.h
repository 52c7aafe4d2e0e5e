#pragma once

#include "ui/NormalPage.h"

#include <QStringList>
#include <vector>

// How to play: eight tabs, one text each. Right after a registration the lobby opens it and it
// cannot be closed until the lobby clears the registration flag.
class HowToPlay : public NormalPage {
public:
    static constexpr int tabCount = 8;

    explicit HowToPlay(engine::Node node);

    static QStringList elementPaths();

    void open() override;
    // Closes only while Config::register_ is false.
    void close() override;
    void leftItemClick(int index);

    engine::Node left;
    engine::Node right;
    engine::Node check;

private:
    std::vector<engine::Node> _tabs;
    std::vector<engine::Node> _texts;
};
