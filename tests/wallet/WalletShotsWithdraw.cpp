// The withdrawal page: an amount above the winnings, each payout mode's account sheet with a
// refused detail and its confirmation sheet, and the new order.
#include "tests/wallet/WalletShots.h"

using namespace Qt::StringLiterals;

namespace {

// Ends in a slash so that tests can append a child path directly, as in page + "input_bank/".
const QString page = u"panel_root/panel_withdraw/"_s;

class WithdrawShots : public WalletShots {
protected:
    // Opens the account sheet of `mode` for `rupees`.
    void openSheet(const QString& mode, const QString& rupees)
    {
        // The mode and amount go in before the button is pressed, since pressing it either opens
        // the chosen mode's sheet or refuses the amount with a message.
        type(page + u"content/withdrawCount"_s, rupees);
        click(page + u"content/ways/"_s + mode);
        click(page + u"content/btn_withdraw"_s);
        settle();
    }
    // Back from the confirmation sheet of `sheet` to the form.
    void backToForm(const QString& sheet)
    {
        // Cancelling the confirmation uncovers the account sheet, which then needs its own close,
        // so the two clicks can't be swapped.
        click(page + u"confirm_"_s + sheet + u"/cancel"_s);
        click(page + u"input_"_s + sheet + u"/top/close"_s);
    }
};

} // namespace

TEST_F(WithdrawShots, EveryModeWithItsErrorsAndConfirmation)
{
    if (!allPictures())
        GTEST_SKIP();
    seedPlayer();
    openWallet();
    click(u"panel_root/panel_total/content/win/withdraw"_s);

    // The refused amount opens no sheet, so the next openSheet can follow without backToForm.
    openSheet(u"BANK"_s, u"5000"_s);
    saveMessage(u"withdraw-too-much"_s);

    openSheet(u"BANK"_s, u"1000"_s);
    const QString bank = page + u"input_bank/"_s;
    type(bank + u"bankInputfiled"_s, u"12345678"_s);
    type(bank + u"ifscInputfiled"_s, u"HDFC0001234"_s);
    type(bank + u"nameInputfiled"_s, u"Asha Rao"_s);
    click(bank + u"confirm"_s);
    saveMessage(u"withdraw-bank-error"_s);
    // Only the refused number is typed again; the other two fields keep their text.
    type(bank + u"bankInputfiled"_s, u"501004455667788"_s);
    save(u"withdraw-bank"_s);
    click(bank + u"confirm"_s);
    save(u"withdraw-confirm-bank"_s);
    backToForm(u"bank"_s);

    openSheet(u"PAYTM"_s, u"500"_s);
    const QString paytm = page + u"input_paytm/"_s;
    // Twelve digits, with the country code in front, are refused; the bare ten-digit number below
    // passes.
    type(paytm + u"paytmInputfiled"_s, u"919812345678"_s);
    click(paytm + u"confirm"_s);
    saveMessage(u"withdraw-paytm-error"_s);
    type(paytm + u"paytmInputfiled"_s, u"9812345678"_s);
    click(paytm + u"confirm"_s);
    save(u"withdraw-confirm-paytm"_s);
    backToForm(u"paytm"_s);

    openSheet(u"UPI"_s, u"1000"_s);
    const QString upi = page + u"input_upi/"_s;
    // The hyphen after the @ is what gets refused: the same address without it goes through.
    type(upi + u"upiInputfiled"_s, u"asha@ok-bank"_s);
    click(upi + u"confirm"_s);
    saveMessage(u"withdraw-upi-error"_s);
    type(upi + u"upiInputfiled"_s, u"asha@okbank"_s);
    save(u"withdraw-upi"_s);
    click(upi + u"confirm"_s);
    save(u"withdraw-confirm"_s);
    click(page + u"confirm_upi/confirm"_s);
    // The result is filled in asynchronously, so a picture taken at once could show it empty.
    ASSERT_TRUE(waitFor([this] { return !shown(page + u"resultPanel/left/info"_s).isEmpty(); }));
    save(u"withdraw-result"_s);
}
