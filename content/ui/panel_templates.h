#pragma once

#include <vector>

#include "framework/ui/panel_services.h"

/// The panels that the services make on demand.
namespace content::ui {

std::vector<platform::Template<VelmoraGames::BasePopup>> PopupTemplates();
std::vector<platform::Template<VelmoraGames::BaseFeedback>> FeedbackTemplates();
std::vector<platform::Template<VelmoraGames::BaseHandTutorial>> TutorialTemplates();

}  // namespace content::ui
