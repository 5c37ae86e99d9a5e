/*
 * Stands in for the device's services: calls are noted in `record`, and replies are taken from
 * `answers`. Most classes derive from Scripted, which holds references to both and a queue of
 * callbacks. A request that has a callback posts it to the queue, and Poll delivers it, so a test
 * must keep polling to see results. Answers are read when a call is made, so a change between two
 * calls affects the second. AddScriptedServices creates the services and puts them into the
 * platform.
 */
#include "play/device/scripted_services.h"

#include "platform/audio_output.h"
#include "platform/launcher.h"
#include "platform/permissions.h"
#include "platform/photo_gallery.h"
#include "platform/support/answer_queue.h"
#include "platform/wallpaper.h"

namespace quelmora {

namespace {

// Shared base for services with a Poll to override. It keeps references, so the answers and the
// record must outlive the service.
template <class Interface>
class Scripted : public Interface {
public:
    Scripted(DeviceAnswers& answers, DeviceRecord& record) : answers(answers), record(record) {}

    void Poll() override { queue.Deliver(); }

protected:
    DeviceAnswers& answers;
    DeviceRecord& record;
    AnswerQueue queue;
};

class ScriptedInfo : public Scripted<DeviceInfo> {
public:
    using Scripted::Scripted;

    const DeviceFacts& Facts() const override { return answers.facts; }
    // The window is looked up on each call, through the current platform, so the size is the one
    // the game itself sees.
    DisplayMetrics Display() const override { return {answers.dpi, Device().window->Size()}; }
    std::size_t MemoryInUse() const override { return 0; }
    glm::vec3 Acceleration() const override { return answers.acceleration; }
};

class NoAudio : public AudioOutput {
public:
    // No voice is ever made, so whoever plays a sound has to cope with null.
    std::unique_ptr<Voice> Play(std::shared_ptr<const MonoSamples>, VoiceLevels, bool) override { return nullptr; }
};

class ScriptedAnalytics : public Scripted<AnalyticsService> {
public:
    using Scripted::Scripted;

    AnalyticsResult Send(std::string_view name, const EventData& data) override {
        // The name is copied into a string because the view may not outlive the call.
        record.events.push_back({std::string(name), data});
        return AnalyticsResult::Ok;
    }
    void Flush() override {}
};

class ScriptedNotifications : public Scripted<Notifications> {
public:
    using Scripted::Scripted;

    void CreateChannel(const std::string& id, const std::string& visibleName) override {
        record.channels[id] = visibleName;
    }
    bool AreEnabled() const override { return answers.notificationsEnabled; }
    // Keyed by id, so posting the same id again replaces the earlier notification.
    void Post(const Notification& notification) override { record.scheduled[notification.id] = notification; }
    void Cancel(int id) override { record.scheduled.erase(id); }
    void CancelAll() override { record.scheduled.clear(); }
    std::optional<NotificationData> OpenedFrom() const override { return answers.tappedNotification; }
};

class ScriptedPermissions : public Scripted<Permissions> {
public:
    using Scripted::Scripted;

    bool IsGranted(const std::string& name) const override { return answers.heldPermissions.contains(name); }

    void Request(const std::vector<std::string>& names, Answers answered) override {
        std::vector<Permission> results;
        for (const std::string& name : names) {
            record.requestedPermissions.push_back(name);
            if (answers.grantsPermissions) answers.heldPermissions.insert(name);
            // Judged by what is held, not by the answer to this request. With `grantsPermissions`
            // off and only "camera" held, asking for "camera" and "microphone" gives Granted, then
            // Denied.
            results.push_back(IsGranted(name) ? Permission::Granted : Permission::Denied);
        }
        queue.Post(answered, results);
    }
};

class ScriptedGallery : public Scripted<PhotoGallery> {
public:
    using Scripted::Scripted;

    Permission Pick(const std::string&, const std::string&, Picked picked) override {
        // A refusal is told by the return value alone: nothing is queued, so `picked` is not
        // called.
        if (!answers.grantsPermissions) return Permission::Denied;
        isPicking = true;
        queue.Post(picked, answers.pickedPath);
        return Permission::Granted;
    }
    bool IsPicking() const override { return isPicking; }
    bool CanPickSeveralKinds() const override { return answers.canPickSeveralKinds; }

    Permission Save(ByteView picture, const std::string& album, const std::string& fileName, Saved saved) override {
        if (!answers.grantsPermissions) return Permission::Denied;
        if (answers.savesPhotos) record.photos.push_back({album, fileName, Bytes(picture.begin(), picture.end())});
        // Permission and success are separate: with `savesPhotos` off the method still returns
        // Granted, but the callback gets false and an empty path. On success, album "Trips" and
        // file "a.png" give "Trips/a.png".
        queue.Post(saved, answers.savesPhotos, answers.savesPhotos ? album + "/" + fileName : "");
        return Permission::Granted;
    }

    void Poll() override {
        // Lowered before the delivery, so a callback sees the picking as over, and one that picks
        // again keeps the flag it raises.
        isPicking = false;
        Scripted::Poll();
    }

private:
    bool isPicking = false;
};

class ScriptedShareSheet : public Scripted<ShareSheet> {
public:
    using Scripted::Scripted;

    void Share(const ShareRequest& request, std::function<void(const ShareResult&)> done) override {
        record.shares.push_back(request);
        queue.Post(done, answers.shareResult);
    }
};

class ScriptedWallpaper : public Scripted<Wallpaper> {
public:
    using Scripted::Scripted;

    bool IsSupported() const override { return answers.supportsWallpaper; }

    void Set(ByteView png, std::function<void(bool)> done) override {
        // Both answers must be true for a picture to be recorded, but the callback is queued
        // either way.
        const bool success = answers.supportsWallpaper && answers.setsWallpaper;
        if (success) record.wallpapers.emplace_back(png.begin(), png.end());
        queue.Post(done, success);
    }
};

class ScriptedLauncher : public Scripted<Launcher> {
public:
    using Scripted::Scripted;

    bool OpenProfile(const std::string& handle) override { return Open(record.openedProfiles, handle); }
    bool PlayVideo(const std::string& url) override { return Open(record.playedVideos, url); }

private:
    // Shared by profiles and videos. A target is recorded only if an app could open it, so a
    // failed attempt leaves no trace in the record.
    bool Open(std::vector<std::string>& opened, const std::string& target) {
        if (answers.hasAppsForLinks) opened.push_back(target);
        return answers.hasAppsForLinks;
    }
};

class ScriptedNetwork : public Scripted<Network> {
public:
    using Scripted::Scripted;

    bool IsReachable() const override { return answers.isReachable; }

    // The URL is recorded and `httpReply` queued whatever `isReachable` says, so a test that wants
    // an offline device sets both. The timeout plays no part.
    void Get(const std::string& url, std::chrono::seconds, std::function<void(const HttpReply&)> done) override {
        record.fetchedUrls.push_back(url);
        queue.Post(done, answers.httpReply);
    }
};

}  // namespace

// The services look at the same `answers` and `record` as the rest of the device, which is how a
// script steers them and reads back what happened.
void AddScriptedServices(Platform& platform, DeviceAnswers& answers, DeviceRecord& record) {
    platform.info = std::make_unique<ScriptedInfo>(answers, record);
    platform.audio = std::make_unique<NoAudio>();
    platform.analytics = std::make_unique<ScriptedAnalytics>(answers, record);
    platform.notifications = std::make_unique<ScriptedNotifications>(answers, record);
    platform.permissions = std::make_unique<ScriptedPermissions>(answers, record);
    platform.photos = std::make_unique<ScriptedGallery>(answers, record);
    platform.share = std::make_unique<ScriptedShareSheet>(answers, record);
    platform.wallpaper = std::make_unique<ScriptedWallpaper>(answers, record);
    platform.launcher = std::make_unique<ScriptedLauncher>(answers, record);
    platform.network = std::make_unique<ScriptedNetwork>(answers, record);
}

}  // namespace quelmora
