/*
 * Starts waves on a timer while spawning is allowed and the player lives, and keeps the list of
 * enemies that weapons search. Each wave is a routine that starts a further one per enemy, which
 * joins the list after a settling time and leaves it on death. The boss joins at once. The end of
 * the game or the boss's death stops new waves and destroys what is listed.
 */
#include "game/ai/enemy_spawner.h"

#include "framework/core/extensions.h"
#include "framework/core/game_service.h"
#include "game/arena/map_controller.h"
#include "game/arena/room.h"
#include "game/arena/scene_level_handler.h"
#include "platform/random.h"
#include "platform/scene/object_pool.h"

using namespace platform;
using namespace VelmoraGames;

namespace {
/// How far from a spawn point, along x and along z, the boss may appear.
constexpr float kBossScatter = 5;
}  // namespace

void EnemySpawner::AtFirstFrame() {
    gameService->OnGameFinished.Add(this, &EnemySpawner::KillAllEnemies);
}

void EnemySpawner::EachFrame() {
    // The time is not moved on while waves are held back, so one can start on the first allowed
    // frame.
    if (!CanSpawn || gameService->IsPlayerDead || Now() <= lastSpawnTime + enemySpawnSo->WaveSpawnRate) return;
    lastSpawnTime = Now();
    enemySpawnRoutine = StartRoutine(SpawnWave());
}

void EnemySpawner::WhenDisabled() {
    if (currentBoss) currentBoss->Health->OnDie.Remove(this, &EnemySpawner::HandleOnBossDie);
}

Routine EnemySpawner::SpawnWave() {
    // The list needs at least one entry. With counts of 3, 5 and 8, the waves are 3, 5, 8, 8 and
    // so on, and as the index is raised before the enemies read it, their levels are 1, 2, 3, 3.
    waveIndex = std::min(waveIndex, static_cast<int>(enemySpawnSo->WaveCount.size()) - 1);
    const int count = enemySpawnSo->WaveCount[waveIndex++];
    for (int i = 0; i < count; ++i) {
        StartRoutine(SpawnEnemy());
        co_await Seconds(enemySpawnSo->SpawnRate);
    }
}

Routine EnemySpawner::SpawnEnemy() {
    const Ref<SimpleEnemy> enemy = Pool().Take(enemyTemplate, {RandomSpawnPoint(), kNoRotation, spawnParent});
    enemy->SetLevel(waveIndex);
    enemy->CharactersRoom = CurrentMap()->GetRoom();

    co_await Seconds(SimpleEnemy::kSettleTime);
    // One that has died meanwhile would never leave the list, and every weapon would aim at it.
    if (!enemy || !enemy->IsRunning() || !enemy->Health->IsAlive()) co_return;
    spawnedEnemies.emplace_back(enemy->Health);
    enemy->Health->OnDie.Add(this, &EnemySpawner::RemoveEnemy);
}

Vec3 EnemySpawner::RandomSpawnPoint() const {
    return VelmoraExtensions::GetRandom(spawnPoints)->Position();
}

void EnemySpawner::SpawnRandomBoss() {
    const Template<Boss> source = VelmoraExtensions::GetRandom(bossTemplates);
    Vec3 position = RandomSpawnPoint();
    // Two separate draws, so the boss lands in a square rather than a circle: each offset is at
    // most 5, but both together can reach about 7.
    position.x += kBossScatter * GameRandom().InsideUnitCircle().x;
    position.z += kBossScatter * GameRandom().InsideUnitCircle().y;

    currentBoss = Pool().Take(source, {position, kNoRotation, spawnParent});
    currentBoss->CharactersRoom = VelmoraExtensions::GetRandom(CurrentMap()->Rooms);
    CurrentLevel()->LevelBoss = currentBoss;
    currentBoss->Health->OnDie.Add(this, &EnemySpawner::HandleOnBossDie);
    spawnedEnemies.emplace_back(currentBoss->Health);
}

IDamagable* EnemySpawner::GetClosestEnemyInRange(float radius, Vec3 position) const {
    IDamagable* closest = nullptr;
    float best = radius;
    for (IDamagable* enemy : spawnedEnemies) {
        if (enemy == nullptr) continue;
        if (const float distance = glm::distance(position, enemy->OwnerPosition()); distance < best) {
            best = distance;
            closest = enemy;
        }
    }
    return closest;
}

void EnemySpawner::KillAllEnemies() {
    enemySpawnRoutine.Stop();
    CanSpawn = false;
    DestroyAll(spawnedEnemies);
}

void EnemySpawner::HandleOnBossDie(IDamagable&) {
    CanSpawn = false;
    DestroyAll(spawnedEnemies);
    const MapController& map = *CurrentMap();
    for (CharacterBase* character : map.Characters) {
        // Survivors get the level time of the boss's death; those already dead keep the time they
        // had.
        if (character->Health->IsAlive()) character->DeadTime = map.LevelTime;
    }
}

void EnemySpawner::RemoveEnemy(IDamagable& dying) {
    std::erase(spawnedEnemies, &dying);
    // A pooled enemy is given this listener again at its next spawn, so the old one has to go.
    dying.OnDie.Remove(this, &EnemySpawner::RemoveEnemy);
}
