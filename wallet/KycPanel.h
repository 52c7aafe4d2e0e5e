#pragma once

#include "api/UserModels.h"
#include "engine/Flows.h"
#include "ui/NormalPage.h"
#include "wallet/AddressView.h"
#include "wallet/DocumentView.h"
#include "wallet/KycResultView.h"
#include "wallet/ProfileView.h"

#include <QString>
#include <QStringList>
#include <optional>

class DatePickPage;
class ListPickPage;

// The KYC page: the tabs "profile" (mobile and e-mail), "kyc" (PAN form or its state) and
// "address" (address form or its state). Submitted documents show their state; a document
// returns to its form only when the server's state says nothing is submitted.
class KycPanel : public NormalPage {
public:
    KycPanel(engine::Node node, engine::Flows& flows, DatePickPage& datePicker,
        ListPickPage& listPicker);
    // The elements of the page, relative to its node.
    static QStringList elementPaths();

    void bindViewData(const std::optional<IKycdocModel>& kycdoc);
    void viewSelect(int index);
    void ducumentSubmit();
    void addressSubmit();
    // The resubmit buttons of the result views: the document's form again, as it was sent.
    void resubmitDocument();
    void resubmitAddress();
    // A picker's choice, handed over while the picker opened from the field is open.
    void setDocumentStr(const QString& str);
    void setAddressStr(const QString& str);
    // Enter presses the button of the form in view: the PAN or address form's submit, or on
    // the profile tab the button beside the field being typed in.
    void onEnterKey() override;

    engine::Node viewSwitch;
    ProfileView profileView;
    DocumentView documentView;
    KycResultView kycResultView;
    AddressView addressView;
    AddressResultView addressResultView;

private:
    void markTab(const QString& tab, int state);
};
