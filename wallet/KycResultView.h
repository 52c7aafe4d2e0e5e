#pragma once

#include "engine/Node.h"

#include <vector>

// The state of a submitted KYC document: the badges of "status" (under review, rejected,
// verified), the status and message texts and the resubmit button (shown when the document may
// be submitted again: mismatched or rejected; the KYC page opens the form again).
class KycResultView {
public:
    explicit KycResultView(engine::Node node);

    void bindViewData(int code);

    engine::Node node;
    engine::Node statusText;
    engine::Node msgText;
    engine::Node resubmitBtn;
    std::vector<engine::Node> statusIcons;
};

// The address proof's state view: the same view, bound with `address_status`.
using AddressResultView = KycResultView;
