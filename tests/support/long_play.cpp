/*
 * Plays slimes from the gallery by script, then measures what the process still holds: heap bytes,
 * textures and scene objects. Counts taken after equal rounds can be compared to see whether
 * anything keeps growing.
 */
#include "support/long_play.h"

#include <GLES3/gl3.h>
#include <malloc.h>

#include "collection/gallery/slime_gallery.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace quelmora {

namespace {

// OpenGL ES has no call that lists textures, so this asks about each name from 1 to 100,000 and
// adds up the yeses. It needs a current context.
int CountTextures() {
    constexpr GLuint HIGHEST_NAME = 100'000;
    int count = 0;
    for (GLuint name = 1; name <= HIGHEST_NAME; ++name) count += glIsTexture(name);
    return count;
}

Census TakeCensus() {
    // Sums the bytes in use in the ordinary heap and those in separately mapped blocks.
    const auto heap = mallinfo2();
    Census census{.heapBytes = heap.uordblks + heap.hblkhd, .textures = CountTextures()};
    Scene::Instance().Root().Visit([&census](Object&) { ++census.objects; });
    return census;
}

}  // namespace

Census PlayRound(Player& player, int slimeCount, double secondsEach) {
    // The two half-second waits in the script; a `secondsEach` of 5 leaves 4 for stirring.
    constexpr double SECONDS_TO_CHANGE = 1;
    player.Run("go-home");
    for (int i = 0; i < slimeCount; ++i) {
        const std::string name = SlimeGallery::Instance().Entries().at(static_cast<std::size_t>(i)).name;
        player.Run(fmt::format("scroll-to Tab.Premade/{0}\ntap Tab.Premade/{0}\nwait 0.5\nstir {1} 3", name,
                               secondsEach - SECONDS_TO_CHANGE));
        Renderer::Instance().CaptureScreen();  // a texture reaches the device when it is drawn
        player.Run("back\nwait 0.5\ngo-home");
    }
    // Emptied before the census, so that recorded events don't count as growth.
    player.GetDevice().record.events = {};
    return TakeCensus();
}

}  // namespace quelmora
