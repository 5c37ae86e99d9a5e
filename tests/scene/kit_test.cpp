#include <filesystem>

#include "engine/render/image_codec.h"
#include "engine/render/renderer.h"
#include "platform/files.h"
#include "scene/kit/kit.h"
#include "support/engine_fixture.h"
#include "support/kit_sheet.h"

namespace quelmora {
namespace {

class KitTest : public EngineFixture {
protected:
    /// Beside the assets, for a person to look at.
    static Pixels Shoot(const std::string& fileName) {
        Pixels screen = Renderer::Instance().CaptureScreen();
        Device().files->Write(Device().files->PackagedFolder() + "../" + fileName, EncodePng(screen, Alpha::Drop));
        return screen;
    }

    Object& canvas = AddCanvas({640, 1136});
};

TEST_F(KitTest, DrawsTheSheet) {
    BuildKitSheet(canvas);
    RunSeconds(1);
    Shoot("kit-sheet.png");
    canvas.DeepChild("DeleteDialog").SetActive(true);
    RunSeconds(1);
    Shoot("kit-dialog.png");
}

}  // namespace
}  // namespace quelmora
