#include "sandbox/BotRoster.h"

#include "sandbox/FacePictures.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace {

// Bot user ids start here; real accounts start above 100000.
constexpr int kFirstUid = 1001;

struct Name {
    const char* name;
    int gender;
};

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

BotRoster::BotRoster(std::uint32_t seed)
    : _rng(seed)
{
}

std::size_t BotRoster::size()
{
    return std::size(kNames);
}

BotRoster::Bot BotRoster::pick(const std::vector<int>& taken)
{
    std::vector<int> free;
    for (std::size_t i = 0; i < size(); ++i) {
        const int uid = kFirstUid + static_cast<int>(i);
        if (std::find(taken.begin(), taken.end(), uid) == taken.end())
            free.push_back(static_cast<int>(i));
    }
    if (free.empty())
        throw std::logic_error("every bot is seated already");
    const int i = free[std::uniform_int_distribution<std::size_t>(0, free.size() - 1)(_rng)];
    Bot bot;
    bot.uid = kFirstUid + i;
    bot.name = kNames[i].name;
    bot.gender = kNames[i].gender;
    bot.picture = FacePictures::stockPath(1 + i % FacePictures::StockCount);
    return bot;
}

int BotRoster::level()
{
    return std::uniform_int_distribution<int>(1, 9)(_rng);
}

std::int32_t BotRoster::balance()
{
    // Between 500 and 20,000 rupees, in whole rupees.
    return 100 * std::uniform_int_distribution<std::int32_t>(500, 20000)(_rng);
}
