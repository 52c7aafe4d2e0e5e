#pragma once

#include "engine/Flows.h"
#include "ui/SlidePage.h"

#include <QStringList>

class PageStack;

// The side menu: settings, language, how to play, the invoice, the maker's policy and contact
// pages, and logout.
class MorePage : public SlidePage {
public:
    MorePage(engine::Node node, PageStack& pages);

    static QStringList elementPaths();

    void onGameSettingsBtnClick();
    void onProvicyBtnClick();
    void onTermsBtnClick();
    void onRefundBtnClick();
    void onContactBtnClick();
    void onAboutBtnClick();
    void onLogoutBtnClick();
    void onHowBtnClick();
    void onLanguageClick();
    void onInvoiceBtnClick();
    void onReviewBtnClick();

    PageStack& pages;

private:
    void closeAndOpen(const QString& page);
    void closeAndBrowse(const std::string& url);
    engine::Task<> logout();

    engine::Flows _flows { QStringLiteral("MorePage") };
};
