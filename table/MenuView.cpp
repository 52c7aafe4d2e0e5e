/*
 * Keeps the button bar and the card block in step with the player's state. The nodes are looked up
 * once in the constructor. Turn buttons change through setButton, which moves mask, clickability
 * and text colour together: resetMenu covers four of them, enableButton uncovers one at a time.
 */
#include "table/MenuView.h"

#include "core/events/EventBus.h"
#include "registry/Constants.h"
#include "world/GameCodes.h"
#include "world/RumWorld.h"

using namespace Qt::StringLiterals;

const std::array<QColor, 2> MenuView::VALID_COLOR
    = { QColor::fromRgbF(0.31764707f, 0.3764706f, 0.4862745f), QColor(Qt::white) };

MenuView::MenuView(engine::Node menuNode, engine::Node tableNode, EventBus& bus)
    : sortBtn(menuNode.child(u"btn_sort"_s))
    , bestBtn(menuNode.child(u"btn_best"_s))
    , dropBtn(menuNode.child(u"btn_drop"_s))
    , discardBtn(menuNode.child(u"btn_discard"_s))
    , finishBtn(menuNode.child(u"btn_finish"_s))
    , groupBtn(menuNode.child(u"btn_group"_s))
    , openBtn(tableNode.parent().find(u"btn_open"_s))
    , cardBlock(tableNode.child(u"block_card"_s))
    , blockText(tableNode.child(u"block_card/text_label"_s))
    , switchBtn(tableNode.child(u"btn_switch"_s))
{
    // The handler holds the bus by reference, so the bus must live as long as the button can be
    // clicked.
    switchBtn.onClick([&bus] { bus.Post(u"SWITCHTABLE"_s); });
}

void MenuView::onMeStateChange(int battleState)
{
    const auto& i18n = Constants::i18n();
    if (battleState == BattleState::Out) {
        cardBlock.show();
        blockText.setText(i18n.text(u"text_Out"_s));
        sortBtn.hide();
        bestBtn.hide();
        switchBtn.show();
    } else if (battleState == BattleState::Dropped) {
        cardBlock.show();
        blockText.setText(i18n.text(u"text_dropped"_s));
        sortBtn.hide();
        bestBtn.hide();
        // After a drop the switch is offered just at a Points table, while being out offers it in
        // any room; with no room it is hidden.
        const auto& room = Constants::world().room;
        switchBtn.setVisible(room && room->type() == GameType::Points);
    } else {
        // Sort and best are not shown again by this branch.
        cardBlock.hide();
        switchBtn.hide();
    }
}

void MenuView::setButton(engine::Node button, bool enabled)
{
    engine::Node mask = button.find(u"mask"_s);
    // Returns early only when mask and clickability both match, so a half-set button is still put
    // right and repeated calls write nothing.
    if (mask.isVisible() == !enabled && button.isInteractable() == enabled)
        return;
    mask.setVisible(!enabled);
    button.setInteractable(enabled);
    button.find(u"Text"_s).setColor(VALID_COLOR[enabled ? 1 : 0]);
}

void MenuView::resetMenu()
{
    // Copies of a Node act on the same element, so looping over copies changes the real buttons.
    for (const engine::Node& button : { dropBtn, groupBtn, discardBtn, finishBtn })
        setButton(button, false);
}

void MenuView::enableButton(engine::Node button)
{
    setButton(button, true);
}

bool MenuView::isEnabled(const engine::Node& button)
{
    // Both signs must agree: a button that is clickable under a visible mask counts as disabled.
    return button.isInteractable() && !button.find(u"mask"_s).isVisible();
}

void MenuView::loadDropScore(bool dealt)
{
    const auto& avat = Constants::world().avat;
    if (!avat)
        return;
    // Before the hand is dealt the avatar's turns are the last deal's: no score to quote yet.
    QString text = Constants::i18n().text(u"text_drop_up"_s);
    if (dealt)
        text += u'(' + QString::number(avat->getDropScore(false)) + u')';
    engine::Node label = dropBtn.find(u"Text"_s);
    // Written only when it differs, so frequent calls do not set the same text again.
    if (label.text() != text)
        label.setText(text);
}
