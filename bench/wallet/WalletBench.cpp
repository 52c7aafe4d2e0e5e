// The wallet scene's cost per frame (Engine::step with WalletScene::update) idle and with a
// picker open, whose wheels are evaluated every frame, and the cost of building the rows of a
// transaction list. Offscreen, without a server (requests fail at once); rendering is not
// measured.
#include "api/WalletModels.h"
#include "app/SceneSetup.h"
#include "core/Config.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "registry/Constants.h"
#include "ui/DatePickPage.h"
#include "wallet/DocumentView.h"
#include "wallet/KycPanel.h"
#include "wallet/TransationDetail.h"
#include "wallet/WalletPanels.h"
#include "wallet/WalletScene.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr double kFrame = 1.0 / 60;

struct Wallet {
    QTemporaryDir data;
    std::unique_ptr<engine::Engine> engine;

    Wallet()
    {
        Config::baseUrl = "http://127.0.0.1:9/api";
        Config::gameConfig.withdraw_items = { 100, 200, 500, 1000, 2000, 5000 };
        ConstantsSetup setup;
        setup.dataDir = data.path();
        Constants::init(setup);
        Constants::i18n().Init(u"en"_s);
        engine::EngineOptions options;
        options.showWindow = false;
        engine = std::make_unique<engine::Engine>(options);
        registerScreen<WalletScene>(*engine, u"wallet"_s);
        engine->loadScene(u"wallet"_s);
        for (int i = 0; i < 10; ++i) {
            QCoreApplication::processEvents();
            engine->step(kFrame);
        }
    }
    ~Wallet()
    {
        engine.reset();
        Constants::shutdown();
    }
    WalletScene& scene() { return *dynamic_cast<WalletScene*>(engine->controller()); }
};

void idleFrame(benchmark::State& state)
{
    Wallet wallet;
    for (auto _ : state)
        wallet.engine->step(kFrame);
}
BENCHMARK(idleFrame)->Unit(benchmark::kMicrosecond);

// The date of birth picker: 32 days, 13 months and 52 years on three wheels.
void frameWithDatePickerOpen(benchmark::State& state)
{
    Wallet wallet;
    KycPanel& kyc = wallet.scene().panels().kyc();
    wallet.scene().panels().openPage(u"kycdoc"_s);
    kyc.viewSelect(1);
    kyc.documentView.onBirthBtnClick();
    for (auto _ : state)
        wallet.engine->step(kFrame);
    state.counters["data"] = wallet.scene().datePicker().data.isEmpty() ? 0 : 1;
}
BENCHMARK(frameWithDatePickerOpen)->Unit(benchmark::kMicrosecond);

void buildTransactionRows(benchmark::State& state)
{
    Wallet wallet;
    TransationDetail& page = wallet.scene().panels().transaction();
    std::vector<ITransactionModel> records(size_t(state.range(0)));
    for (size_t i = 0; i < records.size(); ++i) {
        records[i].transaction_id = "G" + std::to_string(i);
        records[i].reason = 101;
        records[i].winnings = i % 2 ? 1000 : -1000;
        records[i].created_at = 1767000000 + std::int64_t(i);
    }
    const bool fresh = state.range(1) != 0;
    for (auto _ : state) {
        if (fresh) {
            state.PauseTiming();
            page.initItems({});
            wallet.engine->step(kFrame);
            state.ResumeTiming();
        }
        page.initItems(records);
        wallet.engine->step(kFrame);
    }
}
// Rows made fresh (the first fetch) and rebound (a later search with as many records).
BENCHMARK(buildTransactionRows)
    ->ArgNames({ "rows", "fresh" })
    ->Args({ 20, 1 })
    ->Args({ 100, 1 })
    ->Args({ 20, 0 })
    ->Args({ 100, 0 })
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    engine::Log::instance().setEcho(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
