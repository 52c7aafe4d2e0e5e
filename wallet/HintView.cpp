#include "wallet/HintView.h"

HintView::HintView(engine::Node node)
    : node(std::move(node))
    , popView(this->node.child(QStringLiteral("Content")))
    , msgText(this->node.child(QStringLiteral("Content/Text")))
{
    this->node.onClick([this] { this->node.hide(); });
    // A tap anywhere puts the hint away: the backdrop is no button to point at.
    this->node.setPlainCursor();
}

void HintView::show(QPointF position, const QString& msg)
{
    node.show();
    msgText.setText(msg);
    popView.setPosition(position);
}
