#pragma once
// GroupCompleter: completes once, with no values, when none of its members is
// pending. A future handed to a group belongs to it: the group replaces the
// member's completion and progress callbacks, and nobody else may set them.
//
// Progress is the sum of the members' progress records: total = each member's
// last total (1 when it sent none); current = a completed member's last current
// (1 when it sent none) plus a pending member's last current (0 when none).
// `append` first forgets the members completed since the last `append`, so
// they no longer count. A member ratio of 1 or more is not relayed (its
// completion reports it). The members' completion values are dropped.
//
// A group completes only through a member's completion: give it at least one
// member, or hand out Future::nextFrame() when there is nothing to wait for.
//
// Ownership: the pending members' callbacks keep the group alive; the group
// holds its pending members weakly, so a member whose producer died
// uncompleted leaks nothing (the group then never completes).
#include <memory>
#include <vector>

#include "framework/core/async/Completer.h"

namespace emberlith::core::async {

class GroupCompleter : public Completer {
    struct Private {};

public:
    explicit GroupCompleter(Private) {}
    static std::shared_ptr<GroupCompleter> create(std::vector<std::shared_ptr<Future>> futures = {});

    void append(std::vector<std::shared_ptr<Future>> futures);
    template <class... More>
    void append(std::shared_ptr<Future> first, More... more) {
        append(std::vector<std::shared_ptr<Future>>{std::move(first), std::move(more)...});
    }

private:
    struct Member {
        std::weak_ptr<Future> future;  // held strongly by `keep` once completed
        const Future* raw;             // valid while `future` has not expired
        std::shared_ptr<Future> keep;
        bool pending = true;
    };

    void add(const std::shared_ptr<Future>& member);
    void onMemberComplete(const std::shared_ptr<Member>& member);
    void onMemberProgress(double ratio);
    void reportProgress();

    // The pending members and those completed since the last append, in order
    // of addition.
    std::vector<std::shared_ptr<Member>> members_;
    size_t pendingCount_ = 0;
};

}  // namespace emberlith::core::async
