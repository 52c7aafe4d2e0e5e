/*
 * Looks up three elements once, at construction, and fills them from a user profile on each
 * bindViewData() call.
 */
#include "lobby/TopPanel.h"

#include "api/UserModels.h"
#include "registry/MoneyText.h"
#include "ui/ImageUtils.h"

using namespace Qt::StringLiterals;

namespace {

const QString namePath = u"text_name"_s;
const QString coinPath = u"coin_bg/Text"_s;
const QString headPath = u"headBG/mask/headImage"_s;

} // namespace

// `node` is declared first in the class, so it is initialized before the lookups that use it; they
// go through `this->node` because the parameter of the same name has been moved from.
TopPanel::TopPanel(engine::Node node)
    : node(std::move(node))
    , userName(this->node.child(namePath))
    , userCoin(this->node.child(coinPath))
    , headImage(this->node.child(headPath))
{
}

QStringList TopPanel::elementPaths()
{
    return { namePath, coinPath, headPath };
}

void TopPanel::bindViewData(const IUserModel& profile)
{
    userName.setText(QString::fromStdString(profile.name));
    // Shown as one sum: a deposit of 100 and winnings of 50 give the text for 150.
    userCoin.setText(MoneyText::balance(profile.deposit + profile.winnings));
    ImageUtils::GetInstance().SetAsyncImage(QString::fromStdString(profile.img), headImage);
}
