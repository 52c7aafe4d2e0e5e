/*
 * Shows the mark of one group of cards and passes taps on its three buttons to callbacks.
 * updatePokerPack stores the group and redraws tint, label and width; the click handlers later
 * hand out that stored group, so it has to be refreshed whenever the group changes. colorIndex and
 * label depend on their arguments alone.
 */
#include "table/PokerMask.h"

#include "rules/CardCode.h"

using namespace Qt::StringLiterals;

const std::array<QString, 5> PokerMask::CODE_NAMES
    = { u"JOKERS"_s, u"Pure Sequence"_s, u"Sequence"_s, u"Set"_s, u"Invalid"_s };
const std::array<QString, 5> PokerMask::CODE_NAMES_h
    = { u"जोकर"_s, u"शुद्ध अनुक्रम"_s, u"अनुक्रम"_s, u"सेट"_s, u"अवैध"_s };
const std::array<QColor, 4> PokerMask::PACK_COLORS
    = { QColor(45, 160, 134), QColor(30, 114, 218), QColor(225, 180, 47), QColor(190, 70, 72) };

PokerMask::PokerMask(engine::Node node_)
    : node(node_)
    , addBtn(node_.child(u"btn_add"_s))
    , leftBtn(node_.child(u"btn_left"_s))
    , rightBtn(node_.child(u"btn_right"_s))
    , codeText(node_.child(u"text_code"_s))
{
    // The handlers capture this, so the mark must stay at one address while its buttons can be
    // clicked.
    addBtn.onClick([this] { onAddBtnClick(); });
    leftBtn.onClick([this] { onLeftBtnClick(); });
    rightBtn.onClick([this] { onRightBtnClick(); });
}

void PokerMask::onAddBtnClick()
{
    if (addCb)
        addCb(pokerPack);
}

void PokerMask::onLeftBtnClick()
{
    if (leftCb)
        leftCb(pokerPack);
}

void PokerMask::onRightBtnClick()
{
    if (rightCb)
        rightCb(pokerPack);
}

QString PokerMask::label(int count, int code, int score, const QString& lang)
{
    // The range check keeps code inside the five names; a lone card or an empty group gets no
    // label.
    if (count <= 1 || code < 0 || code > 4)
        return {};
    QString text = lang == u"en"_s ? CODE_NAMES[code] : CODE_NAMES_h[code];
    if (score > 0)
        text += u'(' + QString::number(score) + u')';
    return text;
}

void PokerMask::updatePokerPack(
    const Pack& pack, int code, int color, int score, const QString& lang)
{
    pokerPack = pack;
    // Clamped to the four colours: a color of 7 takes the last one.
    const QColor colour = PACK_COLORS[std::clamp(color, 0, 3)];
    if (node.color() != colour)
        node.setColor(colour);
    if (addBtn.color() != colour)
        addBtn.setColor(colour);
    const QString text = label(static_cast<int>(pack.size()), code, score, lang);
    if (codeText.text() != text)
        codeText.setText(text);
    // Three cards give 50 * 3 + 90 = 240.
    const double width = POKER_CARD_SPAN * static_cast<double>(pack.size()) + 90;
    if (node.width() != width)
        node.setWidth(width);
}

int PokerMask::colorIndex(int code, const AnalyzeResult& result)
{
    const bool hasPure = !result.pure.empty();
    switch (code) {
    case MeldCode::Jokers:
    case MeldCode::Pure:
        return 0;
    case MeldCode::Sequence:
        return hasPure ? 0 : 2;
    case MeldCode::Set:
        // One entry in pure and one in seq add up to 2, so the set gets 1; a single pure sequence
        // with seq empty leaves it at 2.
        return hasPure && result.pure.size() + result.seq.size() >= 2 ? 1 : 2;
    default:
        return 3;
    }
}
