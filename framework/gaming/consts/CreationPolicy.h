#pragma once
// When a view state builds its view (ViewState::getView):
//   ONDEMAND  "ondemand" (the default)  on the first getView(), then kept
//   NOCACHE   "nocache"                 anew for every showing; the view shown
//                                       stays the state's view until it is hidden
//   INIT      "init"                    when the state is made (at registration), then kept
namespace corvath::gaming::consts {

struct CreationPolicy {
    static constexpr const char* ONDEMAND = "ondemand";
    static constexpr const char* NOCACHE = "nocache";
    static constexpr const char* INIT = "init";
};

}  // namespace corvath::gaming::consts
