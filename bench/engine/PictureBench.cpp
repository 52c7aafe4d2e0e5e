// What a scene's pictures cost when they are first shown: each drawn picture of the common and
// card atlases drawn at the size the scenes ask for, on this thread, as the image providers do.
#include "engine/CardPictures.h"
#include "engine/CommonPictures.h"
#include "engine/Log.h"
#include "engine/PainterImageProvider.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

using namespace engine;

namespace {

// The provider is built and filled by `add` before the timed loop, so the reported time covers the
// requestImage calls and not the registration of pictures.
void drawPicture(
    benchmark::State& state, void (*add)(PainterImageProvider&), QString name, QSize size)
{
    PainterImageProvider provider(QStringLiteral("bench"));
    add(provider);
    for (auto _ : state) {
        QSize drawn;
        // DoNotOptimize keeps the returned image in use, so the compiler cannot drop the work as
        // unused.
        benchmark::DoNotOptimize(provider.requestImage(name, &drawn, size));
    }
}

void registerAll()
{
    // Each row's name serves both as the benchmark's name and as the id requested, so it has to be
    // one that the row's `add` registers.
    const struct {
        const char* name;
        void (*add)(PainterImageProvider&);
        QSize size;
    } pictures[] = {
        { "table_felt", addCommonPictures, QSize(1280, 720) },
        { "btn_green", addCommonPictures, QSize(240, 80) },
        { "coin", addCommonPictures, QSize(96, 96) },
        { "details_bg_title3", addCommonPictures, QSize(1160, 64) },
        { "0-11", addCardPictures, QSize(120, 168) },
        { "2-12", addCardPictures, QSize(120, 168) },
        { "3-13", addCardPictures, QSize(120, 168) },
        { "1-1", addCardPictures, QSize(120, 168) },
        { "joker-15", addCardPictures, QSize(120, 168) },
        { "back", addCardPictures, QSize(120, 168) },
    };
    for (const auto& picture : pictures) {
        const QString name = QString::fromLatin1(picture.name);
        // The capture is by value because the lambda runs from RunSpecifiedBenchmarks, after this
        // function's table is gone; the copied name pointer still refers to a string literal.
        benchmark::RegisterBenchmark(picture.name, [=](benchmark::State& state) {
            drawPicture(state, picture.add, name, picture.size);
        })->Unit(benchmark::kMillisecond);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while QGuiApplication is constructed, so this has to come
    // first; offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Log::instance().setEcho(false);
    benchmark::Initialize(&argc, argv);
    registerAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
