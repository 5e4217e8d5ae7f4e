/*
 * Plays pooled particle effects and scales objects up into view. The two growing functions share
 * one helper and differ in duration and ease.
 */
#include "game/flourishes.h"

#include "platform/scene/object_pool.h"

using namespace platform;

namespace {

constexpr float kPopTime = 0.35f;
constexpr float kBounceTime = 0.5f;

// The present scale is read before it is zeroed, since it is the tween's goal. Zeroing it before
// the object is activated keeps it from showing at full size first.
Tween GrowFromNothing(SceneObject& object, float seconds, Ease ease) {
    const Vec3 endScale = object.LocalScale();
    object.SetLocalScale(0);
    object.SetActive(true);
    return tween::Scale(object, endScale, seconds).SetEase(ease);
}

}  // namespace

void PlayEffect(const ParticleTemplate& effect, Vec3 position, float seconds) {
    if (!effect) return;
    ParticleSystem& particles = Pool().Take(effect, {.position = position});
    particles.Play();
    Pool().Return(particles.Object(), seconds);
}

void PlayScaledEffect(const ParticleTemplate& effect, Vec3 position, float scale) {
    if (!effect) return;
    ParticleSystem& particles = Pool().Take(effect, {.position = position});
    particles.Object().SetLocalScale(scale);
    particles.Play();
}

void PopIn(SceneObject& object) {
    GrowFromNothing(object, kPopTime, Ease::OutBack);
}

Tween BounceIn(SceneObject& object) {
    return GrowFromNothing(object, kBounceTime, Ease::OutBounce);
}
