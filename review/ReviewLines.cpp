/*
 * Writes a review as plain text lines: the joker, one line per turn, the shown hand with its best
 * grouping or a note that there is none, and the summary. The text is built from the bottom up,
 * cards into hands into groups. Points are printed as the review holds them; nothing is scored
 * again here.
 */
#include "review/ReviewLines.h"

#include "rules/CardCode.h"
#include "world/GameCodes.h"

namespace review {

std::string cardText(int code)
{
    if (code == CardCode::FaceDown)
        return "?";
    if (CardCode::isPrintedJoker(code))
        return "PJ";
    static const char* const suits[] = { "♦", "♣", "♥", "♠" };
    // The ace stands at both ends because ranks 1 and 14 both read "A". The index is rank - 1, so
    // 11 gives "J"; a rank outside 1 to 14 is printed as its number.
    static const char* const faces[]
        = { "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A" };
    const int rank = CardCode::rank(code);
    const std::string face = rank >= 1 && rank <= 14 ? faces[rank - 1] : std::to_string(rank);
    // The mask keeps the index within the four suits whatever suit() returns.
    return face + suits[CardCode::suit(code) & 3];
}

std::string cardsText(const std::vector<int>& cards)
{
    std::string text;
    for (const int card : cards) {
        if (!text.empty())
            text += ' ';
        text += cardText(card);
    }
    return text;
}

std::string groupsText(const Groups& groups)
{
    std::string text;
    for (const auto& group : groups) {
        // The separator goes in only once there is text, so two groups read "[A♦ 2♦ 3♦] [K♣ K♥
        // K♠]".
        if (!text.empty())
            text += ' ';
        text += '[' + cardsText(group) + ']';
    }
    return text;
}

namespace {

// A slip reads "turn 3: drew 5♣ from the closed deck, threw K♠, best 9♦: 20 points against 8, 12
// given away".
std::string turnLine(int number, const TurnReview& turn)
{
    std::string line = "turn " + std::to_string(number) + ": drew " + cardText(turn.turn.drawn)
        + (turn.turn.from == Pile::Open ? " from the open pile" : " from the closed deck");
    line += turn.turn.finish ? ", finished with " : ", threw ";
    line += cardText(turn.turn.discard) + ", best " + cardText(turn.bestDiscard);
    if (turn.givenAway > 0)
        line += ": " + std::to_string(turn.points) + " points against "
            + std::to_string(turn.bestPoints) + ", " + std::to_string(turn.givenAway)
            + " given away";
    else
        line += ": " + std::to_string(turn.points) + " points, on the best";
    // Judged by the best discard, not by the card he threw, so the remark can follow a slip as
    // well; it is left out when he did finish on this turn.
    if (turn.bestPoints == 0 && !turn.turn.finish)
        line += "; could have finished";
    if (turn.openWasBetter)
        line += "; taking " + cardText(turn.turn.openCard) + " from the open pile would have left "
            + std::to_string(turn.openPoints);
    return line;
}

} // namespace

std::vector<std::string> reviewLines(const DealReview& review)
{
    std::vector<std::string> lines;
    lines.push_back("joker " + cardText(review.joker));
    for (std::size_t i = 0; i < review.turns.size(); ++i)
        lines.push_back(turnLine(static_cast<int>(i + 1), review.turns[i]));
    const HandReview& hand = review.hand;
    if (hand.shown) {
        lines.push_back(std::string(review.ending == Ending::Finished ? "finished" : "declared")
            + " " + groupsText(hand.declared) + ": " + std::to_string(hand.declaredPoints)
            + " points");
        lines.push_back(
            "best " + groupsText(hand.best) + ": " + std::to_string(hand.bestPoints) + " points");
    } else {
        lines.push_back("no hand shown");
    }
    const ReviewSummary& summary = review.summary;
    std::string last = "summary: " + std::to_string(summary.onBest) + " of "
        + std::to_string(summary.turns) + " turns on the best discard, "
        + std::to_string(summary.givenAway) + " points given away";
    // A slip above 0 with turn 0 belongs to the shown hand; with no slip at all the clause is left
    // out.
    if (summary.largestSlip > 0)
        last += ", largest slip " + std::to_string(summary.largestSlip)
            + (summary.largestSlipTurn > 0 ? " on turn " + std::to_string(summary.largestSlipTurn)
                                           : std::string(" in the shown hand"));
    lines.push_back(last);
    return lines;
}

} // namespace review
