#pragma once
// Brambletap: the game's main class. So far it holds only the interstitial
// request that the menu and the level result screen make:
//   if (level->adRequired) Brambletap::loadAdnetInterstitial();
// Where the advertising extension is supported this asks it for an
// interstitial with the ad-unit identifier of AppConsts (shown as soon as it
// arrives); elsewhere it does nothing.
namespace corvath::games::brambletap {

class Brambletap {
public:
    static void loadAdnetInterstitial();
};

}  // namespace corvath::games::brambletap
