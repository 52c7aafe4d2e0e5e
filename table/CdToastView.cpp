/*
 * Sets the toast's text and fits the pill around it, writing the same position back after the
 * resize.
 */
#include "table/CdToastView.h"

#include <QQuickItem>

using namespace Qt::StringLiterals;

CdToastView::CdToastView(engine::Node node_)
    : node(node_)
    , textLabel(node_.child(u"text_label"_s))
{
}

void CdToastView::updateText(const QString& text)
{
    if (textLabel.text() == text)
        return;
    textLabel.setText(text);
    // Without an item the width counts as 0, which leaves a pill 40 wide.
    const double width = textLabel.item() ? textLabel.item()->implicitWidth() : 0;
    const QPointF centre = node.position();
    node.setWidth(width + 40);
    node.setPosition(centre);
}
