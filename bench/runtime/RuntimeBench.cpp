// The loop's and the dispatchers' fixed costs: one idle loop iteration, one
// event dispatched to 10 listeners, and a 1 ms timer ticking for a second of
// loop time (what the green threads pay while loading).
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/events/EventDispatcher.h"
#include "platform/runtime/HeadlessBackend.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Timer.h"
#include "platform/runtime/VirtualLoop.h"

using namespace platform;

namespace {

// The loop goes out as a non-owning pointer, read before the move because `owned` is null
// afterwards. The runtime owns the loop, so the caller must keep the returned runtime alive while
// it uses the pointer.
std::unique_ptr<runtime::Runtime> headlessRuntime(runtime::VirtualLoop*& loop) {
    auto owned = std::make_unique<runtime::VirtualLoop>();
    loop = owned.get();
    return std::make_unique<runtime::Runtime>(std::make_unique<runtime::HeadlessBackend>(), std::move(owned));
}

void BM_IdleLoopIteration(benchmark::State& state) {
    runtime::VirtualLoop* loop = nullptr;
    auto rt = headlessRuntime(loop);
    // Started before the measured loop, so that start-up cost stays out of the time per iteration.
    rt->start([] { return std::make_shared<vector::classic::Sprite>(); });
    for (auto _ : state) loop->advance(0);
}
BENCHMARK(BM_IdleLoopIteration);

template <class Dispatcher>
void BM_DispatchToTenListeners(benchmark::State& state) {
    Dispatcher d;
    int calls = 0;
    // The listeners share one counter, so a dispatch that reaches them all adds 10. The counter is
    // handed to DoNotOptimize at the end so the increments count as used.
    for (int i = 0; i < 10; ++i) (void)d.addEventListener("change", [&calls](events::Event&) { ++calls; });
    events::Event e("change");
    for (auto _ : state) d.dispatchEvent(e);
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_DispatchToTenListeners<events::OrderedEventDispatcher>);
BENCHMARK(BM_DispatchToTenListeners<events::ClassicEventDispatcher>);

void BM_OneMillisecondTimerForOneSecond(benchmark::State& state) {
    runtime::VirtualLoop loop;
    runtime::Timer timer(1);
    int ticks = 0;
    (void)timer.addEventListener(runtime::Timer::TIMER, [&ticks](events::Event&) { ++ticks; });
    timer.start();
    for (auto _ : state) loop.advance(1000);
    // kAvgIterations divides the total by the iteration count: 3000 ticks over 3 iterations are
    // reported as 1000.
    state.counters["ticks"] = benchmark::Counter(ticks, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OneMillisecondTimerForOneSecond);

}  // namespace
