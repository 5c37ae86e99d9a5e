#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "platform/support/signal.h"
#include "platform/support/singleton.h"

namespace quelmora {

/// Shows the slime as a finished picture, to be shared, saved or made the wallpaper. Copies that leave the device's
/// own screens carry the watermark.
class FunDonePanel : public Component, public Singleton<FunDonePanel> {
public:
    /// `watermark` is a hidden canvas of the main camera.
    explicit FunDonePanel(Canvas& watermark) : watermark(watermark) {}

    /// Takes the picture, shows the panel and opens the share sheet. `activity` names the caller for analytics.
    void RenderAndShow(std::string activity);

    void OnShare(const std::string& shareType);
    void OnSetWallpaper();
    void OnSave();
    void OnClose();

    Signal<> closed;

private:
    void OnCreate() override;

    /// Something that is done with the picture, once, behind the busy panel.
    struct Errand {
        const char* button;
        std::vector<std::string> permissions;
        void (FunDonePanel::*run)(std::function<void(bool success)> done) const;
        const char* successText;
        const char* failureText;
    };

    bool WriteShareFile(const std::string& path) const;
    Routine Undertake(Errand errand);
    void AskAndRun(const Errand& errand);
    void Run(const Errand& errand);
    void Report(const Errand& errand, bool success);
    void SetWallpaper(std::function<void(bool)> done) const;
    void Save(std::function<void(bool)> done) const;

    Handle<Canvas> watermark;
    std::string game;
    bool shareReady = false;
    TexturePtr withWatermark;
    TexturePtr withoutWatermark;
};

}  // namespace quelmora
