#pragma once

struct HubMessage;

// Where a table's messages go; the hub implements it. Calls come in the order the clients must
// see them, only after the table's state is complete for that step, and never re-entrantly: an
// implementation may call back into the table from inside them.
class TableOutbox {
public:
    virtual ~TableOutbox() = default;

    // One message for the connected player `uid` (bots and offline players get none).
    virtual void deliver(int uid, const HubMessage& message) = 0;
    // `uid` no longer sits at the table (left, kicked, disconnected between deals, series
    // over); its destroy messages have been delivered before.
    virtual void released(int uid) = 0;
};
