/*
 * Draws one player's row of the result sheet. updateBaseInfo() resets the row for a player,
 * updateScores() writes the three figures, and updateCardsResult() swaps the wait text for the
 * hand or for card backs. Cards and marks are copied from templates on first need and reused
 * afterwards. The row keeps its own flag for shown cards, which stops the count-down from writing
 * over them.
 */
#include "table/pages/ResultItemView.h"

#include "core/Config.h"
#include "registry/Constants.h"
#include "registry/MoneyText.h"
#include "rules/CardCode.h"
#include "table/PokerMask.h"
#include "table/PokerView.h"
#include "world/GameCodes.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

constexpr int kHandSize = 13;

// The fee is a fraction of the winnings; a room without a configuration charges none.
double serviceFee(int type, int mode)
{
    const auto config = Config::getRoomConfig(type, mode);
    return config ? config->service_fee : 0;
}

} // namespace

ResultItemView::ResultItemView(engine::Node node, QString pokerAtlas)
    : node(std::move(node))
    , _pokerAtlas(std::move(pokerAtlas))
{
    nameText = this->node.child(u"name"_s);
    resultText = this->node.child(u"result"_s);
    wincupIcon = this->node.child(u"cup"_s);
    waitText = this->node.child(u"wait"_s);
    // The three texts are told apart by their order alone, so the scene's child order decides
    // which score goes where.
    const std::vector<engine::Node> scores = this->node.child(u"root_scores"_s).children();
    if (scores.size() < 3)
        throw std::runtime_error("a result row needs three texts under root_scores");
    scoreText1 = scores[0];
    scoreText2 = scores[1];
    scoreText3 = scores[2];
    // The row holds the card and mark templates itself.
    cardTmp = this->node;
    maskTmp = this->node;
    cardRoot = this->node.child(u"root_card"_s);
    maskRoot = this->node.child(u"root_mask"_s);
    // Kept from the start, because setBackground(false) clears the picture and a later call with
    // true needs it back.
    _background = this->node.pictureUrl();
}

ResultItemView::~ResultItemView() = default;

// Hides the cards and clears the flag, so it has to run before updateCardsResult(), not after it.
void ResultItemView::updateBaseInfo(const DealInfoItem& item, bool showWonText, bool isMe)
{
    id = item.id;
    status = item.status;
    nameText.setText(QString::fromStdString(item.name));
    resultText.show();
    waitText.show();
    wincupIcon.hide();
    scoreText2.setVisible(showWonText);
    cardRoot.hide();
    maskRoot.hide();
    _cardsShowing = false;
    I18n::I18N& i18n = Constants::i18n();
    switch (status) {
    case DealInfoItem::Winner:
        resultText.hide();
        wincupIcon.show();
        break;
    case DealInfoItem::Lost:
        resultText.setText(i18n.text(u"text_transaction_filter_2"_s).trimmed());
        break;
    case DealInfoItem::Dropped:
        resultText.setText(i18n.text(u"text_dropped"_s));
        waitText.setText(i18n.text(u"text_dropped"_s));
        break;
    case DealInfoItem::Out:
        resultText.setText(i18n.text(u"text_Out"_s));
        break;
    default:
        break;
    }
    // Replaces whatever setBackground() left, so the player's own row stands out on odd and even
    // rows alike, provided this runs second.
    if (isMe)
        node.setPicture(u"common"_s, u"settlement_bg_title2"_s);
}

void ResultItemView::setBackground(bool on)
{
    node.setPictureUrl(on ? _background : QUrl());
}

QString ResultItemView::totalText(const DealInfoItem& item, const DealInfo& info)
{
    // Twelve digits keep large totals in plain form: with the default of six, 1234567 would read
    // 1.23457e+06.
    if (info.type != GameType::Points)
        return QString::number(item.score3, 'g', 12);
    // Only the winner pays the fee: 10000 paise at a fee of 0.1 leave 9000, which is 90 once
    // divided by 100. The item itself keeps the full amount.
    double paise = item.score3;
    if (item.status == DealInfoItem::Winner)
        paise *= 1 - serviceFee(info.type, info.mode);
    return Constants::isCash() ? MoneyText::fromPaise(paise) : MoneyText::shortest(paise / 100);
}

void ResultItemView::updateScores(const DealInfoItem& dealItem, const DealInfo& info)
{
    scoreText1.setText(QString::number(dealItem.score1));
    scoreText2.setText(QString::number(dealItem.score2));
    scoreText3.setText(totalText(dealItem, info));
}

// Without a result the first score is left alone, so a dropped player's points written by
// updateScores() stay.
void ResultItemView::updateCardsResult(const std::optional<AnalyzeResult>& result, int joker)
{
    waitText.hide();
    cardRoot.show();
    _cardsShowing = true;
    updatePokerPacks(result, joker);
    if (result) {
        scoreText1.setText(QString::number(result->point));
        maskRoot.show();
        updatePokerMasks(*result);
    } else {
        maskRoot.hide();
    }
}

void ResultItemView::updatePokerPacks(const std::optional<AnalyzeResult>& result, int joker)
{
    if (pokerViews.empty()) {
        for (int i = 0; i < kHandSize; ++i) {
            engine::Node card = cardTmp.copyTemplate(u"card"_s, cardRoot, u"card_%1"_s.arg(i));
            pokerViews.push_back(std::make_unique<PokerView>(card, _pokerAtlas, nullptr));
        }
    }
    // All views are hidden first, so a shorter hand leaves no cards of an earlier one behind.
    for (auto& view : pokerViews)
        view->node.hide();
    if (!result) {
        for (int i = 0; i < kHandSize; ++i) {
            PokerView& view = *pokerViews[i];
            view.updatePokerCard(CardCode::FaceDown, false);
            // Thirteen backs spread evenly from -150 to 210.
            view.node.setPosition(-150 + 30 * i, 0);
            view.node.show();
        }
        return;
    }
    // Cards of a group stand 20 apart and a further 50 separates groups: three cards lie at -150,
    // -130 and -110, and the next group starts at -40.
    std::size_t shown = 0;
    int x = -150;
    for (const CardsPack& pack : result->packs) {
        for (const int card : pack.cards) {
            if (shown == pokerViews.size())
                return; // a hand never holds more than 13 cards; more are not drawn
            PokerView& view = *pokerViews[shown++];
            view.updatePokerCard(card, CardCode::isWild(card, joker));
            view.node.setPosition(x, 0);
            view.node.show();
            x += POKER_CARD_SPAN;
        }
        x += POKER_PACK_SPAN;
    }
}

int ResultItemView::colorIndex(int code, const AnalyzeResult& result)
{
    return PokerMask::colorIndex(code, result);
}

void ResultItemView::updatePokerMasks(const AnalyzeResult& result)
{
    // Marks are only ever added; those beyond the current number of groups are hidden and wait for
    // a later hand.
    while (pokerMasks.size() < result.packs.size()) {
        pokerMasks.push_back(
            maskTmp.copyTemplate(u"item_mask"_s, maskRoot, u"mask_%1"_s.arg(pokerMasks.size())));
    }
    for (std::size_t i = result.packs.size(); i < pokerMasks.size(); ++i)
        pokerMasks[i].hide();
    // Each group moves x on by 50 + 20 per card, the same step as in updatePokerPacks(), so marks
    // and cards stay aligned; a change to the spans must be made here too. Three cards give a mark
    // 100 wide and a step of 110, leaving 10 between neighbours.
    double x = -192;
    for (std::size_t i = 0; i < result.packs.size(); ++i) {
        const CardsPack& pack = result.packs[i];
        engine::Node& mask = pokerMasks[i];
        const double cards = static_cast<double>(pack.cards.size());
        const double width = 50 + 20 * cards - 10;
        mask.setColor(PokerMask::PACK_COLORS[colorIndex(pack.code, result)]);
        mask.child(u"text_code"_s)
            .setText(PokerMask::label(
                static_cast<int>(pack.cards.size()), pack.code, 0, Constants::i18n().lang()));
        mask.setWidth(width);
        mask.setPosition(x + width / 2 - PACKS_OFFSET_X - 5, 0);
        mask.show();
        x += 50 + 20 * cards;
    }
}

void ResultItemView::updateTimerCd(int seconds)
{
    if (cardsShowing())
        return;
    waitText.setText(
        Constants::i18n().text(u"text_waitting"_s) + u"..."_s + QString::number(seconds));
}
