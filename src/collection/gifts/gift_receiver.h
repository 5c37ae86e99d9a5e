#pragma once

#include <string>
#include <string_view>

#include "collection/gifts/gift_link.h"
#include "engine/scene/object.h"
#include "platform/support/singleton.h"

namespace quelmora {

/// Offers the gift of a link, and on opening adds its slime to the collection.
class GiftReceiver : public Component, public Singleton<GiftReceiver> {
public:
    /// Takes any text at all; does nothing while another gift is loading.
    void Init(std::string_view url);
    void OnOpenGiftClick();
    /// The lid has come off.
    void OnOpenCan();
    void OnClose();
    void OnCancel() { StartRoutine(CancelCR()); }
    bool OnFinalize();

    /// Pays for a gift that the end of the last run may have cut off from its coins, when it is among the stored
    /// slimes, or forgets it. For the start, once the gallery knows what is stored.
    static void SettleInterruptedGift();

    bool IsActive() const { return step != Step::Inactive; }
    /// Loading takes a few frames, and nothing interrupts it.
    bool IsLoading() const { return step == Step::Loading; }

private:
    enum class Step { Inactive, Offered, Loading, Opened };

    void OnCreate() override;
    void OnStart() override;
    void OnPause(bool /*isPaused*/) override { PayAtOnce(); }
    void OnQuit() override { PayAtOnce(); }

    void Enter(Step next);
    void Offer();
    Routine CancelCR();
    Routine LoadGiftCR();
    Routine Unwrap();
    void SwitchToKnownGift();
    Routine KeepNewGift();
    Routine AskForUpdate();
    void Refuse(const std::string& error);
    void Announce(const std::string& message) const;
    bool PayReward();
    void PayAtOnce();

    Handle<Object> mainPanel;
    Step step = Step::Inactive;
    Gift gift;
    std::string rewardDueFor;  ///< the identifier of a new gift that has not paid yet
};

}  // namespace quelmora
