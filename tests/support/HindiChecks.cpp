/*
 * Checks the Devanagari side of a scene picture and reports each fault as a non-fatal test
 * failure, so one run lists them all. The three public checks walk the elements independently and
 * only read them. The search for English cuts the allowed parts out of each text and fails when a
 * Latin letter is left. The other two read fonts and geometry from the live items, so the scene
 * must still exist when they run.
 */
#include "tests/support/HindiChecks.h"

#include "engine/InputItem.h"

#include <QFont>
#include <QFontMetricsF>
#include <QQuickItem>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Latin letters a Hindi screen may show, each with its reason. An entry allows, in the elements
// whose path matches `place` (any element when empty), the parts of the text that match `text`
// (the whole text when empty); a `typed` entry allows what the player typed into a field.
struct Allowed {
    QString place;
    // Each match is cut out and the rest of the text is still judged, so a narrow pattern keeps
    // the words around it under the check.
    QString text;
    const char* reason;
    bool typed = false;
};

const std::vector<Allowed>& allowList()
{
    // Entries apply from top to bottom, each to what the ones before it left, so a pattern
    // anchored with ^ or $ may match a remainder. The identifier entry needs four or more capitals
    // and digits with at least one of each: AB12 goes, while ABCD and A12 stay.
    static const std::vector<Allowed> list {
        // Names
        { u"(^|/)text_name$"_s, {}, "a player's name: lobby header, seats, the own seat" },
        { u"/(page_result|page_total)/.*/name$"_s, {}, "a player's name on a result or total row" },
        { u"/socre/top/text\\d+$"_s, {}, "the score sheet's column heads are players' names" },
        { u"/toast_toss/text_label$"_s, u"^.+(?= \u0928\u0947 )"_s,
            "the toss winner's name before \"ने टॉस जीता\"" },
        { u"/confirm_bank/holdername/value$"_s, {}, "the account holder's name the player typed" },
        { {}, {}, "what the player typed into a field: names, accounts, addresses", true },
        // The player's own accounts and the server's identifiers
        { {}, u"[\\w.+-]+@[\\w-]+(\\.[\\w-]+)*"_s, "an e-mail address or a UPI ID" },
        { {}, u"\\b(?=[A-Z0-9]*[0-9])(?=[A-Z0-9]*[A-Z])[A-Z0-9]{4,}\\b"_s,
            "an identifier: a transaction or order ID, an IFSC code, a PAN" },
        // Texts the server sends
        { u"/page_root/message/(.*/)?(title|content/Text)$"_s, {},
            "an inbox message's title and text, from the server" },
        { u"/resultPanel/left/errorText$"_s, {}, "the order's note, from the server" },
        // Texts the service's peers and players rely on as written
        { {}, u"PTS:"_s, "a seat's series points label" },
        { u"/text_latency$"_s, u"(?<=\\d)ms$"_s, "the latency's unit after its number" },
        { u"/room_view/head/title\\d+$"_s, u"^Entry$"_s,
            "the Pool and Deals lists' \"Entry\" column" },
        { {}, u"\\|Pool#:"_s, "the game id's pool number" },
        { {},
            u"Please enter the correct (bank account|IFSC|holder name|paytm account|UPI account)"_s,
            "the withdrawal form's account checks" },
        { {}, u"^(Wait to obtain user information|Get Notification Failed)$"_s,
            "the lobby's messages while the profile or the inbox is missing" },
        { {}, u"^(Token is invalid|Unknow Error|Unstable network \\.\\.\\.)$"_s,
            "the messages of a lost sign-in, a barred account and an unconfirmed draw" },
        { {}, u"^You are not allow to join the game due to from restricted region .*$"_s,
            "the restricted-region message" },
        { {}, u"^You will lose(?=\u20B9)"_s,
            "the lead of the Points cash table's add-cash question" },
        // Marks
        { {}, u"^i$"_s, "the information mark, a symbol in every language" },
        { u"/wild$"_s, u"^J$"_s, "the joker mark printed on a card" },
        { u"(^|/)(Button_language|language/bg/en/tottle)$"_s, u"^(English|A|\u0905/A)$"_s,
            "English offered by its own name and letter, for a player who reads no Hindi" },
    };
    return list;
}

bool hasLatinLetters(const QString& text)
{
    static const QRegularExpression latin(u"[A-Za-z]"_s);
    return text.contains(latin);
}

bool typedByThePlayer(const SeenElement& element)
{
    // Asks the field itself for its text, not element.text, so a field with nothing typed gets no
    // exemption.
    return element.kind == SeenElement::Kind::Input
        && !element.item->property("text").toString().isEmpty();
}

// The text with every allowed part taken out: empty when the whole text is allowed.
QString withoutAllowed(const SeenElement& element)
{
    QString rest = element.text;
    for (const Allowed& allowed : allowList()) {
        if (allowed.typed) {
            if (typedByThePlayer(element))
                return QString();
            // A typed entry has no patterns of its own; falling through would reach the
            // empty-pattern return below and allow every text on the screen.
            continue;
        }
        if (!allowed.place.isEmpty() && !element.path.contains(QRegularExpression(allowed.place)))
            continue;
        if (allowed.text.isEmpty())
            return QString();
        // Removes every match and goes on with the remainder: "PTS:250" becomes "250", which has
        // no Latin letter left.
        rest.remove(QRegularExpression(allowed.text));
    }
    return rest;
}

bool hasDevanagari(const QString& text)
{
    static const QRegularExpression devanagari(u"[\\x{0900}-\\x{097F}]"_s);
    return text.contains(devanagari);
}

} // namespace

void checkNoEnglishOnHindiScreens(const ScenePicture& picture)
{
    if (!picture.hindi)
        return;
    for (const SeenElement& element : picture.elements) {
        if (element.isText() && hasLatinLetters(withoutAllowed(element)))
            ADD_FAILURE() << picture.name.toStdString() << "-hindi: English at "
                          << element.path.toStdString() << ": \"" << element.text.toStdString()
                          << '"';
    }
}

void checkDevanagariIsNotLetterSpaced(const ScenePicture& picture)
{
    for (const SeenElement& element : picture.elements) {
        // picture.hindi is not asked here: Devanagari on an English picture is held to the same
        // rule.
        if (!element.isText() || !hasDevanagari(element.text))
            continue;
        // Unset spacing reads as 0, so the exact comparison below fails any spacing that was set,
        // negative ones too.
        const double spacing = element.item->property("font").value<QFont>().letterSpacing();
        if (spacing != 0)
            ADD_FAILURE() << picture.name.toStdString() << (picture.hindi ? "-hindi" : "")
                          << ": Devanagari letter-spaced by " << spacing << " at "
                          << element.path.toStdString() << ": \"" << element.text.toStdString()
                          << '"';
    }
}

namespace {

// The button a label is centred in: a touch surface among its two nearest ancestors, of a
// button's height, whose middle the label's box shares (a label under an icon is not centred).
QQuickItem* buttonOf(const SeenElement& label)
{
    QQuickItem* item = label.item->parentItem();
    for (int depth = 0; item && depth < 2; ++depth, item = item->parentItem()) {
        if (!engine::InputItem::of(item, false))
            continue;
        const QRectF button = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        const QPointF offCentre = button.center() - label.box.center();
        // The box may be almost 8 pixels off vertically, so a label sitting 5 pixels too high
        // still counts as the button's and reaches the stricter ink check instead of being passed
        // over.
        const bool centred = std::abs(offCentre.x()) < 2 && std::abs(offCentre.y()) < 8;
        // The nearest ancestor that takes input decides: when it is too tall or not centred, the
        // search ends without trying the next one.
        return centred && button.height() <= 100 ? item : nullptr;
    }
    return nullptr;
}

} // namespace

void checkHindiButtonLabelsAreCentred(const ScenePicture& picture)
{
    if (!picture.hindi)
        return;
    for (const SeenElement& element : picture.elements) {
        // baselineOffset() gives the first line's baseline, so the sum below holds for one-line
        // texts.
        if (element.kind != SeenElement::Kind::Text || !hasDevanagari(element.text)
            || element.item->property("lineCount").toInt() != 1)
            continue;
        QQuickItem* button = buttonOf(element);
        if (!button)
            continue;
        const QFont font = element.item->property("font").value<QFont>();
        // Measured from the baseline with y growing downwards, so ink.top() is negative for
        // letters that rise above it.
        const QRectF ink = QFontMetricsF(font).tightBoundingRect(element.text);
        const double baseline
            = element.item->mapToScene(QPointF(0, element.item->baselineOffset())).y();
        // Half-way between the ink's top and the baseline: a baseline at 60 and a top of -20 give
        // 50. A button middle of 52 passes, being exactly 2 away; with 53 the label is reported as
        // 3 px above.
        const double inkMiddle = baseline + ink.top() / 2;
        const double middle
            = button->mapRectToScene(QRectF(0, 0, button->width(), button->height())).center().y();
        if (std::abs(inkMiddle - middle) > 2)
            ADD_FAILURE() << picture.name.toStdString() << "-hindi: label "
                          << (inkMiddle < middle ? "above" : "below") << " its button's middle by "
                          << std::abs(inkMiddle - middle) << " px at " << element.path.toStdString()
                          << ": \"" << element.text.toStdString() << '"';
    }
}
