/*
 * Passes polls and pauses on to the services, one after another in the order the members are
 * declared, so a service gets its turn after those it may use. Each call runs in `Guarded`, so a
 * standard exception from one service is logged and the next still gets its turn.
 */
#include "platform/platform.h"

#include <initializer_list>

#include "platform/adverts.h"
#include "platform/analytics_service.h"
#include "platform/audio_output.h"
#include "platform/clock.h"
#include "platform/device_info.h"
#include "platform/files.h"
#include "platform/launcher.h"
#include "platform/network.h"
#include "platform/notifications.h"
#include "platform/permissions.h"
#include "platform/photo_gallery.h"
#include "platform/random_source.h"
#include "platform/remote_config.h"
#include "platform/settings_store.h"
#include "platform/share_sheet.h"
#include "platform/wallpaper.h"
#include "platform/window.h"

namespace quelmora {

// Defaulted here, not in the header, because deleting the services needs their complete types.
Platform::Platform() = default;
Platform::~Platform() = default;

template <class Visitor>
void Platform::ForEachService(Visitor visit) {
    // A new service must be added to this list too, or it gets neither polls nor pauses. An empty
    // pointer is skipped.
    for (Service* service : std::initializer_list<Service*>{
             clock.get(), random.get(), files.get(), settings.get(), window.get(), info.get(), audio.get(),
             analytics.get(), remote.get(), adverts.get(), notifications.get(), permissions.get(), photos.get(),
             share.get(), wallpaper.get(), launcher.get(), network.get()}) {
        if (service) Guarded([&] { visit(*service); });
    }
}

void Platform::Poll() {
    ForEachService([](Service& service) { service.Poll(); });
}

void Platform::SetPaused(bool isPaused) {
    ForEachService([isPaused](Service& service) { service.OnPause(isPaused); });
}

std::string_view AppVersion() { return QUELMORA_VERSION; }

}  // namespace quelmora
