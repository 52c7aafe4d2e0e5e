#include "wallet/HintView.h"

HintView::HintView(engine::Node node)
    : node(std::move(node))
    , popView(this->node.child(QStringLiteral("Content")))
    , msgText(this->node.child(QStringLiteral("Content/Text")))
{
    this->node.onClick([this] { this->node.hide(); });
}

void HintView::show(QPointF position, const QString& msg)
{
    node.show();
    msgText.setText(msg);
    popView.setPosition(position);
}
