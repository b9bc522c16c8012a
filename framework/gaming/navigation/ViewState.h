#pragma once
// ViewState: one entry of the view navigator's registry (or an unregistered
// intermediate state of a loading transition): how to build the view, whether
// it is a pop-up, its name, the asset state that must be loaded while it
// shows, and when the view is built (consts/CreationPolicy.h).
//   navigator->addView(viewClass<MenuView>(), "menu", menuState);
//   auto loading = std::make_shared<ViewState>(viewClass<LoadingView>());
//
// getView() builds the view from viewClass when it has none (with "init" the
// constructor does so at once). A view without any layout rule of its own is
// given $width(100) and $height(100) in "pct" (not laid out yet), so it fills
// the navigator's container. The state keeps the view it built for as long
// as the state lives; "nocache" builds a new one for each showing instead (see
// viewForShowing). Misuse throws std::logic_error: no viewClass, a viewClass
// that gives no view, an unknown creation policy.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "framework/gaming/components/Sprite.h"
#include "framework/gaming/consts/CreationPolicy.h"

namespace emberlith::core::assets {
class AssetState;
}

namespace corvath::gaming::navigation {

class ViewState {
public:
    using AssetState = emberlith::core::assets::AssetState;
    // Makes one view; stands for a view class constructed without arguments.
    using ViewClass = std::function<std::shared_ptr<components::Sprite>()>;

    explicit ViewState(ViewClass viewClass = {}, bool popUp = false, std::string name = "",
                       std::shared_ptr<AssetState> assetState = nullptr,
                       std::string creaionPolicy = consts::CreationPolicy::ONDEMAND);
    ViewState(const ViewState&) = delete;
    ViewState& operator=(const ViewState&) = delete;

    // The state's view, built now when it has none.
    std::shared_ptr<components::Sprite> getView();
    // The view to put on display (the navigator's showViewState uses it): the
    // state's view, except that a "nocache" state whose view has been shown
    // and taken off display since builds a new one first.
    std::shared_ptr<components::Sprite> viewForShowing();

    ViewClass viewClass;
    // Loaded while the view shows; none for a view that needs no assets.
    // Writable: a loading transition sets it on its intermediate state.
    std::shared_ptr<AssetState> assetState;
    // One of the CreationPolicy values.
    std::string creaionPolicy;
    // The registry key.
    std::string name;
    bool popUp;

private:
    std::shared_ptr<components::Sprite> build();

    std::shared_ptr<components::Sprite> view;
    bool shown_ = false;  // the current view has been put on display
};

// The ViewClass of a Sprite subclass constructed without arguments.
template <class View>
ViewState::ViewClass viewClass() {
    static_assert(std::is_base_of_v<components::Sprite, View>, "a view derives from components::Sprite");
    return [] { return std::make_shared<View>(); };
}

}  // namespace corvath::gaming::navigation
