#pragma once

#include "review/DealRecord.h"
#include "review/DealReview.h"
#include "rules/RumAlgorithm.h"
#include "ui/PageBase.h"

#include <QStringList>
#include <optional>
#include <vector>

// The review page of a deal: the hand the player showed beside the best grouping of its cards,
// each as cards over their meld marks, then a row per turn (drawn, thrown, best throw, the
// points kept against the best), marked where points were given away. The table opens it on
// the deal just played; the lobby on the kept deals, newest first, with steps between them.
// It dims what is under it itself, so that it can open over another page and close again
// leaving that page as it was.
class ReviewPage : public PageBase {
public:
    // With `keptIn` (a data folder), opening the page shows the deals kept there.
    explicit ReviewPage(engine::Node node, QString keptIn = {});

    void open() override;
    void close() override;

    // The elements the page uses, relative to its own element.
    static QStringList elementPaths();

    // Opens the page on one deal.
    void showDeal(const review::DealRecord& deal);
    // Opens the page on the kept deals (oldest first, as stored), the newest shown first.
    void showDeals(std::vector<review::DealRecord> deals);
    void showPrevious();
    void showNext();

    const std::optional<review::DealReview>& shown() const { return _review; }
    const std::vector<engine::Node>& turnRows() const { return _rows; }

    // The colour of a group's mark: 0 melds that count nothing, 1 sets once a pure and a
    // second sequence are down, 2 melds that still count, 3 invalid.
    static int markColour(int code, const AnalyzeResult& result);

private:
    void bindDeals(std::vector<review::DealRecord> deals);
    void showIndex(std::size_t index);
    void bind(const review::DealReview& review);
    void fillHand(engine::Node box, const review::Groups& groups, int points, bool shown);
    void fillTurns(const std::vector<review::TurnReview>& turns);
    QString summaryText(const review::DealReview& review) const;
    QString noteText(const review::TurnReview& turn) const;
    QString text(const QString& key) const;

    engine::Node _summary, _declared, _best, _turnsView, _rowsRoot, _empty;
    engine::Node _deals, _dealsText, _prev, _next;
    std::vector<engine::Node> _groups;
    std::vector<engine::Node> _rows;
    std::vector<review::DealRecord> _kept; // newest first
    std::size_t _index = 0;
    std::optional<review::DealReview> _review;
    int _joker = 0;
    QString _keptIn;
};
