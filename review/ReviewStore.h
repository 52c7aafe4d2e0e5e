#pragma once

#include "review/DealRecord.h"

#include <QString>
#include <vector>

// The last deals the player played, kept in "reviews.json" in the data folder so that the lobby
// can show their reviews later. The file is replaced whole on every write (never half written).
namespace review {

class ReviewStore {
public:
    static constexpr int KEPT = 10;

    explicit ReviewStore(QString dataDir);

    // Oldest first; empty when there is no file. A file that cannot be read is passed over
    // (and replaced by the next add) rather than stopping the table.
    std::vector<DealRecord> deals() const;
    // Adds a deal and drops the oldest beyond KEPT; false when the file cannot be written.
    bool add(const DealRecord& deal);

    QString path() const { return _path; }

private:
    QString _path;
};

} // namespace review
