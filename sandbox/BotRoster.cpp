/*
 * Hands out bots for one table from a fixed name list. A bot's index in the list determines its
 * name, gender, uid and face, while its level is drawn anew each time. makeBot() marks the uid as
 * seated and releaseBot() frees it for a later pick. With the same seed and the same sequence of
 * calls, the picks repeat.
 */
#include "sandbox/BotRoster.h"

#include "sandbox/Accounts.h"
#include "sandbox/FacePictures.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace {

// Bot user ids start here; real accounts start above 100000.
constexpr int kFirstUid = 1001;

struct Name {
    const char* name;
    int gender;
};

// Order matters: inserting or moving an entry changes the uid and perhaps the face of those after
// it. Index 0 is uid 1001 and index 25, Priya, is 1026.
const Name kNames[] = {
    { "Aarav", 1 },
    { "Vivaan", 1 },
    { "Aditya", 1 },
    { "Arjun", 1 },
    { "Rohan", 1 },
    { "Karan", 1 },
    { "Rahul", 1 },
    { "Vikram", 1 },
    { "Sanjay", 1 },
    { "Amit", 1 },
    { "Suresh", 1 },
    { "Rajesh", 1 },
    { "Manoj", 1 },
    { "Deepak", 1 },
    { "Nikhil", 1 },
    { "Pranav", 1 },
    { "Harsh", 1 },
    { "Varun", 1 },
    { "Gaurav", 1 },
    { "Imran", 1 },
    { "Harpreet", 1 },
    { "Sandeep", 1 },
    { "Ravi", 1 },
    { "Kunal", 1 },
    { "Siddharth", 1 },
    { "Priya", 2 },
    { "Ananya", 2 },
    { "Diya", 2 },
    { "Kavya", 2 },
    { "Neha", 2 },
    { "Pooja", 2 },
    { "Sneha", 2 },
    { "Anjali", 2 },
    { "Divya", 2 },
    { "Meera", 2 },
    { "Lakshmi", 2 },
    { "Sunita", 2 },
    { "Asha", 2 },
    { "Ritu", 2 },
    { "Shreya", 2 },
    { "Nisha", 2 },
    { "Aisha", 2 },
    { "Swati", 2 },
    { "Kiran", 2 },
    { "Jyoti", 2 },
};

} // namespace

BotRoster::BotRoster(std::uint32_t seed, QString origin)
    : _rng(seed)
    , _origin(std::move(origin))
{
}

std::size_t BotRoster::size()
{
    return std::size(kNames);
}

int BotRoster::uidOf(std::size_t index)
{
    return kFirstUid + static_cast<int>(index);
}

BotProfile BotRoster::makeBot(int)
{
    // Collecting the unseated indexes first gives each an equal chance in a single draw, however
    // full the table is.
    std::vector<std::size_t> free;
    for (std::size_t i = 0; i < size(); ++i) {
        if (!_seated.count(uidOf(i)))
            free.push_back(i);
    }
    // This must precede the draw: with an empty list, size() - 1 would wrap to a huge upper bound.
    if (free.empty())
        throw std::logic_error("every bot is seated already");
    const std::size_t i
        = free[std::uniform_int_distribution<std::size_t>(0, free.size() - 1)(_rng)];
    BotProfile bot;
    bot.uid = uidOf(i);
    bot.name = kNames[i].name;
    bot.gender = kNames[i].gender;
    // Stock faces are numbered from 1, and the remainder is taken before adding 1, so index
    // StockCount wraps round to face 1.
    bot.img = Accounts::absoluteUrl(
        FacePictures::stockPath(1 + static_cast<int>(i) % FacePictures::StockCount), _origin);
    bot.level = std::uniform_int_distribution<int>(1, 9)(_rng);
    _seated.insert(bot.uid);
    return bot;
}

// Releasing a uid that is not seated has no effect.
void BotRoster::releaseBot(int uid)
{
    _seated.erase(uid);
}
