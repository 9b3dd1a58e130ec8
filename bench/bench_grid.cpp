// The grid work every frame repeats: strip queries, strip lists, grid moves, the gravity step of
// a standing box, and the invariant check that tests run after every frame.

#include "../tests/support/HandFixture.h"
#include "world/InvariantChecker.h"

#include <benchmark/benchmark.h>

namespace {

using handfixture::CellX;
using handfixture::CellY;
using handfixture::HandStage;

// A floor, a row of boxes on it and the player: a busy stage's worth of marks.
struct BusyStage {
    HandStage stage;
    BoxManager* box = nullptr;
    BusyStage() {
        stage.AddBlockRow(11, 0, 19);
        stage.AddBlockColumn(0, 0, 10);
        stage.AddBlockColumn(19, 0, 10);
        for (int c = 2; c < 16; c += 2) {
            stage.AddBox(CellX(c), CellY(10));
        }
        box = stage.gm->boxManagerList[3];
        stage.AddPlayer(CellX(17), CellY(10));
    }
};

void BM_StripQueryBelow(benchmark::State& state) {
    BusyStage s;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Util::CheckHitMBdir_FixObjectBFloorPlayer(s.box, 0, s.box->ID));
    }
}
BENCHMARK(BM_StripQueryBelow);

void BM_StripObjectListAbove(benchmark::State& state) {
    BusyStage s;
    s.stage.AddBox(s.box->X(), CellY(9));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Util::GetHitMBdirObjectList_ObjectPlayer(s.box, 2, -1));
    }
}
BENCHMARK(BM_StripObjectListAbove);

void BM_GridMoveBackAndForth(benchmark::State& state) {
    BusyStage s;
    for (auto _ : state) {
        Util::UpdateMapPassMBdirMove(s.box, 2, false);
        Util::UpdateMapPassMBdirMove(s.box, 0, false);
    }
}
BENCHMARK(BM_GridMoveBackAndForth);

void BM_GravityStepStanding(benchmark::State& state) {
    BusyStage s;
    for (auto _ : state) {
        Common::MoveCalc(s.box);
    }
}
BENCHMARK(BM_GravityStepStanding);

void BM_InvariantCheck(benchmark::State& state) {
    BusyStage s;
    for (auto _ : state) {
        benchmark::DoNotOptimize(InvariantChecker::Check(*s.stage.gm));
    }
}
BENCHMARK(BM_InvariantCheck)->Unit(benchmark::kMicrosecond);

} // namespace
