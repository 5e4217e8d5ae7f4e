#pragma once

#include "game/arena/barricade.h"
#include "game/arena/build_spots.h"
#include "game/arena/character_currency.h"
#include "game/arena/room_handlers.h"
#include "game/arena/room_targets.h"
#include "game/arena/room_throwables_handler.h"
#include "game/arena/throw_controllers.h"
#include "game/characters/health.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/ui_rect.h"
#include "tests/game/match_test.h"

/// A match, with the means to use the spots of the player's room.
class ArenaTest : public MatchTest {
protected:
    static int TakenSlots(const RoomBase& room = PlayersRoom()) {
        std::size_t taken = 0;
        for (const SnapPoint* column : room.RoomBarricade->snapPoints) {
            taken += column->snapPoints.size() - column->AvailableSnapPoints.size();
        }
        return static_cast<int>(taken);
    }

    void StepOn(const platform::Component& spot, CharacterBase& character = ThePlayer()) {
        Teleport(character, spot.Position());
    }

    /// To a place in the player's room where there is no spot and no block.
    void StepAside(CharacterBase& character = ThePlayer()) {
        Teleport(character, Targets().DefendPoints.front()->Position());
    }

    /// The first unbuilt spot of that kind in the player's room.
    template <class Kind>
    static Kind& Spot() {
        for (BuildableObjectBase* spot : PlayersRoom().RoomBuildableHandler->BuildableObjectBases) {
            if (auto* match = dynamic_cast<Kind*>(spot)) return *match;
        }
        throw std::logic_error("the room has no such build spot");
    }

    static const auto& Buildings() { return PlayersRoom().RoomUpgradableHandler->upgradableParent->Children(); }

    /// Has the player buy it with its last coin and step aside, and runs until the building's own spots are open.
    platform::SceneObject& Build(BuildableObjectBase& spot) {
        SetMoney(spot.BuildableObjectSo->BuildCost);
        StepOn(spot);
        const auto isBuilt = [&] { return !spot.Object().IsActive(); };
        Await("the building", isBuilt, 1.1);
        StepAside();
        Run(2);
        return *Buildings().back();
    }

    /// What the world's UI draws on the pad of a spot now.
    static std::vector<std::string> DrawnTextsOn(const platform::Component& spot) {
        constexpr float kPadReach = 1.3f;
        platform::LayOutUI();
        platform::UIDrawList list;
        platform::CollectUI(list);
        std::vector<std::string> texts;
        for (const platform::UIDrawItem& item : list.world) {
            if (item.text == nullptr || item.text->text.empty()) continue;
            const platform::Vec3 middle(item.transform * platform::Vec4(item.size / 2.0f, 0, 1));
            if (glm::length(platform::Flat(middle - spot.Position())) < kPadReach) texts.push_back(item.text->text);
        }
        return texts;
    }

    static float FillOf(const platform::Component& spot) {
        return spot.GetComponentInChildren<ImageFillController>()->fillImage->FillAmount();
    }
};
