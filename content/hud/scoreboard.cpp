/*
 * Builds the panel of survival times, with a row for each character colour in the setup. The panel
 * is sized for its rows first; each row then joins the component's list, whose length numbers and
 * places the next one. A row's name and time start empty, and its colours follow once OnAssigned
 * passes it a character. The component's Subscribe is bound to the countdown's end when the rows
 * are in place.
 */
#include "content/hud/parts.h"
#include "game/arena/map_controller.h"
#include "game/arena/scene_level_handler.h"
#include "game/hud/scoreboard_ui.h"

using namespace platform;

namespace content::hud {

using namespace ui;

namespace {

// With six rows it is 660 high, which is all that the ending menus leave.
constexpr float kWidth = 760;
constexpr float kHeadingHeight = 96;
constexpr float kRowPitch = 88;
constexpr float kFootHeight = 36;

const Color kRowColor = Rgb(0xE4DCF5);

void AddScoreRow(ScoreboardUI& scoreboard, const MatchHudSetup& setup) {
    const std::size_t index = scoreboard.scoreboardElements.size();
    // The middle of the row, down from the panel's top: -96 - 44 = -140 for the first and -228 for
    // the second.
    const float y = -kHeadingHeight - (static_cast<float>(index) + 0.5f) * kRowPitch;
    Image& ground = AddPill(*scoreboard.panel, {{0, y}, {kWidth - 80, kRowPitch - 10}, anchor::kTop}, kRowColor, 26);
    SceneObject& object = ground.Object();
    AddLabel(object, std::to_string(index + 1), {{50, 0}, {60, 64}, anchor::kLeft}, 46, palette::kInk);
    Image& portrait = AddPortrait(object, {{132, 0}, {72, 72}, anchor::kLeft}, kWhite);

    auto& row = object.Add<ScoreboardElementUI>();
    row.nameText = &AddLabel(object, "", {{310, 0}, {230, 64}, anchor::kLeft}, 50, palette::kInk);
    row.nameText->align = TextAlign::Left;
    row.timeText = &AddLabel(object, "", {{-130, 0}, {200, 64}, anchor::kRight}, 50, palette::kInk);
    row.timeText->align = TextAlign::Right;
    // The colours are copied, since the handler outlives this call. A character's place in the
    // map's list picks its colour, so it has to be in that list, and the list has to follow the
    // colours' order.
    row.OnAssigned.Add(&row, [&ground, &portrait, colors = setup.characterColors](const CharacterBase& character) {
        const auto& characters = CurrentMap()->Characters;
        portrait.color = colors[std::ranges::find(characters, &character) - characters.begin()];
        ground.color = &character == CurrentPlayer() ? palette::kGold : kRowColor;
    });
    scoreboard.scoreboardElements.push_back(&row);
}

}  // namespace

ScoreboardUI& AddScoreboard(SceneObject& parent, const MatchHudSetup& setup) {
    SceneObject& canvas = AddScreenCanvas(parent, "Scoreboard", Order::Scoreboard);
    auto& scoreboard = canvas.Add<ScoreboardUI>();
    const std::size_t rows = setup.characterColors.size();
    const float height = kHeadingHeight + static_cast<float>(rows) * kRowPitch + kFootHeight;
    scoreboard.panel = &AddPlate(canvas, {.size = {kWidth, height}}, palette::kCream).Object();
    AddLabel(*scoreboard.panel, "SURVIVAL TIME", {{0, -58}, {600, 64}, anchor::kTop}, 50, palette::kInk);
    for (std::size_t row = 0; row < rows; ++row) AddScoreRow(scoreboard, setup);
    ResponseTo(setup.countdownComplete, canvas).Add(&scoreboard, &ScoreboardUI::Subscribe);
    return scoreboard;
}

}  // namespace content::hud
