/*
 * Checks the rules that hold between the values of the game's assets, such as lists that must be
 * long enough and places that must not overlap. For each row of the table, the test copies the
 * shipped assets, changes one value in one file, boots from the copy and expects a content error.
 * The error must begin with the file to blame and the field, and stay on one line. The rows start
 * from the shipped data, so a change to those files can make a row's numbers lose their point.
 */
#include <nlohmann/json.hpp>

#include "content/boot.h"
#include "content/json.h"
#include "tests/support/engine_test.h"
#include "tests/support/temp_folder.h"

namespace {

using Document = nlohmann::json;

// The first level, and what it uses.
constexpr const char* kLevel = "levels/meadow.json";
constexpr const char* kArena = "levels/arenas/meadow.json";
constexpr const char* kRoom = "levels/rooms/lodge.json";
constexpr const char* kPlayer = "records/characters/player.json";
constexpr const char* kCannon = "records/buildings/cannon.json";
// Serves just as a file to blame: its flaw is made in the arsenal, which becomes one weapon too
// short for the shelf's highest level.
constexpr const char* kShelf = "records/buildings/weapon_shelf.json";
constexpr const char* kPlatform = "records/buildings/helper_platform.json";

/// One value of a file replaced, and the start of what must be said about it after the file's name.
struct Flaw {
    const char* name;
    const char* file;
    // A JSON pointer to the value, with list places counted from 0: /opponents/1/record is the
    // record of the second opponent. The complaint writes the same place as opponents[1].record.
    const char* pointer;
    /// JSON text; or a pointer to another value of the file; null removes the value.
    const char* value;
    // Matched as a prefix of what follows the file's name and a colon. Some rows stop right after
    // an opening bracket, which leaves the index open when several places could be named first.
    const char* complaint;
    /// When the flaw shows only in a file that uses this one.
    const char* blamedFile = file;

    // The name is printed alone because the suite takes its test names from what is printed.
    friend void PrintTo(const Flaw& flaw, std::ostream* out) { *out << flaw.name; }
};

// Works on its own copy of the document and returns it changed. A pointer that leads to no value
// throws, so a row whose field was renamed fails instead of adding a field that nobody reads.
Document Spoilt(Document document, const Flaw& flaw) {
    // Removing a list's element closes the gap: without /rooms/0, the second room becomes the
    // first and the list is one shorter.
    if (flaw.value == nullptr) return document.patch({{{"op", "remove"}, {"path", flaw.pointer}}});
    // No JSON text begins with a slash, so a leading slash safely marks a pointer. The value found
    // there is copied before it is assigned: with /rooms/1 put in /rooms/0, the arena has the same
    // room twice, and the two overlap.
    document.at(Document::json_pointer(flaw.pointer)) =
        flaw.value[0] == '/' ? document.at(Document::json_pointer(flaw.value)) : Document::parse(flaw.value);
    return document;
}

// Nothing is shared here, as the test makes its own folder.
class FlawedGameAssetTest : public EngineTest, public testing::WithParamInterface<Flaw> {};

TEST_P(FlawedGameAssetTest, StopsTheStartWithOneLineThatNamesTheFileAndTheField) {
    const Flaw& flaw = GetParam();
    const TempFolder assets;
    std::filesystem::copy(AssetsDir(), assets.Path(), std::filesystem::copy_options::recursive);
    // Only this file is written anew. The others stay as shipped, so the complaint can be traced
    // to the one change.
    assets.Write(flaw.file, Spoilt(Document::parse(assets.Read(flaw.file)), flaw).dump());

    // The file to blame is the changed one unless the row names another. A player speed of 100 is
    // a fair value in the player's record, for example, but it brings a door within the tutorial's
    // wait, and so the level is named.
    const std::string start = (assets.Path() / flaw.blamedFile).string() + ": " + flaw.complaint;
    // The prefix alone would let a message run on over several lines, so a line break is ruled out
    // as well.
    EXPECT_THAT([&] { content::Boot({assets.Path()}); },
                testing::ThrowsMessage<content::ContentError>(
                    testing::AllOf(testing::StartsWith(start), testing::Not(testing::HasSubstr("\n")))));
}

// The rows are grouped by the file they change: level, arena, room, then buildings and other
// records. The walk rows depend on exact coordinates: a point is moved just far enough to lie on
// one kind of walk while it stays clear of the others. After a change to the room's layout, these
// numbers have to be chosen again, or a different rule may complain first.
const Flaw kFlaws[] = {
    {"FewerRoomsThanCharacters", kArena, "/rooms/0", nullptr, "arena: must have as many rooms", kLevel},
    {"NoOpponent", kLevel, "/opponents", "[]", "opponents: must list"},
    {"NoBoss", kLevel, "/bosses", "[]", "bosses: must list"},
    {"NoCountdown", kLevel, "/countdown", nullptr, "countdown: must be above 0"},
    {"WavesBeforeTheCountdownEnds", kLevel, "/firstWaveDelay", "-1", "firstWaveDelay: must not be negative"},
    {"TutorialWaitShorterThanTheDelay", kLevel, "/tutorialWaitLimit", "10", "tutorialWaitLimit: must be 0 or at least"},
    {"NegativeTutorialWait", kLevel, "/tutorialWaitLimit", "-1", "tutorialWaitLimit: must be 0 or at least"},
    {"UnknownArena", kLevel, "/arena", R"("arenas/moon")", "arena: there is no"},
    {"UnknownOpponent", kLevel, "/opponents/1/record", R"("characters/ghost")", "opponents[1].record: there is no"},

    {"RoomsOverlap", kArena, "/rooms/0", "/rooms/1", "room: is too wide", kLevel},
    {"RoomPastTheYard", kArena, "/rooms/0/x", "500", "room: reaches past", kLevel},
    {"DoorWithinTheTutorialsWait", kPlayer, "/defaultMoveSpeed", "100", "arena: has a door within", kLevel},
    {"TooFewStartPoints", kArena, "/startPoints", "[[0, 0]]", "startPoints: must list"},
    {"NoSpawnPoint", kArena, "/spawnPoints", "[]", "spawnPoints: must list"},
    {"HealingOutsideTheYard", kArena, "/healingArea", "[500, 0]", "healingArea: is outside"},

    {"NoColumn", kRoom, "/columns", "0", "columns: must"},
    {"TooFewColumnsForFiveBlocks", kRoom, "/columns", "2", "columns: must"},
    {"DoorWiderThanTheRoom", kRoom, "/columns", "50", "columns: do not fit"},
    {"NoDefendPoint", kRoom, "/defendPoints", "[]", "defendPoints: must list"},
    {"DefendPointOnASpot", kRoom, "/defendPoints/0", "/buildSpots/0/at", "defendPoints[0]: is too near"},
    {"TooFewHelperPosts", kRoom, "/helperPosts", "[[0, 0], [1, 0], [2, 0]]", "helperPosts: must list"},
    {"BlockSizeWithoutATemplate", kRoom, "/blocks", R"(["blocks/1x1"])", "firstSpawnSizes["},
    {"TooFewBlocks", kRoom, "/firstSpawnSizes", R"(["1x1"])", "firstSpawnSizes: must list"},
    // A walk starts at the door's middle or on the rim of the throwing half circle, and may stray 0.75 m to a side.
    // Clear of the walks from the door's middle, and of the straight ones from the rim.
    {"AWalkFromTheRimToABlockPicksUpItsNeighbour", kRoom, "/blockSpawnPoints/2", "[-3.97, -8.77]",
     "blockSpawnPoints[2]: lies on the walk from the throwing half circle to blockSpawnPoints[1]"},
    // Clear of the straight walks.
    {"AWalkThatStraysToABlockPicksUpItsNeighbour", kRoom, "/blockSpawnPoints/0", "[-9.35, -11.02]",
     "blockSpawnPoints[1]: lies on the walk from the throwing half circle to blockSpawnPoints[0]"},
    {"BlockOnTheWalkToAPad", kRoom, "/blockSpawnPoints/6", "[6.6, -7.7]",
     "blockSpawnPoints[6]: lies on the walk from the throwing half circle to buildSpots[5].at"},
    {"PadOnTheWalkToABlock", kRoom, "/buildSpots/4/at", "[-4, -5]",
     "buildSpots[4].at: lies on the walk from the throwing half circle to blockSpawnPoints["},
    {"PadOnTheWalkToAnotherPad", kRoom, "/buildSpots/2/at", "[-7, 7.5]",
     "buildSpots[2].at: lies on the walk from the throwing half circle to buildSpots["},
    {"BuildingsPadOnAWalk", kRoom, "/buildSpots/3/facing", "0",
     "buildSpots[3]: brings a pad that lies on the walk from the throwing half circle to "},
    {"TrapFarOutside", kRoom, "/buildSpots/5/site", "[200, 0]", "buildSpots[5].site: is neither in the room nor"},
    {"TrapBesideTheDoorstep", kRoom, "/buildSpots/5/site", "[6, 14]", "buildSpots[5].site: is neither in the room nor"},
    {"TooFewBlockSpawnPoints", kRoom, "/blockSpawnPoints", "[[0, 0]]", "blockSpawnPoints: must list"},
    {"NoBuildSpot", kRoom, "/buildSpots", "[]", "buildSpots: must list"},
    {"SpotsOverlap", kRoom, "/buildSpots/1/at", "/buildSpots/0/at", "buildSpots[1].at: is too near"},
    {"SpotOutsideTheRoom", kRoom, "/buildSpots/0/at", "[500, 0]", "buildSpots[0].at: is outside"},
    {"UnknownBuilding", kRoom, "/buildSpots/0/building", R"("buildings/moat")", "buildSpots[0].building: there is no"},

    {"CostListShorterThanTheMaximum", kCannon, "/upgrade/UpgradeCosts", "[10]", "upgrade.UpgradeCosts: must list"},
    {"NegativeCost", kCannon, "/upgrade/UpgradeCosts/0", "-1", "upgrade.UpgradeCosts: must list nothing below"},
    {"TurretLevelMissing", kCannon, "/levels/0", nullptr, "levels: must list"},
    {"UnknownKindOfBuilding", kCannon, "/kind", R"("moat")", "kind: must be one of"},
    {"ShelfAboveItsArsenal", "records/weapons/arsenal.json", "/weapons/0", nullptr, "upgrade.MaxLevel: must", kShelf},
    {"HelperPriceMissing", kPlatform, "/helperPrice", R"({"setByHand": true, "costs": [10]})",
     "helperPrice.costs: must list"},
    {"BlockWithoutAModel", "records/blocks/2x2.json", "/models", "[]", "models: must list"},
    {"BlockThatOutlivesTheLethalBlow", "records/blocks/2x2.json", "/health/DefaultHealth", "1000",
     "health.DefaultHealth: must stay"},
    {"IncomeWithoutAnInterval", kPlayer, "/currency", R"({"earnRate": 0})", "currency.earnRate: must be above 0"},
    {"WeaponWithoutAnInterval", "records/weapons/pistol.json", "/defaultAttackRate", "0",
     "defaultAttackRate: must be above 0"},
    {"EnemyWithoutAnInterval", "records/enemies/meadow.json", "/defaultAttackRate", "0",
     "defaultAttackRate: must be above 0"},
    {"IncomeTableEmpty", kPlayer, "/currency", R"({"setByHand": true})", "currency.earnAmountEveryMinute: must list"},
    {"NoWave", "records/waves/meadow.json", "/WaveCount", "[]", "WaveCount: must list"},
};

// The suite has no prefix, and the row's name ends the test's name. Two rows with the same name
// would clash.
INSTANTIATE_TEST_SUITE_P(, FlawedGameAssetTest, testing::ValuesIn(kFlaws), testing::PrintToStringParamName());

}  // namespace
