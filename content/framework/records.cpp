/*
 * Fills the framework's records from JSON and checks their values. The overload for a record is
 * chosen by its type, and reading one record can load others, as the settings do with their
 * currencies. Records refer to each other by pointer, so one that is in use must stay where it is.
 */
#include "content/framework/records.h"

#include "content/framework/scenes.h"
#include "content/sprites.h"
#include "content/ui/screens.h"
#include "framework/core/mini_game.h"

using namespace platform;
using namespace VelmoraGames;

namespace content {

namespace {

/// Only one scene of the build holds the services that a field's role calls for.
SceneReference ReadScene(const Json& json, const std::string& fittingScene) {
    if (json.As<std::string>() != fittingScene) json.Fail("must be " + fittingScene);
    return {fittingScene};
}

// Checks after reading, so a default left in place is held to the same bound.
template <class Number>
void ReadNotNegative(const Json& json, const std::string& key, Number& target) {
    json.Read(key, target);
    json.Require(target >= 0, key, "must not be negative");
}

void ReadFlowSettings(const Json& json, VelmoraFlowPieceSettings& flow) {
    ReadNotNegative(json, "flowPieceSpawnCount", flow.FlowPieceSpawnCount);
    ReadNotNegative(json, "randomInsideUnitCircle", flow.RandomInsideUnitCircle);
    ReadNotNegative(json, "flowMoveDuration", flow.FlowMoveDuration);
    ReadNotNegative(json, "flowFrequencyDuration", flow.FlowFrequencyDuration);
    json.Read("senderPos", flow.SenderPos);
    json.Read("minMaxCurve", flow.MinMaxCurve);
    // Equal bounds pass: [1, 1] is accepted and [2, 1] is not.
    json.Require(flow.MinMaxCurve.x <= flow.MinMaxCurve.y, "minMaxCurve", "must give the lower bound first");
}

// Returns the base type so that the instances for all kinds share one function type and fit in the
// table of ReadMiniGame.
template <class Kind>
MiniGameBase& CreateMiniGame(const std::string& id) {
    return Records().Create<Kind>(id);
}

const MiniGameBase& ReadMiniGame(const Json& json) {
    // This only picks the function; the record is made further down, once its ID is known.
    const auto create = json["kind"].OneOf<MiniGameBase& (*)(const std::string&)>({
        {"Default", CreateMiniGame<DefaultMiniGame>},
        {"Second", CreateMiniGame<SecondMiniGame>},
        {"Third", CreateMiniGame<ThirdMiniGame>},
    });
    const auto id = json["miniGameID"].As<std::string>();
    MiniGameBase& miniGame = create(id);
    miniGame.MiniGameID = id;
    json.Read("isActiveOnInit", miniGame.IsActiveOnInit);
    json.Read("isActiveOnComplete", miniGame.IsActiveOnComplete);
    json.Read("headerText", miniGame.HeaderText);
    return miniGame;
}

}  // namespace

void ReadRecord(const Json& json, VelmoraSettings& settings) {
    settings.LoadingSprite = LoadSprite(json["loadingSprite"]);
    json.Read("loadingColor", settings.LoadingColor);

    settings.MainScene = ReadScene(json["mainScene"], kMainScene);
    settings.GameScene = ReadScene(json["gameScene"], kGameScene);
    // The file cannot ask for the demonstration here. Boot sets that scene after this check has
    // run.
    settings.InitialScene = ReadScene(json["initialScene"], kGameScene);
    // The path is taken as it stands, without the check that the other scenes get.
    json.Read("metaScene", settings.MetaScene.ScenePath);

    // The first is the player's money.
    for (const Json& reference : json["currencyScriptables"].AtLeast(1)) {
        settings.CurrencyScriptables.push_back(&LoadRecord<CurrencyScriptable>(reference));
    }
}

void ReadRecord(const Json& json, GameSettings& settings) {
    json.Read("adCurrencyBaseValue", settings.AdCurrencyBaseValue);
    json.Read("adCurrencyMultiplierValue", settings.AdCurrencyMultiplierValue);
    if (const auto type = json.Find("calculationType")) {
        settings.calculationType = type->OneOf<CalculationType>(
            {{"Linear", CalculationType::Linear}, {"Exponential", CalculationType::Exponential}});
    }
}

void ReadRecord(const Json& json, CurrencyScriptable& currency) {
    currency.Key = json["key"].As<std::string>();
    currency.Icon = LoadSprite(json["icon"]);
    // Needs the icon, so it must follow the line that loads it.
    currency.VelmoraFlowPieceTemplate = FlowPieceTemplate(currency.Icon);
    if (const auto flow = json.Find("defaultVelmoraFlowPieceSettings")) {
        ReadFlowSettings(*flow, currency.DefaultVelmoraFlowPieceSettings);
    }
}

void ReadLevelFields(const Json& json, LevelBase& level) {
    json.Read("id", level.ID);
    json.Read("canRepeat", level.CanRepeat);
    json.Read("headerText", level.HeaderText);
    // A level without this field has an empty list of mini-games.
    if (const auto miniGames = json.Find("miniGames")) {
        for (const Json& item : miniGames->Items()) level.MiniGames.push_back(&ReadMiniGame(item));
    }
}

// Does not look for a set that is already loaded, as LoadRecord does, so call it once for each
// name. Boot does so for "LevelSet" and "demo/LevelSet".
const LevelSet& LoadLevelSet(const std::string& name, const std::function<LevelBase&(const Json&)>& loadLevel) {
    const Json json = Json::Load(AssetFile("records", name, ".json"));
    auto& set = Records().Create<LevelSet>(name);
    // The callback decides the type of level, while the set holds only base pointers, in the order
    // of the file.
    for (const Json& reference : json["levels"].AtLeast(1)) set.Levels.push_back(&loadLevel(reference));
    // Must follow the reading of the list, because a field counts as known only once it has been
    // read.
    json.RejectUnknownFields();
    return set;
}

}  // namespace content
