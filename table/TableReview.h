#pragma once

#include "review/DealKeeper.h"
#include "table/PracticeHint.h"

#include <QString>
#include <QStringList>
#include <memory>

class Avatar;
class GamePages;
class RegularRoom;
class ReviewPage;
struct HandModel;

// The deal review at the table: keeps the player's own turns of each deal, stores every deal
// played from its start for the lobby's review page, opens the review page ("review" over the
// table) from the round result's "review" button, and runs the practice hint.
class TableReview {
public:
    TableReview(GamePages& pages, const HandModel& hand, QString dataDir);
    ~TableReview();

    // The elements it uses, relative to the in-game page root.
    static QStringList elementPaths();

    void watchRoom(const std::shared_ptr<RegularRoom>& room);
    void watchMe(const std::shared_ptr<Avatar>& avatar);
    // Opens the review of the deal the result page shows: the one ending now, or while a new
    // deal is played (the menu's last deal) the one before.
    void openReview();
    // Every frame: the practice hint.
    void update(const RegularRoom* room, bool myTurn);

    const review::DealKeeper& keeper() const { return _keeper; }
    ReviewPage* page() const { return _page; }
    const PracticeHint& hint() const { return _hint; }

private:
    QString _dataDir;
    review::DealKeeper _keeper;
    ReviewPage* _page = nullptr;
    PracticeHint _hint;
    std::weak_ptr<RegularRoom> _room;
};
