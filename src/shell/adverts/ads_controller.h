#pragma once

#include "engine/scene/component.h"
#include "platform/adverts.h"
#include "platform/support/singleton.h"

namespace quelmora {

/// The game's side of the advertising service. There is one for the whole process.
class AdsController : public Component, public Singleton<AdsController> {
public:
    AdsController() : Singleton(SecondInstance::StandsBy) {}

    /// An interstitial, as often as it is asked for.
    void ShowFull();
    void ShowRewardVideo();

    /// The service's default placement.
    void ShowInter();
    void ShowBanner();
    void HideBanner();

    /// A rewarded advert was watched to its end.
    Signal<> rewardEarned;

private:
    void OnCreate() override;
    void OnStart() override;

    void OnAdsDidFinish(const std::string& placement, AdResult result);
    static Routine ShowBannerWhenReady();

    Subscription listener;
};

}  // namespace quelmora
