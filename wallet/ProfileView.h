#pragma once

#include "api/UserModels.h"
#include "engine/Flows.h"
#include "engine/Node.h"

#include <optional>
#include <string>

// The KYC profile tab: the mobile number verified with a one-time PIN and the bound e-mail
// address. Verified values update the cached KYC record locally.
class ProfileView {
public:
    ProfileView(engine::Node node, engine::Flows& flows);

    void bindViewData(const std::optional<IKycdocModel>& record);
    void onMobileOtpBtnClick();
    void onMobileVerifyBtnClick();
    void onEmailBindBtnClick();
    void onCancel();
    void onMobileChange();
    void onEmailChange();

    engine::Node node;
    engine::Node mobileHintText;
    engine::Node mobileText;
    engine::Node mobileVerifyText;
    engine::Node mobileInput;
    engine::Node mobileOtpBtn;
    engine::Node mobileVerifyBtn;
    engine::Node mobileChangeBtn;
    engine::Node mobileErrorText;
    engine::Node emailHintText;
    engine::Node emailText;
    engine::Node emailInput;
    engine::Node emailBindBtn;
    engine::Node emailChangeBtn;
    engine::Node emailErrorText;
    std::string pinId;

private:
    engine::Task<> sendPin(QString typed);
    engine::Task<> verify(QString code);
    engine::Task<> bindEmail(QString email);
    void setPlaceholder(engine::Node input, const QString& key);

    engine::Flows& _flows;
};
