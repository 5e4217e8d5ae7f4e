#pragma once

#include "game/characters/weapon.h"

/// The layer of everything that projectiles hurt.
inline constexpr std::string_view kEnemyLayer = "Enemy";

/// A pooled projectile: it hurts the first enemy that it touches, and pays its weapon's user for a kill.
class Bullet : public platform::Component {
public:
    ParticleTemplate particleTemplate;
    platform::Ref<::WeaponBase> WeaponBase;

    virtual void OnSpawn(float speed, platform::Vec3 targetPoint, float shotDamage);
    virtual void MoveToTarget(float /*speed*/, platform::Vec3 /*targetPoint*/) {}

protected:
    void PlayImpact() const;

private:
    void WhenTriggerEntered(platform::Collider& other) override;
    void PayForKill() const;

    float damage = 0;
};

/// Flies straight and level.
class WeaponBullet final : public Bullet {
public:
    void OnSpawn(float speed, platform::Vec3 targetPoint, float shotDamage) override;
    void MoveToTarget(float flightSpeed, platform::Vec3 targetPoint) override;

private:
    void WhenCreated() override;
    void EachFrame() override;
    void WhenDisabled() override;

    float speed = 0;
    bool canMove = false;
    platform::TrailRenderer* trailRenderer = nullptr;
};

/// Arcs to where its target stood. Landing hurts nobody; only contact does.
class CannonBall final : public Bullet {
public:
    void MoveToTarget(float flightTime, platform::Vec3 targetPoint) override;

private:
    void EachFrame() override;
    void Land();

    platform::Vec3 lastPosition{0};
};
