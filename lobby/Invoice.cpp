/*
 * Requests the invoice on a click and opens the returned address in the browser. The request is a
 * coroutine kept in the page's own flows.
 */
#include "lobby/Invoice.h"

#include "api/WalletApi.h"
#include "engine/OpenUrl.h"
#include "registry/PlayerMessage.h"
#include "ui/ButtonLock.h"

using namespace Qt::StringLiterals;

namespace {

const QString selectPath = u"bg/select"_s;

} // namespace

Invoice::Invoice(engine::Node node)
    : NormalPage(std::move(node))
    , select(this->node.child(selectPath))
{
    select.onClick([this] { onInvoiceClick(); });
    mainButton = select;
}

QStringList Invoice::elementPaths()
{
    return { selectPath };
}

void Invoice::onInvoiceClick()
{
    _flows.spawn(u"invoice"_s, request());
}

engine::Task<> Invoice::request()
{
    CommonResult<std::string> reply;
    {
        // The inner block ends the lock as soon as the reply is in, so the button is released on
        // failure too and the page stays open for another try.
        ButtonLock busy(select);
        reply = co_await WalletApi::invoice();
    }
    if (!reply.succ) {
        PlayerMessage::show(reply.msg);
        co_return;
    }
    close();
    engine::openUrl(QUrl(QString::fromStdString(reply.data.value_or(std::string()))));
}
