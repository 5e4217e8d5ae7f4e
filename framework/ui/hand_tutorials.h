#pragma once

#include <string>

#include "framework/ui/panel.h"
#include "platform/animation/animator.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphics.h"

namespace VelmoraGames {

enum class RepeatType { PingPong, Restart };

/// An overlay that teaches a gesture with a pointing hand and a caption. It takes its kind's defaults when it is
/// created, so change its settings after that; it destroys itself once it has disappeared.
class BaseHandTutorial : public BasePanel, public IHandTutorial {
public:
    platform::Ref<platform::Image> handImage;
    /// Holds the hand; the animations scale and move it.
    platform::Ref<platform::UIRect> handContainer;
    /// The caption's background.
    platform::Ref<platform::Image> textArea;
    platform::Ref<platform::Text> textMesh;

    float Duration = 0;  ///< Of one cycle's main motion.
    float Scale = 0;
    float Rotation = 0;
    float DelayBetweenLoops = 0;
    std::string Text;            ///< Blank for no caption.
    bool AppearInOrder = false;  ///< Otherwise the positions are read at random.
    VelmoraGames::RepeatType RepeatType = RepeatType::PingPong;
    platform::Vec2 TextOffset{0};
    platform::Ease Ease = platform::Ease::Linear;
    std::vector<platform::Vec2> AppearPositions;

    /// Reading advances the cursor first, so a list is read from its second position on.
    int CurrentPositionIndex();
    /// The next of the positions.
    platform::Vec2 GetAppearPosition();
    /// Replaces the positions by this one.
    void SetAppearPosition(platform::Vec2 position) { AppearPositions = {position}; }

    virtual void SetText(const std::string& targetText, bool withAnimation = false);
    virtual void SetDefaults();
    /// Plays one cycle, which starts the next.
    virtual void PlayHandAnimation(bool isFirst = true) = 0;
    /// Gives the hand its sprite's size and pivot.
    void UpdateImage();

protected:
    void Initialize() override;
    void WhenDestroyed() override;
    void PreAppear() override;
    void PreDisappear() override;

    /// Stops the running cycle and gives the hand's container its resting scale; false when there is no container. The
    /// kinds that move the hand image itself also need that.
    bool ResetHand();
    platform::Tween NewCycle() const;
    /// Plays a cycle that moves to `position` unless it is the first, presses, and pauses.
    void PlayPressCycle(bool isFirst, platform::Vec2 position, std::initializer_list<platform::Tween> press);
    platform::Vec2 RandomPosition() const;
    void ShowCaption();

private:
    int currentPositionIndex = 0;
};

/// Taps each of its positions in turn.
class TapHandTutorial final : public BaseHandTutorial {
public:
    void SetDefaults() override;
    void PlayHandAnimation(bool isFirst = true) override;
};

/// Presses and holds with a wobble, at random ones of its positions.
class TapAndHoldHandTutorial final : public BaseHandTutorial {
public:
    void SetDefaults() override;
    void PlayHandAnimation(bool isFirst = true) override;
};

/// Slides from its position to another.
class SlideHandTutorial final : public BaseHandTutorial {
public:
    platform::Vec2 To{0};
    bool HasTapAnimation = false;

    void SetDefaults() override;
    void PlayHandAnimation(bool isFirst = true) override;

private:
    void PlayBackAndForth(const platform::Tween& slide);
    void PlayOneWay(const platform::Tween& slide);
};

/// Draws a figure eight: its template's animator loops that motion once a second.
class EightSlideHandTutorial final : public BaseHandTutorial {
public:
    /// The first among its children; null when there is none.
    platform::Animator* Anim();

    void SetDefaults() override;
    void PlayHandAnimation(bool isFirst = true) override;

private:
    platform::Ref<platform::Animator> anim;
};

/// A banner with a caption and no hand, which pops in and out.
class HeaderTextTutorial final : public BaseHandTutorial {
public:
    void SetDefaults() override;
    void PlayHandAnimation(bool /*isFirst*/ = true) override {}

    /// The banner appears at the anchor's local position.
    void SetAnchor(platform::UIRect* anchor);
    /// Moves the banner to where its anchor is now.
    void Reposition();

private:
    void PreAppear() override;
    void PreDisappear() override;

    platform::Ref<platform::UIRect> anchorRT;
};

/// Marks where a level's header texts go.
class HeaderTextTutorialPosition final : public platform::Component {
public:
    platform::Vec2 GetPosition() const { return Object().LocalPosition(); }
};

}  // namespace VelmoraGames
