// Throughput of the framework's asynchrony: green-thread tasks (one started per
// 1 ms tick, on the virtual clock) and groups of futures.
#include <benchmark/benchmark.h>

#include "framework/core/async/GroupCompleter.h"
#include "framework/core/concurrency/GreenThread.h"
#include "platform/runtime/VirtualLoop.h"

namespace {

using emberlith::core::async::Completer;
using emberlith::core::async::Future;
using emberlith::core::concurrency::GreenThread;

// Scheduling and running 10,000 tasks that return nothing.
void BM_GreenThreadTasksThatReturnNothing(benchmark::State& state) {
    constexpr int kTasks = 10000;
    for (auto _ : state) {
        // Built anew in each iteration, so set-up and teardown are timed along with the tasks.
        platform::runtime::VirtualLoop loop;
        GreenThread thread;
        int ran = 0;
        // At one task per 1 ms tick, 10,000 tasks need about ten of the 1000 ms advances below.
        // The tasks hold ran by reference, so they must finish within this iteration.
        for (int i = 0; i < kTasks; ++i) thread.schedule([&ran] { ++ran; });
        while (!thread.isComplete() || thread.running()) loop.advance(1000);
        if (ran != kTasks) state.SkipWithError("tasks lost");
        benchmark::DoNotOptimize(ran);
    }
    // Makes the reported rate tasks per second, not iterations per second.
    state.SetItemsProcessed(state.iterations() * kTasks);
}
BENCHMARK(BM_GreenThreadTasksThatReturnNothing)->Unit(benchmark::kMillisecond);

// Completing a group of 1,000 futures, with its progress reports.
void BM_CompletingAGroupOf1000Futures(benchmark::State& state) {
    constexpr int kMembers = 1000;
    for (auto _ : state) {
        // The completers are kept here so that they can be completed after the group is formed.
        std::vector<std::shared_ptr<Completer>> members(kMembers);
        std::vector<std::shared_ptr<Future>> futures;
        futures.reserve(kMembers);
        for (auto& m : members) {
            m = std::make_shared<Completer>();
            futures.push_back(m->future());
        }
        int done = 0;
        double lastRatio = 0;
        // Both callbacks are attached while every member is still pending, so they observe the
        // whole run.
        Future::forEach(std::move(futures))->progress([&](double r) { lastRatio = r; })->then([&] {
            ++done;
        });
        // No loop is advanced afterwards, so the check below expects the group to finish inside
        // these calls.
        for (auto& m : members) m->complete();
        // A completion callback that ran twice fails here just like one that never ran.
        if (done != 1 || lastRatio != 1) state.SkipWithError("group did not complete");
    }
    state.SetItemsProcessed(state.iterations() * kMembers);
}
BENCHMARK(BM_CompletingAGroupOf1000Futures)->Unit(benchmark::kMicrosecond);

}  // namespace
