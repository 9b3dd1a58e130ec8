// Start-up cost of the content: painting every picture, synthesising the effects and rendering
// both music tracks (all of it runs once when the game starts).

#include "content/Musics.h"
#include "content/Pictures.h"
#include "content/Sounds.h"
#include "engine/Engine.h"

#include <benchmark/benchmark.h>

namespace {

void BM_PaintPictures(benchmark::State& state) {
    for (auto _ : state) {
        engine::Engine::Reset(false);
        content::LoadPictures();
        benchmark::DoNotOptimize(engine::Engine::Get().pictures.Count());
    }
}
BENCHMARK(BM_PaintPictures)->Unit(benchmark::kMillisecond);

void BM_SynthesiseSoundsAndMusic(benchmark::State& state) {
    for (auto _ : state) {
        engine::Engine::Reset(false);
        content::LoadSounds();
        content::LoadMusics();
        benchmark::DoNotOptimize(engine::Engine::Get().clips.Count());
    }
}
BENCHMARK(BM_SynthesiseSoundsAndMusic)->Unit(benchmark::kMillisecond);

} // namespace
