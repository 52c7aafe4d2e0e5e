#pragma once

#include "api/UserModels.h"
#include "engine/Flows.h"
#include "engine/Node.h"

#include <QString>
#include <QStringList>
#include <optional>

class KycPanel;
class ListPickPage;

// The address proof form: proof type and state through the list picker, the proof's number and
// the address; submitting sends them and asks for their verification.
class AddressView {
public:
    AddressView(engine::Node node, engine::Flows& flows, ListPickPage& listPicker, KycPanel& kyc);

    static const QStringList ADDRESS_TYPE;
    static const QStringList ADDRESS_TYPE_h;
    static const QStringList LEGAL_STATES;
    static const QStringList LEGAL_STATES_h;
    // The lists of the current language ("en": English, any other: Hindi).
    static const QStringList& proofTypes();
    static const QStringList& states();

    void bindViewData(const std::optional<IKycdocModel>& record);
    void onSubmitBtnClick();

    engine::Node node;
    engine::Node stateBtn;
    engine::Node proofBtn;
    engine::Node stateText;
    engine::Node typeText;
    engine::Node detailsInput;
    engine::Node numberInput;
    engine::Node submitBtn;
    engine::Node detailsErrorText;
    engine::Node typeErrorText;
    engine::Node numberErrorText;
    engine::Node stateErrorText;
    QString typeStr;
    int listPickType = 1;

private:
    engine::Task<> submit(int addressType, QString number, QString address, QString state);

    engine::Flows& _flows;
    ListPickPage& _listPicker;
    KycPanel& _kyc;
};
