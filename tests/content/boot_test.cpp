#include "content/boot.h"

#include <fstream>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "content/json.h"
#include "framework/core/game_service.h"
#include "framework/core/level_service.h"
#include "framework/ui/loading_panel.h"
#include "framework/ui/menus.h"
#include "framework/ui/panel_services.h"
#include "platform/ui/input.h"
#include "tests/support/engine_test.h"

using namespace platform;
using namespace VelmoraGames;
using testing::ElementsAre;
namespace fs = std::filesystem;

namespace {

class DemoLoopTest : public EngineTest {
protected:
    void SetUp() override {
        content::Boot({AssetsDir(), true});
        Run(kTimeToSettle);
    }

    template <class T>
    static T& Panel() {
        return *Velmora::GetService<PanelService>()->Get<T>();
    }

    /// Taps the button's place on the screen in every frame of half a second.
    void Hammer(const Component& button) {
        const Finger finger{.position = UIToScreen(Vec2(button.Position()))};
        for (int frame = 0; frame < 30; ++frame) {
            Input().PressFinger(finger);
            Input().ReleaseFinger(finger);
            Step();
        }
    }

    void ExpectFreshGameAtLevel(int number) {
        std::vector<std::string> scenes;
        for (const auto& scene : Scenes().All()) scenes.push_back(scene->Name());
        EXPECT_THAT(scenes, ElementsAre("Main", "Demo"));
        EXPECT_FALSE(Panel<LoadingPanel>().IsVisible());
        EXPECT_EQ(game->GetCurrentGameState(), GameState::Playing);
        EXPECT_EQ(levels->GetCurrentLevelNumber(), number);
        ASSERT_NE(levels->CurrentLevelHandler, nullptr);
        EXPECT_TRUE(levels->CurrentLevelHandler->IsStarted && levels->CurrentLevelHandler->HasMiniGame());
    }

    static constexpr double kTimeToSettle = 2;

    CachedService<GameService> game;
    CachedService<LevelService> levels;
};

TEST_F(DemoLoopTest, StartsThenGoesOnAfterAWinAndRetriesAfterAFailure) {
    ExpectFreshGameAtLevel(0);

    game->WinGame();
    Run(kTimeToSettle);
    Hammer(*Panel<GameWonMenu>().priceButton);
    Run(kTimeToSettle);
    ExpectFreshGameAtLevel(1);

    game->FailGame();
    Run(kTimeToSettle);
    Hammer(*Panel<GameFailMenu>().retryButton);
    Run(kTimeToSettle);
    ExpectFreshGameAtLevel(1);

    EXPECT_THAT(logWarnings, testing::IsEmpty());
    EXPECT_THAT(logLines, testing::Not(testing::Contains(testing::HasSubstr("There is no service"))));
}

/// One asset spoilt, and the start of what must be said about it after the file's name.
struct Damage {
    const char* name;
    const char* file;
    /// A JSON merge patch; else the file's whole text; null removes the file.
    const char* change;
    const char* complaint;

    friend void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }
};

class BadAssetTest : public EngineTest, public testing::WithParamInterface<Damage> {
protected:
    BadAssetTest() { fs::copy(AssetsDir(), assets, fs::copy_options::recursive); }
    ~BadAssetTest() override { fs::remove_all(assets); }

    static void Spoil(const fs::path& file, const char* change) {
        if (change == nullptr) {
            fs::remove(file);
        } else if (nlohmann::json::accept(change)) {
            auto json = nlohmann::json::parse(std::ifstream(file));
            json.merge_patch(nlohmann::json::parse(change));
            std::ofstream(file) << json;
        } else {
            std::ofstream(file) << change;
        }
    }

    const fs::path assets = fs::temp_directory_path() / ("velmora_boot_test_" + std::to_string(getpid()));
};

TEST_P(BadAssetTest, StopsTheStartWithTheFileAndTheField) {
    const fs::path file = assets / GetParam().file;
    Spoil(file, GetParam().change);
    EXPECT_THAT([&] { content::Boot({assets}); }, testing::ThrowsMessage<content::ContentError>(testing::StartsWith(
                                                      file.string() + ": " + GetParam().complaint)));
}

const Damage kDamages[] = {
    {"MissingFile", "records/GameSettings.json", nullptr, "cannot be read"},
    {"NotJson", "records/VelmoraSettings.json", "{", "is not JSON"},
    {"UnknownField", "records/GameSettings.json", R"({"bonus": 1})", "bonus: is not a known field"},
    {"WrongType", "records/Coin.json", R"({"key": 7})", "key: must be a text"},
    {"NoCurrency", "records/VelmoraSettings.json", R"({"currencyScriptables": []})", "currencyScriptables: must"},
    {"WrongScene", "records/VelmoraSettings.json", R"({"initialScene": "Scenes/Main.scene"})", "initialScene: must"},
    {"NegativeCount", "records/Coin.json", R"({"defaultVelmoraFlowPieceSettings": {"flowPieceSpawnCount": -1}})",
     "defaultVelmoraFlowPieceSettings.flowPieceSpawnCount: must not be negative"},
    {"MissingLevel", "records/demo/LevelSet.json", R"({"levels": ["Nowhere"]})", "levels[0]: there is no"},
    {"UnusedModel", "models/props/spare.json", "{", "is not JSON"},
    {"UnusedEffect", "effects/spare.json", "{", "is not JSON"},
    {"UnusedSprite", "sprites/spare.svg", "<", ""},
};

INSTANTIATE_TEST_SUITE_P(, BadAssetTest, testing::ValuesIn(kDamages), testing::PrintToStringParamName());

}  // namespace
