#pragma once
// A progress record: how much of a job is done, in whatever unit its producer
// counts (a group counts its members). Plain value; the ratio reported to
// listeners is current / total.
namespace emberlith::core::async::helpers {

struct Progress {
    double total = 0;
    double current = 0;

    Progress() = default;
    // Note the argument order: current first, then total.
    Progress(double current_, double total_) : total(total_), current(current_) {}
};

}  // namespace emberlith::core::async::helpers
