#pragma once

#include "platform/ui/graphics.h"

/// A notice that fades in, holds and fades out: it tells the player that a room is taken.
class FeedbackUI final : public platform::Component {
public:
    platform::Image* panel = nullptr;
    platform::Text* text = nullptr;

    void OpenPanel();

private:
    void AtFirstFrame() override { panel->color.a = text->color.a = 0; }
};
