#pragma once

#include <string>

#include "collection/gifts/gift_link.h"
#include "engine/scene/object.h"
#include "platform/support/singleton.h"

namespace quelmora {

class Image;
struct ShareResult;

/// Wraps the current slime in colours that the player picks, and hands its link to the share service.
class GiftCreator : public Component, public Singleton<GiftCreator> {
public:
    GiftCreator(Color defaultBoxColor, Color defaultRibbonColor)
        : defaultBoxColor(defaultBoxColor), defaultRibbonColor(defaultRibbonColor) {}

    /// The current slime is one that the player made.
    static bool IsGiftAvailable();

    /// Throws `std::invalid_argument` when no gift is available.
    void Init();
    void OnChangeBoxColor(const Image& image);
    void OnChangeRibbonColor(const Image& image);
    void OnChangeBoxColorNext();
    void OnChangeRibbonColorNext();
    void SendGift();
    /// The box's animation, as its lid comes down.
    void OnBoxShut();
    void OnCancel() { OnFinalize(); }
    bool OnFinalize();

    /// Throws `FileNotFoundException`.
    std::string CreateLongGiftLink(LinkForm form) const;

    Color boxColor = WHITE;
    Color ribbonColor = WHITE;

private:
    void OnCreate() override;
    void OnStart() override;

    void Show(std::string_view part, bool isShown) { mainPanel->DeepChild(part).SetActive(isShown); }
    void ShowBusy(bool isBusy);
    void Paint(const std::string& prefix, Color color);
    Color Pick(const Image& swatch, std::string prefix, std::string_view nextButton);
    Routine ChangeColorCR(Color color, std::string prefix);
    void CreateGiftDynamicLink();
    void OnSent(const ShareResult& result);
    void ShowWrapped();

    Color defaultBoxColor;
    Color defaultRibbonColor;
    Handle<Object> mainPanel;
    bool isActive = false;
    bool isBoxShut = false;
    bool isSent = false;  ///< the share service has answered for this gift
    std::string link;     ///< empty until the gift is wrapped
    /// Counts the shares asked for and the wrappings closed, so that only the answer to the latest share is taken,
    /// and none that comes after the wrapping was closed. The same gift wrapped again has the same link.
    unsigned shareRequest = 0;
};

}  // namespace quelmora
