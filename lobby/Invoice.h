#pragma once

#include "engine/Flows.h"
#include "ui/NormalPage.h"

#include <QStringList>

// The invoice request: the server makes the GST invoice document and the browser shows it.
class Invoice : public NormalPage {
public:
    explicit Invoice(engine::Node node);

    static QStringList elementPaths();

    void onInvoiceClick();

    engine::Node select;

private:
    engine::Task<> request();

    engine::Flows _flows { QStringLiteral("Invoice") };
};
