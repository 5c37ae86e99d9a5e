/*
 * Passes the game's requests for adverts on to the platform's service and turns its reports into a
 * reward signal. OnCreate settles which controller stays, and OnStart sets the service up and
 * listens to it. Until the service is initialized, requests to show an advert are dropped without
 * notice.
 */
#include "shell/adverts/ads_controller.h"

#include "engine/scene/scene.h"
#include "platform/platform.h"

namespace quelmora {

namespace {

constexpr const char* REWARD_PLACEMENT_ID = "rewardedVideo";
constexpr const char* BANNER_PLACEMENT_ID = "bannerPlacement";
constexpr const char* INTERSTITIAL_PLACEMENT_ID = "video";

Adverts& AdService() { return *Device().adverts; }

}  // namespace

void AdsController::OnCreate() {
    if (&Instance() == this) {
        Scene::Instance().KeepAcrossLoads(GetObject());
    } else {
        // A second controller takes its whole object with it, so nothing that must survive should
        // share that object.
        SetEnabled(false);
        GetObject().Destroy();
    }
}

void AdsController::OnStart() {
    AdService().Initialize(Device().config.advertGameId, Device().config.advertTestMode);
    listener = AdService().finished.Subscribe(
        [this](const std::string& placement, AdResult result) { OnAdsDidFinish(placement, result); });
}

void AdsController::ShowFull() {
    if (AdService().IsInitialized()) AdService().Show(INTERSTITIAL_PLACEMENT_ID);
}

void AdsController::ShowRewardVideo() {
    if (AdService().IsInitialized() && AdService().IsReady(REWARD_PLACEMENT_ID)) AdService().Show(REWARD_PLACEMENT_ID);
}

void AdsController::ShowInter() {
    if (AdService().IsInitialized()) AdService().Show({});
}

void AdsController::ShowBanner() {
    if (AdService().IsInitialized()) StartRoutine(ShowBannerWhenReady());
}

Routine AdsController::ShowBannerWhenReady() {
    while (!AdService().IsReady(BANNER_PLACEMENT_ID)) co_await Seconds{0.5f};
    AdService().ShowBanner(BANNER_PLACEMENT_ID);
}

void AdsController::HideBanner() {
    if (AdService().IsBannerLoaded()) AdService().HideBanner();
}

void AdsController::OnAdsDidFinish(const std::string& placement, AdResult result) {
    if (result == AdResult::Failed) Log::Warning("The ad did not finish due to an error.");
    // Both conditions count: an interstitial watched to its end earns nothing, nor does a rewarded
    // advert that ended with another result.
    if (result == AdResult::Finished && placement == REWARD_PLACEMENT_ID) rewardEarned.Emit();
}

}  // namespace quelmora
