#pragma once

#include <string>

#include "framework/ui/panel.h"
#include "platform/ui/graphics.h"

namespace VelmoraGames {

/// Pops a piece of content into view, then hides and destroys itself. Set it up after it is created, and show it.
class BaseFeedback : public BasePanel, public IFeedback {
public:
    /// What pops.
    platform::Ref<platform::UIRect> content;
    float Scale = 1;
    platform::Vec2 AppearPosition{0};

    /// For a pool that takes the pop-in out or puts it back.
    virtual void OnSpawn();
    virtual void OnDespawn();
    virtual void SetDefaults();

protected:
    void Initialize() override;
    void WhenDestroyed() override;
    void PreAppear() override;
    void PostDisappear() override;

private:
    void StopPop();
};

/// Pops a text in a colour.
class TextFeedback final : public BaseFeedback {
public:
    platform::Ref<platform::Text> textMesh;
    std::string Text;
    platform::Color TextColor = platform::kWhite;

private:
    void PreAppear() override;
};

enum class EmojiType { SmilingFace };

struct EmojiDetail {
    const platform::Sprite* emojiSprite = nullptr;
    EmojiType type = EmojiType::SmilingFace;
};

/// Pops the first of its pictures that is of the chosen kind.
class EmojiFeedback final : public BaseFeedback {
public:
    platform::Ref<platform::Image> image;
    std::vector<EmojiDetail> EmojiSprites;

    void SetEmoji(EmojiType type) { emojiType = type; }
    void SetDefaults() override;

private:
    void PreAppear() override;

    EmojiType emojiType = EmojiType::SmilingFace;
};

}  // namespace VelmoraGames
