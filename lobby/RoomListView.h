#pragma once

#include "core/GameConfig.h"
#include "engine/Node.h"

#include <QStringList>
#include <array>
#include <vector>

struct IUserModel;

// The room list of one variant: one row per room configuration, those the balance covers first
// (dearest first), then the others (cheapest first), the last room played leading its group.
class RoomListView {
public:
    explicit RoomListView(engine::Node node);

    static QStringList elementPaths();

    // Fills the list with the cash (`practice` false) or practice rooms of a variant.
    void showRoomList(int type, bool practice);
    // The balance in the list's bar.
    void bindViewData(const IUserModel& profile);

    // The configurations of `rooms` in the list's order for balance `balance` (paise); counts
    // the covered ones in `covered`.
    static std::vector<IRoomConfig> sorted(std::vector<IRoomConfig> rooms, int type, double balance,
        int lastMode, int* covered = nullptr);

    static const std::array<QString, 5> POINTS_HEADERS;
    static const std::array<QString, 5> OTHER_2_HEADERS;
    static const std::array<QString, 5> POINTS_HEADERS_h;
    static const std::array<QString, 5> OTHER_2_HEADERS_h;

    engine::Node node;
    int currentType = 0;
    bool practice = false;
    std::vector<engine::Node> headers;
    engine::Node headRoot;
    engine::Node content;
    engine::Node coinText;
    int lastPlayRoomMode = 0;
    int canPlayRoomNumber = 0;

private:
    engine::Node _title;
    std::vector<engine::Node> _rows;
};
