#pragma once

#include <vector>

#include "framework/ui/panel_services.h"

/// The panels that the services make on demand.
namespace content::ui {

std::vector<platform::Template<VelmoraGames::BasePopup>> PopupTemplates();
std::vector<platform::Template<VelmoraGames::BaseFeedback>> FeedbackTemplates();
std::vector<platform::Template<VelmoraGames::BaseHandTutorial>> TutorialTemplates();

/// Builds each of the above once. They are first built when shown, so that otherwise an asset that one of them names
/// would be found missing or damaged only in the middle of a match.
void CheckPanelTemplates();

}  // namespace content::ui
