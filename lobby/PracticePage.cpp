/*
 * Keeps a chosen variant and table size and requests a practice room for them. A tap on a choice
 * stores its value and moves a marker with its label onto the tapped button, so the fields and the
 * markers change together. The play button turns the two fields into a room mode and awaits the
 * game server's answer in a coroutine.
 */
#include "lobby/PracticePage.h"

#include "engine/Log.h"
#include "registry/Constants.h"
#include "ui/ButtonLock.h"
#include "world/GameCodes.h"
#include "world/RumWorld.h"

using namespace Qt::StringLiterals;

namespace {

const QString togglePath = u"select/toggle"_s;
const QString pointPath = u"select/point"_s;
const QString poolPath = u"select/pool"_s;
const QString dealPath = u"select/deal"_s;
const QString twoPath = u"two"_s;
const QString sixPath = u"six"_s;
const QString checkPath = u"check"_s;
const QString practicePath = u"practice"_s;

// The label is looked up at each call, so it follows the language in use at the time of the tap.
void mark(engine::Node& marker, const engine::Node& button, const QString& key)
{
    marker.setPosition(button.position());
    marker.child(u"Text"_s).setText(Constants::i18n().text(key).trimmed());
}

} // namespace

PracticePage::PracticePage(engine::Node node)
    : NormalPage(std::move(node))
    , selectToggle(this->node.child(togglePath))
    , pointSele(this->node.child(pointPath))
    , poolSele(this->node.child(poolPath))
    , dealsSele(this->node.child(dealPath))
    , twoSele(this->node.child(twoPath))
    , sixSele(this->node.child(sixPath))
    , check(this->node.child(checkPath))
    , practicebtn(this->node.child(practicePath))
{
    pointSele.onClick([this] { pointClick(); });
    poolSele.onClick([this] { poolClick(); });
    dealsSele.onClick([this] { dealClick(); });
    twoSele.onClick([this] { twoClick(); });
    sixSele.onClick([this] { sixClick(); });
    practicebtn.onClick([this] { practiceClick(); });
    // The markers lie over the chosen buttons; taps on them go to the buttons below.
    chooseType(1, pointSele, u"text_points"_s);
    // The opening choice also places and labels both markers before the first tap.
    chooseSize(2, twoSele, u"text_players2"_s);
}

QStringList PracticePage::elementPaths()
{
    return { togglePath, togglePath + u"/Text"_s, pointPath, poolPath, dealPath, twoPath, sixPath,
        checkPath, checkPath + u"/Text"_s, practicePath };
}

// The size sits in steps of 16 and the variant adds an offset: Points for 2 gives 32, Pool for 6
// gives 96 + 256 = 352, Deals for 2 gives 32 + 768 = 800.
int PracticePage::practiceMode(int type, int size)
{
    switch (type) {
    case GameType::Points:
        return size * 16;
    case GameType::Pool:
        return size * 16 + 256;
    case GameType::Deals:
        return size * 16 + 768;
    default:
        return 0;
    }
}

void PracticePage::pointClick()
{
    chooseType(1, pointSele, u"text_points"_s);
}

void PracticePage::poolClick()
{
    chooseType(2, poolSele, u"text_pool"_s);
}

void PracticePage::dealClick()
{
    chooseType(3, dealsSele, u"text_deals"_s);
}

void PracticePage::twoClick()
{
    chooseSize(2, twoSele, u"text_players2"_s);
}

void PracticePage::sixClick()
{
    chooseSize(6, sixSele, u"text_players6"_s);
}

void PracticePage::chooseType(int value, engine::Node& button, const QString& key)
{
    // The values 1, 2 and 3 passed in must agree with GameType, because practiceMode switches on
    // them.
    type = value;
    mark(selectToggle, button, key);
}

void PracticePage::chooseSize(int value, engine::Node& button, const QString& key)
{
    size = value;
    mark(check, button, key);
}

void PracticePage::practiceClick()
{
    _flows.spawn(u"practice"_s, findRoom());
}

engine::Task<> PracticePage::findRoom()
{
    // Worked out before the wait, so a choice changed meanwhile counts for the next request.
    const int mode = practiceMode(type, size);
    int result = 0;
    {
        // The lock lives for this block alone and is released when the request ends, by an
        // exception too.
        ButtonLock busy(practicebtn);
        result = co_await Constants::world().trigger_findRoom("findRoom", type, mode, true);
    }
    // Zero means success; a refusal is logged and the page shows the player nothing.
    if (result != 0)
        engine::log(u"Failed to find the room, error code:"_s + QString::number(result));
}
