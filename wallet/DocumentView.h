#pragma once

#include "api/UserModels.h"
#include "engine/Flows.h"
#include "engine/Node.h"

#include <QString>
#include <optional>

class DatePickPage;
class KycPanel;

// The PAN form: full name, PAN, date of birth (through the date picker) and the agreement box;
// submitting sends the details and asks for their verification.
class DocumentView {
public:
    DocumentView(engine::Node node, engine::Flows& flows, DatePickPage& datePicker, KycPanel& kyc);

    void bindViewData(const std::optional<IKycdocModel>& record);
    void onSubmitBtnClick();
    void onBirthBtnClick();
    void onNameEditEnd();
    void onPanEditEnd();

    engine::Node node;
    engine::Node nameInput;
    engine::Node panInput;
    engine::Node dobBtn;
    engine::Node dobText;
    engine::Node submitBtn;
    engine::Node hookSmallNode;
    engine::Node nameErrorText;
    engine::Node panErrorText;
    engine::Node dobErrorText;
    QString dob;

private:
    engine::Task<> submit(QString name, QString pan, QString birth);

    engine::Flows& _flows;
    DatePickPage& _datePicker;
    KycPanel& _kyc;
};
