#pragma once
// Brambletap: the game's main class. For now it holds only the one way the
// screens request an interstitial advert.
namespace corvath::games::brambletap {

class Brambletap {
public:
    // Requests an interstitial with the game's ad unit where advertising is
    // supported; does nothing elsewhere.
    static void loadAdnetInterstitial();
};

}  // namespace corvath::games::brambletap
