/*
 * Builds a state's view when it is first needed and decides when a kept one gives way to a new
 * one. Both getters end in build(), which clears shown_, and viewForShowing() sets it again, so a
 * view fetched only through getView() does not count as displayed.
 */
#include "framework/gaming/navigation/ViewState.h"

#include <stdexcept>

#include "framework/core/assets/AssetState.h"
#include "framework/gaming/layouts/Rules.h"

namespace corvath::gaming::navigation {

using consts::CreationPolicy;
using layouts::$height;
using layouts::$width;

ViewState::ViewState(ViewClass viewClass, bool popUp, std::string name,
                     std::shared_ptr<AssetState> assetState, std::string creaionPolicy)
    : viewClass(std::move(viewClass)),
      assetState(std::move(assetState)),
      creaionPolicy(std::move(creaionPolicy)),
      name(std::move(name)),
      popUp(popUp) {
    // The this-> matters: the parameter of the same name was moved from in the initialiser list.
    if (this->creaionPolicy != CreationPolicy::ONDEMAND && this->creaionPolicy != CreationPolicy::NOCACHE &&
        this->creaionPolicy != CreationPolicy::INIT)
        throw std::logic_error("Unknown creation policy: " + this->creaionPolicy);
    // With "init" an empty or failing viewClass therefore throws out of the constructor, not at
    // the first showing.
    if (this->creaionPolicy == CreationPolicy::INIT) getView();
}

std::shared_ptr<components::Sprite> ViewState::getView() {
    if (!view) view = build();
    return view;
}

std::shared_ptr<components::Sprite> ViewState::viewForShowing() {
    // A "nocache" view is kept from its showing until it is hidden, so that
    // the transition that shows it and the one that hides it meet the same view.
    if (view && shown_ && creaionPolicy == CreationPolicy::NOCACHE && !view->parent()) view.reset();
    auto shown = getView();
    // Set after getView(), because a build in there resets the flag to false.
    shown_ = true;
    return shown;
}

std::shared_ptr<components::Sprite> ViewState::build() {
    if (!viewClass) throw std::logic_error("View state " + name + " has no view class");
    auto made = viewClass();
    if (!made) throw std::logic_error("The view class of " + name + " made no view");
    if (made->getLayouts().empty()) made->addLayout({$width(100)->pct(), $height(100)->pct()});
    shown_ = false;
    return made;
}

}  // namespace corvath::gaming::navigation
