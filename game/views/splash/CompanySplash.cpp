/*
 * Adds the logo to the base splash, sized by a width ratio so that its height follows.
 */
#include "game/views/splash/CompanySplash.h"

#include <memory>

#include "artwork/textures/Symbols.h"
#include "framework/gaming/components/classic/SymbolElement.h"
#include "framework/gaming/layouts/Rules.h"

namespace corvath::games::brambletap::views::splash {

using namespace gaming::layouts;

void CompanySplash::createChildren() {
    // The base class goes first, so whatever it adds lies beneath the logo.
    Splash::createChildren();
    addElement(std::make_shared<gaming::components::classic::SymbolElement>(textures::CompanyLogo),
               {$hRatio(50)->pct(), $hCenter(0), $vCenter(0)});
}

}  // namespace corvath::games::brambletap::views::splash
