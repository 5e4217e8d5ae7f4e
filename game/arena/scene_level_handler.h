#pragma once

#include "framework/core/level_handler.h"
#include "framework/core/level_set.h"

class Boss;
class BossHealthUI;
class EnemySpawner;
class FeedbackUI;
class IDamagable;
class MapController;
class Player;
class UnlockIndicator;

/// The root of a level, through which all game code reaches the running match.
class SceneLevelHandler final : public VelmoraGames::LevelHandlerOf<VelmoraGames::SceneLevel> {
public:
    platform::Ref<::MapController> MapController;
    platform::Ref<::EnemySpawner> EnemySpawner;
    platform::Ref<platform::SceneObject> chooseRoomPanel;
    platform::Ref<Boss> LevelBoss;  ///< Empty until the spawner makes it.

    // Found among its children.
    platform::Ref<UnlockIndicator> UnlockIndicatorUI;
    platform::Ref<::BossHealthUI> BossHealthUI;
    platform::Ref<::FeedbackUI> FeedbackUI;

    void DisableChooseRoomPanel();

private:
    void Init() override;
};

// The ways into the running match. Each gives null between levels, which nothing inside a level's scene ever sees.

SceneLevelHandler* CurrentLevel();
MapController* CurrentMap();
Player* CurrentPlayer();
Boss* CurrentBoss();
IDamagable* ClosestEnemyInRange(float radius, platform::Vec3 position);
