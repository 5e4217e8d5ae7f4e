#pragma once

#include "framework/core/velmora.h"
#include "game/characters/character_kinds.h"
#include "platform/scene/template.h"

namespace VelmoraGames {
class GameService;
}

/// The pace and the sizes of a level's waves.
struct EnemySpawnSO final : platform::Record {
    float SpawnRate = 0.15f;     ///< Seconds after each enemy of a wave.
    float WaveSpawnRate = 10;    ///< Seconds from the start of one wave to the next.
    std::vector<int> WaveCount;  ///< The last repeats.
};

/// Sends out the waves and the boss, and tells every weapon what there is to shoot at.
class EnemySpawner final : public platform::Component {
public:
    platform::Template<SimpleEnemy> enemyTemplate;
    std::vector<platform::Template<Boss>> bossTemplates;
    std::vector<platform::SceneObject*> spawnPoints;
    platform::SceneObject* spawnParent = nullptr;
    const EnemySpawnSO* enemySpawnSo = nullptr;
    /// Whether waves start. None does while the player is dead.
    bool CanSpawn = false;

    void SpawnRandomBoss();
    /// The nearest listed enemy strictly inside the radius; the earlier one on a tie.
    IDamagable* GetClosestEnemyInRange(float radius, platform::Vec3 position) const;
    /// Wave enemies from a moment after their spawn until their death, and the boss for good.
    const DamagableList& GetEnemyList() const { return spawnedEnemies; }

    void KillAllEnemies();
    void HandleOnBossDie(IDamagable& dying);
    void RemoveEnemy(IDamagable& dying);

private:
    void AtFirstFrame() override;
    void EachFrame() override;
    void WhenDisabled() override;
    platform::Routine SpawnWave();
    platform::Routine SpawnEnemy();
    platform::Vec3 RandomSpawnPoint() const;

    DamagableList spawnedEnemies;
    double lastSpawnTime = 0;
    int waveIndex = 0;  ///< Of the next wave; also the level of the enemies that are spawned now.
    platform::Ref<Boss> currentBoss;
    platform::RoutineHandle enemySpawnRoutine;
    VelmoraGames::CachedService<VelmoraGames::GameService> gameService;
};
