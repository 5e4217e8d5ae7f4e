/*
 * A launched projectile takes its damage and course in OnSpawn, moves by itself, and returns to
 * the pool after a hit, a timeout or a landing. Bullet handles contact and payment for both kinds,
 * which differ in their motion. Objects are reused, so what one flight leaves behind must be
 * cleared or overwritten for the next.
 */
#include "game/characters/projectiles.h"

#include "framework/core/delay_method.h"
#include "game/arena/character_currency.h"
#include "platform/physics/collider.h"
#include "platform/scene/object_pool.h"

using namespace platform;

namespace {

constexpr int kKillReward = 1;
constexpr float kImpactEffectTime = 1;
constexpr float kBulletLifetime = 2;

constexpr float kBallAimHeight = 1;
constexpr float kBallArcHeight = 2.5f;
constexpr float kBallLingerTime = 0.1f;

}  // namespace

void Bullet::OnSpawn(float speed, Vec3 targetPoint, float shotDamage) {
    MoveToTarget(speed, targetPoint);
    damage = shotDamage;
}

void Bullet::WhenTriggerEntered(Collider& other) {
    auto* target = other.GetComponent<IDamagable>();
    if (target == nullptr || other.Object().layer != Layer::Named(kEnemyLayer)) return;

    // Asked after the hit, since a target may ignore it.
    const bool wasAlive = target->IsAlive();
    PlayImpact();
    target->TakeDamage(damage);
    // Payment needs this very hit to turn alive into dead; striking a target already dead uses up
    // the projectile but earns nothing.
    if (wasAlive && !target->IsAlive()) PayForKill();
    Pool().Return(Object());
}

void Bullet::PayForKill() const {
    if (!WeaponBase || !WeaponBase->WeaponUser) return;
    if (auto* purse = WeaponBase->WeaponUser->CharacterCurrencyController) purse->AddCurrency(kKillReward);
}

void Bullet::PlayImpact() const {
    PlayEffect(particleTemplate, Position(), kImpactEffectTime);
}

void WeaponBullet::WhenCreated() {
    trailRenderer = GetComponentInChildren<TrailRenderer>();
}

void WeaponBullet::OnSpawn(float flightSpeed, Vec3 targetPoint, float shotDamage) {
    canMove = true;
    Bullet::OnSpawn(flightSpeed, targetPoint, shotDamage);
}

void WeaponBullet::MoveToTarget(float flightSpeed, Vec3 targetPoint) {
    speed = flightSpeed;
    // The target gives only the heading, so the bullet keeps its height and flies on past the
    // point. At speed 50 its two seconds carry it about 100 units.
    Object().SetRotation(LookRotation(Flat(Direction(Position(), targetPoint))));
    DelayMethod::DelayConstTime(
        *this, [this] { Pool().Return(Object()); }, kBulletLifetime);
}

void WeaponBullet::EachFrame() {
    if (!canMove) return;
    trailRenderer->emitting = true;
    Object().SetPosition(Position() + Object().Forward() * speed * FrameTime());
}

void WeaponBullet::WhenDisabled() {
    trailRenderer->emitting = false;
    canMove = false;
}

void CannonBall::MoveToTarget(float flightTime, Vec3 targetPoint) {
    // A ball that hit something last time has its old arc still running.
    tween::Stop(Object());
    tween::Jump(Object(), targetPoint + kUp * kBallAimHeight, kBallArcHeight, 1, flightTime)
        .SetEase(Ease::Linear)
        .OnComplete(this, [this] { Land(); });
}

void CannonBall::Land() {
    // A hit returns the ball but leaves its arc running, so the arc can end on a ball already in
    // the pool, which must not be returned again.
    if (!Object().IsActive()) return;
    PlayImpact();
    Pool().Return(Object(), kBallLingerTime);
}

void CannonBall::EachFrame() {
    const Vec3 heading = Direction(lastPosition, Position());
    lastPosition = Position();
    // A frame without movement gives no direction, so the ball keeps its last rotation.
    if (heading != Vec3(0)) Object().SetRotation(LookRotation(heading));
}
