/*
 * Moves the light settings between a slime's record and three lights of the scene, and turns two
 * of them while the rotating effect is on. One light stands for all in a record: Capture reads
 * slimelight, and Apply gives the same stored data to all three. The ambient colour is merely kept
 * here until ShowAmbientLight hands it to the shared renderer.
 */
#include "slime/look/slime_lights.h"

#include <cmath>
#include <numbers>

#include "engine/render/renderer.h"
#include "engine/scene/game_clock.h"
#include "engine/scene/scene.h"
#include "platform/support/log.h"

namespace quelmora {
namespace {

std::string NameOf(LightType type) {
    constexpr const char* NAMES[] = {"Spot", "Directional", "Point", "Area", "Disc"};
    const int number = static_cast<int>(type);
    // The table is indexed by the enum's value, so its order must match. A value outside it is
    // shown as a number.
    return number >= 0 && number < std::ssize(NAMES) ? NAMES[number] : std::to_string(number);
}

// Colour, position and rotation are taken over before the types are compared, so even an
// unsupported pair gets them. The light keeps its own type.
void ApplyLight(const LightData& stored, Light& light) {
    Object& object = light.GetObject();
    light.color = stored.lightColor;
    object.localPosition = stored.lightLocalPos;
    object.localRotation = stored.lightLocalRotation;

    if (stored.lightType == LightType::Point && light.type == LightType::Directional) {
        // A point light has no use for a rotation, and a directional one without any would light the slime flat.
        constexpr float UNTURNED_ABOVE = 0.999999f;
        constexpr Vec3 SLANT{10, -8, 0};
        // The w of a rotation is the cosine of half its angle, so this catches turns of less than
        // about 0.16 degrees.
        if (stored.lightLocalRotation.w > UNTURNED_ABOVE) object.localRotation = EulerRotation(SLANT);
        // This pair counts as supported and must not reach the error below.
        return;
    }
    const bool isSupported = stored.lightType == light.type ||
                             (stored.lightType == LightType::Directional && light.type == LightType::Point);
    if (!isSupported)
        Log::Error("Unsupported light types: (lightType={}, l.type={}", NameOf(stored.lightType), NameOf(light.type));
}

}  // namespace

SlimeLights::SlimeLights()
    : slimelight(SceneObject("DirectionalLight").Get<Light>()),
      pointLight(SceneObject("PointLight").Get<Light>()),
      childLight(SceneObject("ChildrenDirectionalLight").Get<Light>()) {}

// During LightRotate, the rotation recorded is the one the light has at that moment.
void SlimeLights::Capture(SlimeData& record) const {
    record.ambientLightColor = ambientLightColor;
    record.specialEffect = specialEffect;
    const Object& object = slimelight->GetObject();
    record.lightData = LightData{.isActive = object.IsActive(),
                                 .lightType = slimelight->type,
                                 .lightColor = slimelight->color,
                                 .lightLocalPos = object.localPosition,
                                 .lightLocalRotation = object.localRotation};
}

void SlimeLights::Apply(const SlimeData& record) {
    ambientLightColor = record.ambientLightColor;
    specialEffect = record.specialEffect;
    // A record without light data still sets the ambient colour and the effect, but leaves the
    // three lights as they are.
    if (!record.lightData) return;
    for (const Handle<Light>& light : {pointLight, slimelight, childLight}) ApplyLight(*record.lightData, *light);
}

void SlimeLights::ShowAmbientLight() const { Renderer::Instance().ambientLight = ambientLightColor; }

void SlimeLights::ApplySpecialEffects() {
    if (specialEffect != SpecialEffect::LightRotate) return;
    constexpr float SECONDS_PER_TURN = 4;
    constexpr float SLIME_LIGHT_DIP = -0.05f;
    constexpr float CHILD_LIGHT_DIP = 0.25f;
    // The angle comes from the clock alone, so no turn is stored and uneven frames add no drift.
    // At 5 seconds the remainder is 1, a quarter turn, and the heading is (0, 1).
    const float angle = std::fmod(GameTime(), SECONDS_PER_TURN) / SECONDS_PER_TURN * 2 * std::numbers::pi_v<float>;
    const Vec2 heading(std::cos(angle), std::sin(angle));
    // Both lights share the heading and differ in their tilt along z. When the effect ends,
    // nothing here turns them back.
    slimelight->GetObject().localRotation = LookRotation({heading, SLIME_LIGHT_DIP});
    childLight->GetObject().localRotation = LookRotation({heading, CHILD_LIGHT_DIP});
}

}  // namespace quelmora
