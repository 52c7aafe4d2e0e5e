/*
 * Reads a whole hub recording, splits it into deals and prints each deal's review to `out`, with
 * problems going to `err`.
 */
#include "app/ReviewCommand.h"

#include "review/DealReview.h"
#include "review/RecordingDeals.h"
#include "review/ReviewLines.h"
#include "world/recording/HubRecording.h"

#include <stdexcept>

int ReviewCommand::run(const QString& path, std::FILE* out, std::FILE* err)
{
    QString error;
    const auto recording = HubRecording::read(path, error);
    if (!recording) {
        std::fprintf(err, "%s\n", qPrintable(error));
        return 2;
    }
    const auto deals = review::dealsOfRecording(recording->records);
    // Finding no deals is not a failure: the note goes to `out` and the result is still 0.
    if (deals.empty())
        std::fprintf(out, "no deal played from its start in %s\n", qPrintable(path));
    for (std::size_t i = 0; i < deals.size(); ++i) {
        // Printed before the review is tried, so a deal that cannot be reviewed keeps its heading
        // and the numbering has no gaps.
        std::fprintf(out, "deal %zu\n", i + 1);
        try {
            for (const std::string& line : review::reviewLines(review::reviewDeal(deals[i])))
                std::fprintf(out, "%s\n", line.c_str());
        } catch (const std::invalid_argument& bad) {
            // A recording holding what is no card: say so and go on with the next deal.
            std::fprintf(err, "deal %zu cannot be reviewed: %s\n", i + 1, bad.what());
        }
    }
    std::fflush(out);
    return 0;
}
