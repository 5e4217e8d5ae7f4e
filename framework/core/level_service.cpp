/*
 * Turns the saved level number into a level, loads it, and links the handler that then registers
 * to the game's win or fail. Initialization picks the level first and then loads either that level
 * or the meta scene. When a handler registers, it is given `CurrentLevel`, so the choice has to be
 * made before loading. Registration also releases the loading overlay, which waits on the scene
 * service's flag.
 */
#include "framework/core/level_service.h"

#include <iterator>
#include <utility>

#include "framework/core/extensions.h"
#include "framework/core/game_service.h"
#include "framework/core/save_service.h"
#include "framework/core/scene_service.h"
#include "platform/log.h"

using namespace platform;

namespace VelmoraGames {

namespace {

using Levels = std::vector<LevelBase*>;

constexpr const char* kLevelNumberKey = ".CurrentLevelNumber";

// Which level a stored number names rests on these.
constexpr std::uint64_t kFirstRoundSeed = 23454;
// Round 0 is seeded with 23454, round 1 with 23471. The order is rebuilt on each call, so equal
// rounds must give equal seeds.
constexpr std::uint64_t kSeedStepPerRound = 17;

/// The order of one round of repeats. Each half is shuffled by itself, and the game's random numbers are untouched.
Levels OrderOfRound(const Levels& repeatable, std::uint64_t round) {
    // An odd count puts the extra level in the second half: five levels split into two and three.
    const auto middle = repeatable.begin() + std::ssize(repeatable) / 2;
    Levels order(repeatable.begin(), middle);
    Levels secondHalf(middle, repeatable.end());

    const Random saved = std::exchange(GameRandom(), Random(round * kSeedStepPerRound + kFirstRoundSeed));
    VelmoraExtensions::Shuffle(order);
    VelmoraExtensions::Shuffle(secondHalf);
    GameRandom() = saved;

    order.insert(order.end(), secondHalf.begin(), secondHalf.end());
    return order;
}

/// First every level in the set's order, then round after round of those that repeat.
LevelBase* ChooseLevel(const Levels& levels, std::size_t number) {
    // `levels` must not be empty, or the remainder below divides by zero. With five levels, three
    // of them repeatable, numbers 0 to 4 follow the set; number 9 is repeat 4, which is round 1,
    // place 1.
    Levels repeatable;
    std::ranges::copy_if(levels, std::back_inserter(repeatable), &LevelBase::CanRepeat);
    if (repeatable.empty() || number < levels.size()) return levels[number % levels.size()];

    const std::size_t repeat = number - levels.size();
    return OrderOfRound(repeatable, repeat / repeatable.size())[repeat % repeatable.size()];
}

}  // namespace

void LevelService::Initialize() {
    GetCurrentLevelSet();  // For its warnings.
    SetCurrentLevel();
    if (sceneService->ShouldLoadMetaScene) {
        sceneService->LoadMetaScene(false);
    } else {
        LoadLevel(CurrentLevel);
    }
}

void LevelService::DeInitialize() {
    StopAllRoutines();
}

int LevelService::GetCurrentLevelNumber() const {
    // A negative number would turn into a huge unsigned one in `ChooseLevel`, so it reads as 0.
    return std::max(0, SaveService::Get(SaveKeyPrefix() + kLevelNumberKey, 0));
}

void LevelService::SetCurrentLevelNumber(int number) {
    SaveService::Set(SaveKeyPrefix() + kLevelNumberKey, number);
}

const LevelSet* LevelService::CurrentLevelSet() {
    // Only a usable set is kept; after a null answer the next call checks, and warns, again.
    if (currentLevelSet == nullptr) currentLevelSet = GetCurrentLevelSet();
    return currentLevelSet;
}

const LevelSet* LevelService::GetCurrentLevelSet() const {
    if (LevelSet != nullptr && !LevelSet->Levels.empty()) return LevelSet;
    LogWarning(LevelSet == nullptr ? "Level setup instance is null!" : "Level set is empty!");
    return nullptr;
}

void LevelService::SetCurrentLevel() {
    const auto* set = CurrentLevelSet();
    if (set == nullptr) return LogWarning("Level set is null!");
    if (set->Levels.empty()) return LogWarning("There are no levels!");
    CurrentLevel = ChooseLevel(set->Levels, GetCurrentLevelNumber());
}

void LevelService::LoadLevel(LevelBase* level) {
    if (level != nullptr) level->LoadLevel();
}

void LevelService::UnloadLevel(LevelBase* level) {
    if (level != nullptr) level->UnloadLevel();
}

void LevelService::SkipLevel() {
    gameService->SkipGame();
}

void LevelService::RegisterLevelHandler(ILevelHandler* levelHandler) {
    CurrentLevelHandler = levelHandler;
    if (levelHandler == nullptr) return;

    // The handler's `Level()` is null before this call, so the level can be told of its handler
    // only afterwards.
    levelHandler->Initialize(CurrentLevel);
    if (LevelBase* level = levelHandler->Level()) level->Init(*levelHandler);
    levelHandler->OnLevelComplete.AddOnce(this, &LevelService::HandleOnLevelComplete);
    OnInitializationComplete.Raise();
    sceneService->IsSceneActivated = true;
}

void LevelService::HandleOnLevelComplete(int /*levelNumber*/, ILevelHandler& /*levelHandler*/, bool isFail) {
    if (CurrentLevelHandler) CurrentLevelHandler->OnLevelComplete.Remove(this, &LevelService::HandleOnLevelComplete);
    if (isFail) {
        gameService->FailGame();
    } else {
        gameService->WinGame();
    }
}

}  // namespace VelmoraGames
