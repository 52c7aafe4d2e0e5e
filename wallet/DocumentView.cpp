/*
 * Runs the PAN form from prefilling to submission. Leaving a field checks it early, and the PAN is
 * normalised at that point; the submit click then looks for missing values and for the agreement.
 * Only a complete form spawns the coroutine, which stores the details, asks for their verification
 * and finally reports to `KycPanel`. The birth date has no input of its own: the text shown on its
 * button is the value that is submitted.
 */
#include "wallet/DocumentView.h"

#include "api/WalletApi.h"
#include "registry/Constants.h"
#include "registry/PlayerMessage.h"
#include "ui/ButtonLock.h"
#include "ui/DatePickPage.h"
#include "wallet/KycPanel.h"
#include "wallet/KycRules.h"
#include "wallet/WalletToday.h"

using namespace Qt::StringLiterals;

// `node` is declared first and so initialised first, which the `this->node` lookups rely on. The
// handlers capture `this`, so the view must not move while they can run.
DocumentView::DocumentView(
    engine::Node node, engine::Flows& flows, DatePickPage& datePicker, KycPanel& kyc)
    : node(std::move(node))
    , nameInput(this->node.child(u"input_name"_s))
    , panInput(this->node.child(u"input_pan"_s))
    , dobBtn(this->node.child(u"input_birth"_s))
    , dobText(this->node.child(u"input_birth/Text"_s))
    , submitBtn(this->node.child(u"submit"_s))
    , hookSmallNode(this->node.child(u"Toggle"_s))
    , nameErrorText(this->node.child(u"input_name/error"_s))
    , panErrorText(this->node.child(u"input_pan/error"_s))
    , dobErrorText(this->node.child(u"input_birth/error"_s))
    , _flows(flows)
    , _datePicker(datePicker)
    , _kyc(kyc)
{
    nameInput.setProperty("placeholderText", PlayerMessage::text(u"text_kyc_input_name"_s));
    panInput.setProperty("placeholderText", PlayerMessage::text(u"text_kyc_input_pan"_s));
    nameInput.onEditEnd([this] { onNameEditEnd(); });
    panInput.onEditEnd([this] { onPanEditEnd(); });
    dobBtn.onClick([this] { onBirthBtnClick(); });
    submitBtn.onClick([this] { onSubmitBtnClick(); });
}

void DocumentView::bindViewData(const std::optional<IKycdocModel>& record)
{
    // Without a record only the date prompt is set; the name and PAN inputs keep their content.
    if (!record)
        return dobText.setText(PlayerMessage::text(u"text_kyc_input_dob"_s));
    if (!record->full_name.empty())
        nameInput.setText(QString::fromStdString(record->full_name));
    if (!record->pan_number.empty())
        panInput.setText(QString::fromStdString(record->pan_number));
    if (!record->dob.empty()) {
        // The date is kept in `dob` as well as shown, but submitting reads the shown text.
        dob = QString::fromStdString(record->dob);
        dobText.setText(dob);
    } else {
        dobText.setText(PlayerMessage::text(u"text_kyc_input_dob"_s));
    }
}

void DocumentView::onNameEditEnd()
{
    if (!nameInput.text().isEmpty())
        nameErrorText.setText({});
}

void DocumentView::onPanEditEnd()
{
    const QString typed = panInput.text();
    // Leaving the field empty is no error yet; the submit click reports it.
    if (typed.isEmpty())
        return;
    // An accepted PAN is written back in the form the rule returns, so that form is what gets
    // submitted.
    if (const auto upper = KycRules::pan(typed)) {
        panInput.setText(*upper);
        panErrorText.setText({});
    } else {
        panErrorText.setText(PlayerMessage::text(u"text_enter_10"_s));
        // Submitting tests the PAN only for being empty, so clearing a refused one here is what
        // makes the submit click stop on it.
        panInput.setText({});
    }
}

// Days and months are padded to two digits, "01" to "31" and "01" to "12". The days do not depend
// on the month, so the lists themselves allow 31 February.
void DocumentView::onBirthBtnClick()
{
    QStringList days, months, years;
    for (int i = 1; i <= 31; ++i)
        days.append(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
    for (int i = 1; i <= 12; ++i)
        months.append(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
    const int year = walletToday().year();
    // Newest year first and both ends included: in 2024 the list runs from 2024 down to 1974, 51
    // entries.
    for (int y = year; y >= year - 50; --y)
        years.append(QString::number(y));
    _datePicker.showDateList(dobBtn, 1, days, months, years);
    _datePicker.open();
}

void DocumentView::onSubmitBtnClick()
{
    const QString name = nameInput.text();
    const QString pan = panInput.text();
    // The prompt shown before a date is picked is no date of birth.
    const QString shownBirth = dobText.text();
    // The comparison uses the same text key that `bindViewData` shows as the prompt. The two must
    // stay the same, or the prompt would be submitted as a date.
    const QString birth
        = shownBirth == PlayerMessage::text(u"text_kyc_input_dob"_s) ? QString() : shownBirth;
    // Failures are collected, not returned at once, so that each empty field gets its message in
    // one click.
    bool failed = false;
    if (name.isEmpty()) {
        nameErrorText.setText(PlayerMessage::text(u"text_enter_full"_s));
        failed = true;
    }
    if (pan.isEmpty()) {
        panErrorText.setText(PlayerMessage::text(u"text_enter_PAN"_s));
        failed = true;
    }
    if (birth.isEmpty()) {
        dobErrorText.setText(PlayerMessage::text(u"text_enter_birth"_s));
        failed = true;
    }
    // Checked after the fields, so their errors are already showing when the agreement message
    // appears. An unchecked box stops the submission even if all fields are filled.
    if (!hookSmallNode.isChecked()) {
        PlayerMessage::showText(u"text_agreement"_s);
        return;
    }
    if (failed)
        return;
    _flows.spawn(u"DocumentView.onSubmitBtnClick"_s, submit(name, pan, birth));
}

// Takes its strings by value, since it goes on after the click handler has returned.
engine::Task<> DocumentView::submit(QString name, QString pan, QString birth)
{
    // Held in the coroutine's frame until it ends, so one lock covers both requests and the early
    // exits.
    ButtonLock lock(submitBtn);
    QString slashed = birth;
    // The server call gets the date with slashes: "05-11-1990" becomes "05/11/1990". Only the copy
    // changes, not the text on the form.
    slashed.replace(u'-', u'/');
    const auto update = co_await WalletApi::updatePanInfo(
        name.toStdString(), pan.toStdString(), slashed.toStdString());
    if (!update.succ) {
        PlayerMessage::show(QString::fromStdString(update.msg));
        co_return;
    }
    // Comes after the update because it takes no details itself: it concerns what the update has
    // just stored.
    const auto verified = co_await WalletApi::verifyPanInfo();
    if (!verified.succ) {
        PlayerMessage::show(QString::fromStdString(verified.msg));
        co_return;
    }
    // Reached only when both calls succeeded; after a refusal the form stays as it is, with the
    // server's message shown.
    _kyc.ducumentSubmit();
}
