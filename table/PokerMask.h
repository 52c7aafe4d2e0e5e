#pragma once

#include "engine/Node.h"
#include "rules/RumAlgorithm.h"
#include "table/PokerView.h"

#include <QColor>
#include <QString>
#include <array>
#include <functional>
#include <vector>

// The coloured mark behind one group of the player's hand: the meld label with its points and
// the add, left and right buttons, which hand the group to the table's callbacks.
class PokerMask {
public:
    using Pack = std::vector<PokerView*>;
    using PackCallback = std::function<void(const Pack& pokerPack)>;

    static constexpr int POKER_CARD_SPAN = 50;
    static const std::array<QString, 5> CODE_NAMES;
    static const std::array<QString, 5> CODE_NAMES_h;
    static const std::array<QColor, 4> PACK_COLORS;

    explicit PokerMask(engine::Node node);

    void onAddEvent(PackCallback cb) { addCb = std::move(cb); }
    void onLeftEvent(PackCallback cb) { leftCb = std::move(cb); }
    void onRightEvent(PackCallback cb) { rightCb = std::move(cb); }

    void onAddBtnClick();
    void onLeftBtnClick();
    void onRightBtnClick();

    // Shows the mark of a group: colour by `color` index, label by validity `code` in the
    // interface language `lang` ("en" or "hindi") with "(score)" when score > 0, width by size.
    void updatePokerPack(const Pack& pokerPack, int code, int color, int score,
        const QString& lang = QStringLiteral("en"));
    // The colour index of a group with validity `code` in a hand analysed as `result`: green
    // for a pure sequence, jokers, and a sequence once the hand has a pure one; blue for a set
    // that counts (a pure sequence and a second sequence); yellow for a melded group that does
    // not count yet; red for an invalid group.
    static int colorIndex(int code, const AnalyzeResult& result);
    // The label a group of `count` cards gets.
    static QString label(int count, int code, int score, const QString& lang);

    engine::Node node;
    engine::Node addBtn;
    engine::Node leftBtn;
    engine::Node rightBtn;
    engine::Node codeText;
    Pack pokerPack;
    PackCallback addCb;
    PackCallback leftCb;
    PackCallback rightCb;
};
