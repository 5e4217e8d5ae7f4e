/*
 * Checks that the game refuses to start on damaged assets and says which file and field is at
 * fault. The fixture copies the shipped assets to a temporary folder, a test damages one file
 * there, and booting from the copy must throw a content error with the expected message. The table
 * drives the parameterised test; the two tests after it make damage that a change of a file's text
 * or JSON cannot express.
 */
#include "content/boot.h"

#include <fstream>

#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include "content/json.h"
#include "tests/support/engine_test.h"

namespace fs = std::filesystem;

namespace {

/// One asset spoilt, and the start of what must be said about it after the file's name.
struct Damage {
    // Becomes part of the test's name, so it must be unique in the table and made of letters,
    // digits and underscores.
    const char* name;
    const char* file;
    /// A JSON merge patch; else the file's whole text; null removes the file.
    const char* change;
    // Compared as a prefix, so it may break off where the wording is free to vary. An empty one
    // asks just for the file's name and the colon.
    const char* complaint;

    friend void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }
};

// The tests without parameters share this fixture for its copy of the assets; they must not call
// GetParam, which has no value there.
class BadAssetTest : public EngineTest, public testing::WithParamInterface<Damage> {
public:
    BadAssetTest() { fs::copy(AssetsDir(), assets, fs::copy_options::recursive); }
    ~BadAssetTest() override { fs::remove_all(assets); }

protected:
    static void Spoil(const fs::path& file, const char* change) {
        // Three cases in this order: no text removes the file, valid JSON is merged into the file,
        // and anything else replaces it. A lone brace is not valid JSON, so it ends up as the
        // whole content.
        if (change == nullptr) {
            fs::remove(file);
        } else if (nlohmann::json::accept(change)) {
            // The file is read completely before it is opened for writing, which empties it. A
            // merge patch goes into nested objects but replaces lists whole, which is why the
            // room's case spells out its lists in full.
            auto json = nlohmann::json::parse(std::ifstream(file));
            json.merge_patch(nlohmann::json::parse(change));
            std::ofstream(file) << json;
        } else {
            std::ofstream(file) << change;
        }
    }

    // The process id keeps test processes that run side by side out of each other's folders. As a
    // member it is ready before the constructor's body copies into it.
    const fs::path assets = fs::temp_directory_path() / ("velmora_boot_test_" + std::to_string(getpid()));
};

TEST_P(BadAssetTest, StopsTheStartWithTheFileAndTheField) {
    const fs::path file = assets / GetParam().file;
    Spoil(file, GetParam().change);
    EXPECT_THAT([&] { content::Boot({assets}); }, testing::ThrowsMessage<content::ContentError>(testing::StartsWith(
                                                      file.string() + ": " + GetParam().complaint)));
}

// In the case of the escaped zero, the patch holds a JSON escape that parses to a real zero byte
// in the field's name, while the complaint expects the escape spelt out again.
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
    {"HelperStopsOnAPad", "levels/rooms/lodge.json",
     R"({"size": [60, 60], "helperPosts": [[0, 14], [9, 9], [9, 9], [9, 9]], "buildSpots": [
         {"building": "buildings/helper_platform", "at": [0, 0]}, {"building": "buildings/cannon", "at": [0, 10]},
         {"building": "buildings/cannon", "at": [-9, 0]}, {"building": "buildings/cannon", "at": [-9, 4]},
         {"building": "buildings/cannon", "at": [-9, 8]}, {"building": "buildings/cannon", "at": [-9, 12]}]})",
     "helperPosts[0]: makes its helper stop on a build spot"},
    {"UnusedModel", "models/props/spare.json", "{", "is not JSON"},
    {"UnusedEffect", "effects/spare.json", "{", "is not JSON"},
    {"UnusedSprite", "sprites/spare.svg", "<", ""},
    {"EmptyLevelList", "records/LevelSet.json", R"({"levels": []})", "levels: must list at least 1"},
    {"LevelOutsideItsFolder", "records/LevelSet.json", R"({"levels": ["../levels/meadow"]})",
     "levels[0]: must name a file inside"},
    {"EscapedZeroInAFieldName", "records/GameSettings.json", R"({"bo\u0000nus": 1})",
     "bo\\u0000nus: is not a known field"},
    // Those that only the panels shown on demand name.
    {"MissingHand", "sprites/hand.svg", nullptr, "cannot be read"},
    {"MissingHandPath", "models/ui/figure_eight.json", nullptr, "cannot be read"},
    {"MissingEmoji", "sprites/smiley.svg", nullptr, "cannot be read"},
    {"MissingPopupIcon", "sprites/icons/no_network.svg", nullptr, "cannot be read"},
    {"MissingSettingIcon", "sprites/icons/haptics.svg", nullptr, "cannot be read"},
};

INSTANTIATE_TEST_SUITE_P(, BadAssetTest, testing::ValuesIn(kDamages), testing::PrintToStringParamName());

TEST_F(BadAssetTest, APipeAmongTheAssetsStopsTheStartWithoutWaitingForIt) {
    const fs::path pipe = assets / "sprites/extra.svg";
    // Opening a pipe for reading blocks until someone opens it for writing, and nobody does here.
    // A loader that opened it without a look at its type would hang the test instead of failing
    // it.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_THAT([&] { content::Boot({assets}); },
                testing::ThrowsMessage<content::ContentError>(pipe.string() + ": is not a regular file"));
}

TEST_F(BadAssetTest, ARecordWithAZeroByteAfterItsJsonStopsTheStart) {
    const fs::path file = assets / "records/GameSettings.json";
    // The zero is written as a character of its own because a string literal would end at it. The
    // brace after it would spoil the JSON if it were read, so a reader that stops at the zero
    // would wrongly accept the file.
    std::ofstream(file, std::ios::app) << '\0' << "{";
    EXPECT_THAT([&] { content::Boot({assets}); },
                testing::ThrowsMessage<content::ContentError>(file.string() + ": holds a zero byte"));
}

}  // namespace
