/*
 * Looks up a row's title and value nodes once, when constructed.
 */
#include "wallet/TextLabelView.h"

TextLabelView::TextLabelView(engine::Node node)
    : node(std::move(node))
    , titleText(this->node.child(QStringLiteral("Texttitle")))
    , valueText(this->node.child(QStringLiteral("value")))
{
}
