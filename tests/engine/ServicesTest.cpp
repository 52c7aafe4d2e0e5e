// Picture atlases, opening addresses, sound clips.
#include "engine/CardPictures.h"
#include "engine/CommonPictures.h"
#include "engine/OpenUrl.h"
#include "engine/PainterImageProvider.h"
#include "engine/SoundPlayer.h"
#include "tests/engine/EngineFixture.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <functional>

using namespace engine;

namespace {

using PicturesTest = EngineFixture;

// Covers the engine's services: painted pictures, the gate for opening addresses, sound clips and
// the log. Pictures are requested by name and size and judged by their pixels, since a failed
// request gives a null image and a log line. Address tests put a recording opener in place of the
// real one, so nothing leaves the process. The log is one object shared by the whole process, so
// its tests set echo, file and message handler themselves and later put the handler back.
TEST_F(PicturesTest, EveryCardIsDrawnAtTheRequestedSize)
{
    PainterImageProvider& cards = engine->cardPictures();
    QStringList names { QStringLiteral("joker-15"), QStringLiteral("back") };
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank)
            names << cardPictureName(suit, rank);
    EXPECT_EQ(cards.names().size(), names.size());
    for (const QString& name : names) {
        QSize size;
        const QImage image = cards.requestImage(name, &size, QSize(60, 84));
        ASSERT_FALSE(image.isNull()) << qPrintable(name);
        EXPECT_EQ(image.size(), QSize(60, 84)) << qPrintable(name);
        EXPECT_EQ(size, QSize(60, 84));
        // Drawn, not blank: the centre differs from the corner (transparent outside the card).
        EXPECT_NE(image.pixel(30, 42), image.pixel(0, 0)) << qPrintable(name);
    }
    EXPECT_TRUE(cards.requestImage(QStringLiteral("4-1"), nullptr, QSize(60, 84)).isNull());
    EXPECT_TRUE(cards.requestImage(QStringLiteral("0-14"), nullptr, QSize(60, 84)).isNull());
    EXPECT_TRUE(logged(QStringLiteral("picture cards/4-1: no such picture")));

    // No size asked: the default; one side asked: the aspect is kept.
    EXPECT_EQ(cards.requestImage(QStringLiteral("back"), nullptr, QSize()).size(), QSize(200, 280));
    EXPECT_EQ(
        cards.requestImage(QStringLiteral("back"), nullptr, QSize(0, 140)).size(), QSize(100, 140));
}

// The share of pixels where two pictures of one size differ by more than a faint shade.
double differingShare(const QImage& a, const QImage& b)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (std::max({ std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                    std::abs(qBlue(p) - qBlue(q)) })
                > 24)
                ++differing;
        }
    }
    return double(differing) / (a.width() * a.height());
}

// One pixel is enough for a match. Each channel may be off by up to 11, which leaves room for
// slight shading while keeping the gold and flesh tones used below apart.
bool showsColour(const QImage& image, QColor colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - colour.red()) < 12
                && std::abs(pixel.green() - colour.green()) < 12
                && std::abs(pixel.blue() - colour.blue()) < 12)
                return true;
        }
    }
    return false;
}

TEST_F(PicturesTest, CourtCardsShowDoubleEndedFiguresOfTheirOwn)
{
    PainterImageProvider& cards = engine->cardPictures();
    const QColor gold(0xf2, 0xbe, 0x22);
    const QColor flesh(0xfb, 0xe0, 0xc0);
    QList<QImage> courts;
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 11; rank <= 13; ++rank) {
            const QString name = cardPictureName(suit, rank);
            // At 100 by 140 a picture has 14000 pixels, so the 3 % limit below allows fewer than
            // 420 differing ones and the 5 % limit asks for more than 700.
            const QImage face = cards.requestImage(name, nullptr, QSize(100, 140));
            // Turned half a turn, the card is the same but for the paper's shading and the
            // glyphs' hinting (about 1 % of the pixels; a one-ended figure differs in 20 %).
            EXPECT_LT(differingShare(face, face.mirrored(true, true)), 0.03) << qPrintable(name);
            EXPECT_TRUE(showsColour(face, gold)) << qPrintable(name);
            EXPECT_TRUE(showsColour(face, flesh)) << qPrintable(name);
            courts << face;
        }
    }
    // Twelve figures, no two alike: ranks by their figure, suits by their dress.
    for (qsizetype i = 0; i < courts.size(); ++i)
        for (qsizetype j = i + 1; j < courts.size(); ++j)
            EXPECT_GT(differingShare(courts[i], courts[j]), 0.05) << i << " and " << j;

    // A pip card stays a pip card: no figure on it.
    EXPECT_FALSE(
        showsColour(cards.requestImage(QStringLiteral("2-10"), nullptr, QSize(100, 140)), flesh));
}

TEST_F(PicturesTest, CommonAtlasHasItsPicturesAndTakesMore)
{
    PainterImageProvider& common = engine->commonPictures();
    for (const char* name :
        { "btn_green", "btn_yellow", "btn_grey", "avatar_frame", "coin", "spinner", "table_felt" })
        EXPECT_FALSE(common.requestImage(QLatin1String(name), nullptr, QSize(64, 64)).isNull())
            << name;
    // The painter function draws in the picture's own 8 by 8 units, whatever size is asked for.
    // Requested at 16 by 16, its last pixel (15, 15) is red only if the provider scales the
    // painter.
    common.add(
        QStringLiteral("dot"), QSize(8, 8), [](QPainter& p) { p.fillRect(0, 0, 8, 8, Qt::red); });
    EXPECT_EQ(
        QColor(common.requestImage(QStringLiteral("dot"), nullptr, QSize(16, 16)).pixel(15, 15)),
        QColor(Qt::red));
}

// The felt's weave is drawn as a repeated period where a period is whole pixels; it must look
// as every thread drawn alone does, at every scale a picture may be asked for.
class WeaveTest : public ::testing::TestWithParam<double> { };

// Runs one weave function on a felt-coloured image at the given scale. Both ways of drawing go
// through here, so they share size, render hints and background, and a difference can come from
// the weave alone. The image size is rounded up: at scale 1.37 the cloth of 124 by 62 becomes 170
// by 85 pixels.
QImage clothAt(double scale, const std::function<void(QPainter&, QSizeF)>& weave)
{
    const QSizeF cloth(124, 62); // not whole periods, as 1280 x 720 is not
    QImage image(int(std::ceil(cloth.width() * scale)), int(std::ceil(cloth.height() * scale)),
        QImage::Format_ARGB32_Premultiplied);
    // The background has to be opaque because the threads are nearly transparent: their effect is
    // measured as a small change of this colour.
    image.fill(QColor(0x11, 0x62, 0x42));
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    p.scale(scale, scale);
    weave(p, cloth);
    return image;
}

TEST_P(WeaveTest, LooksAsEveryThreadDrawnAlone)
{
    const QImage drawn = clothAt(GetParam(), drawClothWeave);
    // The reference draws a light vertical and a dark horizontal line every 6 units. A period is
    // thus 6 times the scale in pixels: 9 at scale 1.5 and 3 at 0.5, but 8.22 at 1.37, which
    // cannot be repeated as whole pixels.
    const QImage threads = clothAt(GetParam(), [](QPainter& p, QSizeF cloth) {
        p.setPen(QPen(QColor(255, 255, 255, 10), 1));
        for (int x = 0; x < cloth.width(); x += 6)
            p.drawLine(QPointF(x, 0), QPointF(x, cloth.height()));
        p.setPen(QPen(QColor(0, 0, 0, 14), 1));
        for (int y = 0; y < cloth.height(); y += 6)
            p.drawLine(QPointF(0, y), QPointF(cloth.width(), y));
    });
    // Keeps the largest difference in a single channel instead of an average, because one missing
    // or shifted thread would vanish in an average over the cloth.
    int worst = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb a = drawn.pixel(x, y);
            const QRgb b = threads.pixel(x, y);
            worst = std::max({ worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                std::abs(qBlue(a) - qBlue(b)) });
        }
    }
    // A difference of 2 leaves room for rounding when blending. At scale 1 a vertical thread
    // covers half of two neighbouring pixels and lifts red from 17 by about 4 or 5, so a lost one
    // exceeds the limit.
    EXPECT_LE(worst, 2) << "scale " << GetParam();
}

// Whole-pixel periods (1, 1.5, 2, 0.5, 3) and one that is not (1.37: drawn thread by thread).
INSTANTIATE_TEST_SUITE_P(Scales, WeaveTest, ::testing::Values(1.0, 1.5, 2.0, 0.5, 3.0, 1.37));

// One address and whether it may be opened. The name becomes part of the test's name, so it must
// be unique and consist of letters, digits and underscores.
struct UrlCase {
    const char* name;
    const char* url;
    bool opens;
};

// Swaps the process-wide opener for one that records the address and reports success. The lambda
// captures this fixture, so it must not stay installed after the fixture is gone.
class OpenUrlTest : public ::testing::TestWithParam<UrlCase> {
protected:
    void SetUp() override
    {
        Log::instance().setEcho(false);
        _previous = setUrlOpener([this](const QUrl& url) {
            opened << url;
            return true;
        });
    }
    void TearDown() override { setUrlOpener(_previous); }
    QList<QUrl> opened;

private:
    // The opener that was active before the test, as returned by setUrlOpener, kept so that
    // TearDown can put it back.
    UrlOpener _previous;
};

TEST_P(OpenUrlTest, OnlySafeAddressesReachTheSystem)
{
    const QUrl url(QString::fromUtf8(GetParam().url));
    EXPECT_EQ(openUrl(url), GetParam().opens);
    // The result of openUrl alone would not show whether a refused address was still passed on, so
    // the recorded calls are counted as well.
    EXPECT_EQ(opened.size(), GetParam().opens ? 1 : 0);
    if (!GetParam().opens) {
        EXPECT_TRUE(Log::instance().contains(QStringLiteral("open url refused")));
    }
}

// Plain http is accepted for this machine only, and that covers the entire 127 range, the name
// localhost and the IPv6 loopback. The lookalike case begins with a loopback address but is a
// remote host name, so comparing the start of the text would not do. An https address also needs a
// host.
INSTANTIATE_TEST_SUITE_P(Addresses, OpenUrlTest,
    ::testing::Values(UrlCase { "https", "https://pay.example.in/order/17", true },
        UrlCase { "httpsWithoutHost", "https:///nohost", false },
        UrlCase { "httpLoopback", "http://127.0.0.1:8080/pay", true },
        UrlCase { "httpLoopbackRange", "http://127.0.0.2/pay", true },
        UrlCase { "httpLocalhost", "http://localhost/privacy", true },
        UrlCase { "httpIpv6Loopback", "http://[::1]:9000/", true },
        UrlCase { "httpRemote", "http://pay.example.in/order", false },
        UrlCase { "httpLookalike", "http://127.0.0.1.example.in/", false },
        UrlCase { "file", "file:///etc/passwd", false },
        UrlCase { "javascript", "javascript:alert(1)", false },
        UrlCase { "intent", "intent://pay#Intent;end", false },
        UrlCase { "upi", "upi://pay?pa=shop@bank&am=100", true }, UrlCase { "empty", "", false }),
    [](const ::testing::TestParamInfo<UrlCase>& info) { return std::string(info.param.name); });

using SoundTest = EngineFixture;

TEST_F(SoundTest, MissingClipsLeaveTheirSlotEmpty)
{
    SoundPlayer sounds;
    EXPECT_TRUE(sounds.load(
        QStringLiteral("sounds_ca"), QUrl(QStringLiteral("qrc:/assets/sounds/sounds_ca.wav"))));
    EXPECT_TRUE(sounds.has(QStringLiteral("sounds_ca")));
    // A clip without a file is reported by the return value and a log line, not by an exception,
    // and has() stays false so the slot counts as empty.
    EXPECT_FALSE(sounds.load(
        QStringLiteral("sounds_xx"), QUrl(QStringLiteral("qrc:/assets/sounds/sounds_xx.wav"))));
    EXPECT_FALSE(sounds.has(QStringLiteral("sounds_xx")));
    EXPECT_TRUE(logged(QStringLiteral("sound sounds_xx: no file at")));
    // Plays (or, without an output, does nothing) and returns at once.
    sounds.play(QStringLiteral("sounds_ca"));
    // Playing an empty slot must be harmless. There is no value to compare: the test passes if the
    // call returns.
    sounds.play(QStringLiteral("sounds_xx"));
}

// Searches the list of files mapped into this process, which Linux offers under /proc, for part of
// a library's name. If that list cannot be read the answer is false, the same as for a library
// that is not loaded.
bool mapped(const char* library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

// The audio stack (Qt Multimedia, the sound server's client, codecs) costs start-up time and
// memory: it is loaded by the first clip played, not by loading the clips. (CTest runs each case
// in a process of its own, so no earlier case has played anything.)
TEST_F(SoundTest, TheAudioStackLoadsAtTheFirstClipPlayed)
{
    // The later checks mean something only if the library was absent at the start, so the test
    // stops here if something else has already loaded it.
    ASSERT_FALSE(mapped("libQt6Multimedia"));
    SoundPlayer sounds;
    ASSERT_TRUE(sounds.load(
        QStringLiteral("sounds_ca"), QUrl(QStringLiteral("qrc:/assets/sounds/sounds_ca.wav"))));
    EXPECT_FALSE(mapped("libQt6Multimedia"));
    sounds.play(QStringLiteral("sounds_ca"));
    // The library is looked for right after play returns, so loading must happen within that call
    // and not at some later time.
    EXPECT_TRUE(mapped("libQt6Multimedia"));
    EXPECT_FALSE(logged(QStringLiteral("cannot load the audio module")));
}

TEST(LogTest, LinesGoToTheFileAndTheRingAndQtMessagesJoinThem)
{
    Log& log = Log::instance();
    log.setEcho(false);
    log.clear();
    TempDir dir;
    ASSERT_TRUE(log.setFile(dir.file(QStringLiteral("rummy.log"))));
    engine::log(QStringLiteral("start login"));
    Log::installMessageHandler();
    qWarning("socket closed");
    // Passing null gives Qt its default handler back. The handler is global, so leaving ours
    // installed would send messages from later tests into the log.
    qInstallMessageHandler(nullptr);
    for (int i = 0; i < Log::kKeptLines + 5; ++i)
        engine::log(QStringLiteral("line %1").arg(i));
    log.setFile(QString());

    QFile file(dir.file(QStringLiteral("rummy.log")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(written.contains(QStringLiteral(" start login\n")));
    EXPECT_TRUE(written.contains(QStringLiteral("warning: socket closed")));
    EXPECT_EQ(log.lines().size(), Log::kKeptLines);
    EXPECT_EQ(log.lines().last(), QStringLiteral("line %1").arg(Log::kKeptLines + 4));
    EXPECT_FALSE(log.contains(QStringLiteral("start login"))); // fell out of the ring
}

TEST(LogTest, WithoutEchoStderrShowsEachWarningOnceAndNoPlainLine)
{
    Log& log = Log::instance();
    log.setEcho(false);
    // The entry is shorter than the message sent below, "warning: no sound card here", so it
    // silences a warning by matching part of the line, with the level included.
    log.setQuietWarnings({ QStringLiteral("warning: no sound card") });
    Log::installMessageHandler();
    ::testing::internal::CaptureStderr();
    engine::log(QStringLiteral("host: vibrate 300 ms"));
    qWarning("scene failed to load");
    // The same warning is sent twice on purpose: stderr must show it one time.
    qWarning("scene failed to load");
    qWarning("no sound card here");
    qCritical("store\nbroken");
    const std::string shown = ::testing::internal::GetCapturedStderr();
    // The handler and the quiet list belong to the process and not to this test, so both are reset
    // before the checks.
    qInstallMessageHandler(nullptr);
    log.setQuietWarnings({});

    // Five messages leave two lines: the plain line, the repeat and the quiet warning are held
    // back. The line break inside the critical message appears as a backslash and an n, so each
    // message stays on one line. The ring still receives what stderr leaves out.
    EXPECT_EQ(shown, "warning: scene failed to load\ncritical: store\\nbroken\n");
    EXPECT_TRUE(log.contains(QStringLiteral("host: vibrate 300 ms")));
    EXPECT_TRUE(log.contains(QStringLiteral("warning: no sound card here")));
}

} // namespace

namespace {

// A raw line and the form in which it must be written.
struct CleanCase {
    const char* name;
    QString line;
    QString written;

    // GoogleTest finds this function through the type and uses it to print a parameter. Showing
    // the name alone keeps control characters from the raw line out of the test output.
    friend void PrintTo(const CleanCase& row, std::ostream* os) { *os << row.name; }
};

class LogCleanTest : public ::testing::TestWithParam<CleanCase> { };

TEST_P(LogCleanTest, EveryLineIsOneSafeLine)
{
    EXPECT_EQ(Log::clean(GetParam().line), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(Lines, LogCleanTest,
    ::testing::Values(
        CleanCase { "Plain", QStringLiteral("Connect Success"), QStringLiteral("Connect Success") },
        CleanCase { "ForgedLine",
            QStringLiteral("{\"city\":\"x\"}\n12:00:00.000 Login successfully.\r"),
            QStringLiteral("{\"city\":\"x\"}\\n12:00:00.000 Login successfully.\\r") },
        CleanCase { "TabsAndEscape", QStringLiteral("a\tb\x1b[2Jc\x7f"),
            QStringLiteral("a\\tb\\x1b[2Jc\\x7f") },
        CleanCase { "UnicodeSeparators", QString::fromUtf8("a\u2028b\u2029c\u0085d"),
            QStringLiteral("a\\u2028b\\u2029c\\x85d") },
        CleanCase { "DirectionOverride", QString::fromUtf8("name\u202Egnp.exe"),
            QStringLiteral("name\\u202egnp.exe") },
        CleanCase {
            "HindiAndRupee", QString::fromUtf8("₹100 जमा"), QString::fromUtf8("₹100 जमा") }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LogLimitsTest, LongLinesAreCut)
{
    // Five million characters, far above the limit. The note at the end gives the original length,
    // so a reader of the log can tell how much is missing.
    const QString huge(5'000'000, u'x');
    const QString cut = Log::clean(huge);
    EXPECT_EQ(cut,
        QString(Log::kMaxLineChars, u'x') + QStringLiteral(" [cut, 5000000 characters in all]"));
    // Escapes count towards the length too.
    const QString breaks(Log::kMaxLineChars, u'\n');
    // Each of the 2000 line breaks grows to two characters, 4000 in all, so the text is cut
    // although the input was exactly at the limit. The note still counts the characters of the
    // input, not of the escaped text.
    EXPECT_EQ(Log::clean(breaks).size(),
        Log::kMaxLineChars + QStringLiteral(" [cut, 2000 characters in all]").size());
}

TEST(LogLimitsTest, TheFileRotatesAtItsSizeKeepingOnePreviousFile)
{
    Log& log = Log::instance();
    log.setEcho(false);
    TempDir dir;
    const QString path = dir.file(QStringLiteral("rummy.log"));
    constexpr qint64 kMax = 4096;
    ASSERT_TRUE(log.setFile(path, kMax));
    log.write(QStringLiteral("first line"));
    // Each line takes at least 48 bytes with its line end, so 400 of them need over 19000 bytes.
    // With 4096 per file that forces several rotations, enough to push out the file that held the
    // first line.
    for (int i = 0; i < 400; ++i)
        log.write(QStringLiteral("line %1 ").arg(i) + QString(40, u'.'));
    log.write(QStringLiteral("last line"));
    log.setFile(QString());

    QFile current(path);
    QFile previous(path + QStringLiteral(".1"));
    ASSERT_TRUE(current.open(QIODevice::ReadOnly));
    ASSERT_TRUE(previous.open(QIODevice::ReadOnly));
    EXPECT_LE(current.size(), kMax);
    EXPECT_LE(previous.size(), kMax);
    // A line is shorter than 100 bytes, so a file given up only when the next line no longer fits
    // must be filled to within 100 bytes of the limit. A lower size would mean that rotation came
    // too early.
    EXPECT_GT(previous.size(), kMax - 100);
    const QByteArray now = current.readAll();
    EXPECT_TRUE(now.endsWith(" last line\n"));
    EXPECT_TRUE(now.contains(" line ")); // no line split across the two files
    EXPECT_FALSE(previous.readAll().contains("first line")); // older files are gone
    // Rotation overwrites the single ".1" file instead of numbering further, which limits the disk
    // space used to about twice the maximum size.
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".2")));
}

TEST(LogLimitsTest, FileAndRingGetTheCleanLine)
{
    Log& log = Log::instance();
    log.setEcho(false);
    // The ring still holds lines from earlier tests in the same process. Clearing it makes the
    // checks on its content speak for this test.
    log.clear();
    TempDir dir;
    ASSERT_TRUE(log.setFile(dir.file(QStringLiteral("rummy.log"))));
    Log::installMessageHandler();
    qWarning("reply:\nfake line");
    qInstallMessageHandler(nullptr);
    engine::log(QStringLiteral("geo\r\n00:00:00.000 forged"));
    log.setFile(QString());
    QFile file(dir.file(QStringLiteral("rummy.log")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Two messages were logged, each with a line break inside. Exactly two line ends in the file
    // show that both ways in, Qt's handler and engine::log, escape the text before writing it.
    EXPECT_EQ(file.readAll().count('\n'), 2);
    EXPECT_EQ(log.lines().last(), QStringLiteral("geo\\r\\n00:00:00.000 forged"));
    EXPECT_TRUE(log.contains(QStringLiteral("warning: reply:\\nfake line")));
}

} // namespace
