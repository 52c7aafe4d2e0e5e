/*
 * Builds the backend's parts, connects them to one HTTP router and opens the port. The constructor
 * creates the database, the services and the handlers over them inside Parts, then installs the
 * REST handlers on the RestApi and the pages straight on the router. The router is told to listen
 * in start, so these routes are in place before the first request. The accessors hand out
 * references into Parts, which stay good as long as the Sandbox lives.
 */
#include "sandbox/Sandbox.h"

#include "sandbox/Accounts.h"
#include "sandbox/Activities.h"
#include "sandbox/AuthHandler.h"
#include "sandbox/Clock.h"
#include "sandbox/Crypto.h"
#include "sandbox/Database.h"
#include "sandbox/FacePictures.h"
#include "sandbox/GameConfigStore.h"
#include "sandbox/GameHandler.h"
#include "sandbox/GameServer.h"
#include "sandbox/GeoLocation.h"
#include "sandbox/GrantHandler.h"
#include "sandbox/HttpRouter.h"
#include "sandbox/Inbox.h"
#include "sandbox/InvoicePage.h"
#include "sandbox/Kyc.h"
#include "sandbox/KycHandler.h"
#include "sandbox/Ledger.h"
#include "sandbox/OnlineCounts.h"
#include "sandbox/PasswordHasher.h"
#include "sandbox/PaymentPage.h"
#include "sandbox/Payments.h"
#include "sandbox/Pins.h"
#include "sandbox/ProfileHandler.h"
#include "sandbox/RequestOnce.h"
#include "sandbox/RestApi.h"
#include "sandbox/RewardsHandler.h"
#include "sandbox/Seeder.h"
#include "sandbox/Tokens.h"
#include "sandbox/WalletHandler.h"
#include "sandbox/WebPages.h"

#include <cmath>
#include <stdexcept>

// Members in dependency order: each part only refers to parts declared above it.
struct Sandbox::Parts {
    // Members are initialized in the order of their declaration below, whatever the order of this
    // list; clock, hasher and router are default-built at their place there. `api` takes the
    // router, tokens and `once`, so moving one of these below it would hand it an object not yet
    // built.
    explicit Parts(const SandboxSettings& s)
        : db(s.db, s.reset, &Seeder::seed)
        , config(db)
        , accounts(db, clock, s.withdrawLimit)
        , tokens(db, clock)
        , pins(db, clock, s.pin.toStdString(), s.pinsPerMinute)
        , ledger(db, clock)
        , kyc(db, clock, s.kycDelay)
        , inbox(db, clock, ledger)
        , activities(db, clock, ledger, config)
        , online(config, clock, s.seed)
        , payments(db, clock, ledger, accounts, kyc, config,
              Payments::Rules { s.withdrawTaxRate, s.withdrawCommissionRate, s.withdrawDelay })
        , faces(db, clock)
        , invoices(db, clock, accounts, config)
        , paymentPage(payments, ledger, accounts)
        , geo(s.country, s.region, s.city)
        , once(db)
        , api(router, tokens, once)
        , auth(accounts, tokens, pins, inbox, hasher)
        , profile(accounts, faces)
        , rewards(inbox, activities)
        , game(config, accounts, activities, kyc, online,
              GameHandler::WithdrawRates { s.withdrawTaxRate, s.withdrawCommissionRate })
        , wallet(payments, ledger, config, invoices)
        , kycApi(kyc, pins, accounts)
        , grant(payments, ledger)
        , battle(router, tokens, accounts, ledger, config, s)
    {
    }

    Clock clock;
    Database db;
    GameConfigStore config;
    Accounts accounts;
    Tokens tokens;
    Pins pins;
    Ledger ledger;
    Kyc kyc;
    Inbox inbox;
    Activities activities;
    OnlineCounts online;
    Payments payments;
    FacePictures faces;
    InvoicePage invoices;
    PaymentPage paymentPage;
    GeoLocation geo;
    PasswordHasher hasher;
    HttpRouter router;
    RequestOnce once;
    RestApi api;
    AuthHandler auth;
    ProfileHandler profile;
    RewardsHandler rewards;
    GameHandler game;
    WalletHandler wallet;
    KycHandler kycApi;
    GrantHandler grant;
    // Declared last, so it is destroyed first, while the router, accounts and ledger it was given
    // still exist.
    GameServer battle;
};

Sandbox::Sandbox(const SandboxSettings& settings, QObject* parent)
    : QObject(parent)
    , _settings(settings)
{
    // Done before the parts are built, since building them already opens the database and may seed
    // it.
    Crypto::init();
    // The parts get the member copy, which is declared before _parts and so outlives them; the
    // caller's own settings may go away after construction.
    _parts = std::make_unique<Parts>(_settings);
    Parts& p = *_parts;
    p.auth.install(p.api);
    p.profile.install(p.api);
    p.rewards.install(p.api);
    p.game.install(p.api);
    p.wallet.install(p.api);
    p.kycApi.install(p.api);
    // Without the option the grant handler is built but not installed, so its operation is not
    // registered.
    if (_settings.allowGrant)
        p.grant.install(p.api);
    p.faces.install(p.router);
    p.invoices.install(p.router);
    p.paymentPage.install(p.router);
    p.geo.install(p.router);
    WebPages::install(p.router);
}

// Defined here because unique_ptr needs the complete Parts to delete it, and the header only
// declares that type.
Sandbox::~Sandbox() = default;

quint16 Sandbox::start()
{
    ConnectionGuard::Limits limits;
    limits.request.maxBodyBytes = _settings.maxBody;
    // 1.5 seconds become 1500 ms; the smallest value SandboxSettings::parse accepts here, 0.001,
    // still gives 1 ms and not 0.
    limits.idleTimeout = std::chrono::milliseconds(std::llround(_settings.idleTimeout * 1000));
    limits.headTimeout = std::chrono::milliseconds(std::llround(_settings.headTimeout * 1000));
    limits.maxPerAddress = _settings.connectionsPerAddress;
    const quint16 port = _parts->router.listen(_settings.port, limits);
    // A 0 from listen means failure, even when the setting itself was 0 to ask for a free port.
    if (port == 0)
        throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(_settings.port));
    return port;
}

QString Sandbox::origin() const
{
    return _parts->router.origin();
}

Clock& Sandbox::clock()
{
    return _parts->clock;
}

HttpRouter& Sandbox::router()
{
    return _parts->router;
}

Database& Sandbox::database()
{
    return _parts->db;
}

const GameConfigStore& Sandbox::gameConfig()
{
    return _parts->config;
}

Accounts& Sandbox::accounts()
{
    return _parts->accounts;
}

Tokens& Sandbox::tokens()
{
    return _parts->tokens;
}

Ledger& Sandbox::ledger()
{
    return _parts->ledger;
}

GameServer& Sandbox::battle()
{
    return _parts->battle;
}

PasswordHasher& Sandbox::passwords()
{
    return _parts->hasher;
}
