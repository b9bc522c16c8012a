#pragma once
// The back end without a window, for tests, benchmarks and screenshots. The
// stage is the top-left width x height of a maxWidth x maxHeight surface (the
// display layer creates its software renderer on a surface of maxStageSize());
// resizeStage stays within it. No OS events: input comes only through the
// runtime's inject functions. Web pages go to a RecordingBrowser, sounds to
// a RecordingAudio, and while it lives the advertising and analytics
// extensions are recording doubles that report unsupported, as on a desktop
// (a test installs supported ones itself). DPI 160.
#include <memory>

#include "platform/ads/RecordingAds.h"
#include "platform/analytics/RecordingAnalytics.h"
#include "platform/runtime/Backend.h"

namespace platform::runtime {

struct HeadlessOptions {
    int width = 576;
    int height = 768;
    int maxWidth = 0;   // 0: the width
    int maxHeight = 0;  // 0: the height
};

class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(const HeadlessOptions& options = {});
    ~HeadlessBackend() override;

    const char* name() const override { return "headless"; }
    PixelSize stageSize() const override { return size_; }
    PixelSize maxStageSize() const override { return max_; }
    PixelSize screenSize() const override { return max_; }
    double displayDpi() const override { return 160; }
    PixelSize resizeStage(PixelSize requested) override;

    void pollEvents(std::vector<BackendEvent>&) override {}
    void waitEvents(int) override {}
    void wake() override {}

    std::shared_ptr<BrowserOpener> browserOpener() override { return browser_; }
    RecordingBrowser& browser() const { return *browser_; }
    ads::RecordingAds& ads() const { return *ads_; }
    analytics::RecordingAnalytics& analytics() const { return *analytics_; }

private:
    PixelSize size_;
    PixelSize max_;
    std::shared_ptr<RecordingBrowser> browser_ = std::make_shared<RecordingBrowser>();
    std::shared_ptr<ads::RecordingAds> ads_;
    std::shared_ptr<analytics::RecordingAnalytics> analytics_;
    std::shared_ptr<ads::IInterstitialAds> previousAds_;
    std::shared_ptr<analytics::IAnalytics> previousAnalytics_;
};

}  // namespace platform::runtime
