/*
 * Keeps a short list of deals in one JSON file. Reading parses the whole list, and adding reads it
 * back, appends the deal, trims from the front and writes everything again.
 */
#include "review/ReviewStore.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace review {

ReviewStore::ReviewStore(QString dataDir)
    : _path(QDir(dataDir).filePath(u"reviews.json"_s))
{
}

std::vector<DealRecord> ReviewStore::deals() const
{
    QFile file(_path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = file.readAll();
    std::vector<DealRecord> deals;
    try {
        const auto json = nlohmann::json::parse(text.constData(), text.constData() + text.size());
        for (const auto& deal : json.at("deals"))
            deals.push_back(dealFromJson(deal));
    } catch (const nlohmann::json::exception&) {
        // One malformed deal empties the whole answer, including the deals already converted.
        return {};
    }
    return deals;
}

bool ReviewStore::add(const DealRecord& deal)
{
    std::vector<DealRecord> kept = deals();
    kept.push_back(deal);
    // The size test keeps end() - KEPT from reaching before begin(); with 11 deals just the first
    // goes.
    if (kept.size() > static_cast<std::size_t>(KEPT))
        kept.erase(kept.begin(), kept.end() - KEPT);
    nlohmann::json list = nlohmann::json::array();
    for (const DealRecord& one : kept)
        list.push_back(toJson(one));
    const std::string text = nlohmann::json { { "deals", list } }.dump();
    QSaveFile file(_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text.data(), static_cast<qint64>(text.size()));
    // QSaveFile remembers a failed write(), so commit() then returns false and the old file stays.
    return file.commit();
}

} // namespace review
