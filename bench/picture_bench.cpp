// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// What drawing the pictures costs: every picture rendered from its SVG once, at 1:1 and at the
// scale of a maximised window on a 1920 × 1080 screen.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "qt/picture_book.h"
#include "qt/pictures.h"

namespace {

void RenderEveryPicture(benchmark::State& state) {
    const double scale = static_cast<double>(state.range(0)) / 100.0;
    for (auto _ : state) {
        raadsloep::qt::PictureBook book;  // a fresh book: nothing cached
        for (const auto& picture : raadsloep::qt::kPictures) {
            benchmark::DoNotOptimize(book.Pixmap(picture.name, picture.size * scale));
        }
    }
}
BENCHMARK(RenderEveryPicture)->Arg(100)->Arg(247)->Unit(benchmark::kMillisecond);

void CachedPixmap(benchmark::State& state) {
    raadsloep::qt::PictureBook book;
    const QSize size(37, 21);
    book.Pixmap("fin_right", size);
    for (auto _ : state) {
        benchmark::DoNotOptimize(book.Pixmap("fin_right", size));
    }
}
BENCHMARK(CachedPixmap);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
