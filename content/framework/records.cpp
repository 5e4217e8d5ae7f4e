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

template <class Number>
void ReadNotNegative(const Json& json, const std::string& key, Number& target) {
    json.Read(key, target);
    json.Require(target >= 0, key, "must not be negative");
}

void ReadFlowSettings(const Json& json, VelmoraFlowPieceSettings& flow) {
    ReadNotNegative(json, "flowPieceSpawnCount", flow.flowPieceSpawnCount);
    ReadNotNegative(json, "randomInsideUnitCircle", flow.randomInsideUnitCircle);
    ReadNotNegative(json, "flowMoveDuration", flow.flowMoveDuration);
    ReadNotNegative(json, "flowFrequencyDuration", flow.flowFrequencyDuration);
    json.Read("senderPos", flow.senderPos);
    json.Read("minMaxCurve", flow.minMaxCurve);
    json.Require(flow.minMaxCurve.x <= flow.minMaxCurve.y, "minMaxCurve", "must give the lower bound first");
}

template <class Kind>
MiniGameBase& CreateMiniGame(const std::string& id) {
    return Records().Create<Kind>(id);
}

const MiniGameBase& ReadMiniGame(const Json& json) {
    const auto create = json["kind"].OneOf<MiniGameBase& (*)(const std::string&)>({
        {"Default", CreateMiniGame<DefaultMiniGame>},
        {"Second", CreateMiniGame<SecondMiniGame>},
        {"Third", CreateMiniGame<ThirdMiniGame>},
    });
    const auto id = json["miniGameID"].As<std::string>();
    MiniGameBase& miniGame = create(id);
    miniGame.miniGameID = id;
    json.Read("isActiveOnInit", miniGame.isActiveOnInit);
    json.Read("isActiveOnComplete", miniGame.isActiveOnComplete);
    json.Read("headerText", miniGame.headerText);
    return miniGame;
}

}  // namespace

void ReadRecord(const Json& json, VelmoraSettings& settings) {
    settings.loadingSprite = LoadSprite(json["loadingSprite"]);
    json.Read("loadingColor", settings.loadingColor);

    settings.mainScene = ReadScene(json["mainScene"], kMainScene);
    settings.gameScene = ReadScene(json["gameScene"], kGameScene);
    settings.initialScene = ReadScene(json["initialScene"], kGameScene);
    json.Read("metaScene", settings.metaScene.ScenePath);

    // The first is the player's money.
    for (const Json& reference : json["currencyScriptables"].AtLeast(1)) {
        settings.currencyScriptables.push_back(&LoadRecord<CurrencyScriptable>(reference));
    }
}

void ReadRecord(const Json& json, GameSettings& settings) {
    json.Read("adCurrencyBaseValue", settings.adCurrencyBaseValue);
    json.Read("adCurrencyMultiplierValue", settings.adCurrencyMultiplierValue);
    if (const auto type = json.Find("calculationType")) {
        settings.calculationType = type->OneOf<CalculationType>(
            {{"Linear", CalculationType::Linear}, {"Exponential", CalculationType::Exponential}});
    }
}

void ReadRecord(const Json& json, CurrencyScriptable& currency) {
    currency.key = json["key"].As<std::string>();
    currency.icon = LoadSprite(json["icon"]);
    currency.velmoraFlowPieceTemplate = FlowPieceTemplate(currency.icon);
    if (const auto flow = json.Find("defaultVelmoraFlowPieceSettings")) {
        ReadFlowSettings(*flow, currency.defaultVelmoraFlowPieceSettings);
    }
}

void ReadLevelFields(const Json& json, LevelBase& level) {
    json.Read("id", level.id);
    json.Read("canRepeat", level.canRepeat);
    json.Read("headerText", level.headerText);
    if (const auto miniGames = json.Find("miniGames")) {
        for (const Json& item : miniGames->Items()) level.miniGames.push_back(&ReadMiniGame(item));
    }
}

const LevelSet& LoadLevelSet(const std::string& name, const std::function<LevelBase&(const Json&)>& loadLevel) {
    const Json json = Json::Load(AssetFile("records", name, ".json"));
    auto& set = Records().Create<LevelSet>(name);
    for (const Json& reference : json["levels"].Items()) set.levels.push_back(&loadLevel(reference));
    json.RejectUnknownFields();
    return set;
}

}  // namespace content
