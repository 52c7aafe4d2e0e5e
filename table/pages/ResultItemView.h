#pragma once

#include "engine/Node.h"
#include "table/pages/DealInfo.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

class PokerView;

// One player's row of the round result: name, outcome or cup, the declared hand laid out in
// its groups over coloured marks (or 13 card backs), the wait count-down and three scores.
class ResultItemView {
public:
    static constexpr int POKER_PACK_SPAN = 50;
    static constexpr int POKER_CARD_SPAN = 20;
    static constexpr int PACKS_OFFSET_X = 26;

    ResultItemView(engine::Node node, QString pokerAtlas);
    ~ResultItemView();

    // Name, outcome texts and cup by `status`; cards and marks hidden until a hand arrives.
    void updateBaseInfo(const DealInfoItem& item, bool showWonText, bool isMe);
    void updateScores(const DealInfoItem& dealItem, const DealInfo& info);
    // With a result: the groups and their marks, the first score its points; without: backs.
    void updateCardsResult(const std::optional<AnalyzeResult>& result, int joker);
    void updatePokerPacks(const std::optional<AnalyzeResult>& result, int joker);
    void updatePokerMasks(const AnalyzeResult& result);
    void updateTimerCd(int seconds);
    // The row's background picture on or off (odd rows of the sheet have none).
    void setBackground(bool on);
    bool cardsShowing() const { return _cardsShowing; }

    // The colour index of a group: green for melds that count nothing, blue for a set once a
    // pure and a second sequence exist, yellow for melds that still count, red for invalid.
    static int colorIndex(int code, const AnalyzeResult& result);
    // What the third score shows: money after the fee (Points) or the running total.
    static QString totalText(const DealInfoItem& item, const DealInfo& info);

    engine::Node node;
    int id = 0;
    int status = 0;
    engine::Node nameText, resultText, wincupIcon, waitText;
    engine::Node scoreText1, scoreText2, scoreText3;
    engine::Node cardTmp, cardRoot, maskTmp, maskRoot;
    std::vector<std::unique_ptr<PokerView>> pokerViews;
    std::vector<engine::Node> pokerMasks;

private:
    QString _pokerAtlas;
    QUrl _background;
    bool _cardsShowing = false; // the page may be closed: the nodes cannot tell
};
