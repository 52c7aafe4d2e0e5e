/*
 * Walks the item tree from the root, parents before children, and sets the text of each element
 * with a non-empty textId; a null root item does nothing.
 */
#include "core/i18n/LocalText.h"

#include "core/i18n/I18N.h"

#include <QQuickItem>

namespace {

void applyTo(QQuickItem* item, const I18n::I18N& i18n)
{
    const QVariant textId = item->property("textId");
    if (textId.isValid() && !textId.toString().isEmpty())
        engine::Node(item).setText(i18n.text(textId.toString()));
    for (QQuickItem* child : item->childItems())
        applyTo(child, i18n);
}

} // namespace

void LocalText::apply(const engine::Node& root, const I18n::I18N& i18n)
{
    if (root.item())
        applyTo(root.item(), i18n);
}
