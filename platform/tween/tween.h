#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/component.h"
#include "platform/tween/ease.h"

namespace platform {

class Timeline;

enum class LoopType { Restart, Yoyo };

inline constexpr int kLoopForever = -1;

/// A handle to a running tween or sequence; a default one names nothing. Make tweens with the functions of `tween::`.
///
/// A tween begins at the next tween phase and reads its start value only when it begins to play. It runs on while its
/// target is inactive, and ends when its target or the owner of one of its callbacks is destroyed. Stopping never
/// completes. A tween eases with OutQuad and a sequence with Linear unless told otherwise.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<Timeline> timeline) : timeline(std::move(timeline)) {}

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// `count` is the number of plays in all, or `kLoopForever`.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// A second name, beside its target, by which `tween::Stop` finds it.
    Tween SetId(const Tracked& id) const;
    Tween OnStart(const Tracked* owner, std::function<void()> callback) const;
    Tween OnComplete(const Tracked* owner, std::function<void()> callback) const;

    // For sequences. A tween handed to one is played by it, and its own delay, ease and callbacks still hold. It keeps
    // its start value from loop to loop, and cannot itself loop for ever.

    /// After all that the sequence holds so far.
    Tween Append(const Tween& step) const;
    /// Starting with the step that was appended last.
    Tween Join(const Tween& step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(std::function<void()> callback) const;

    bool IsActive() const;
    void Stop() const;

private:
    template <class Change>
    Tween Edit(Change change) const;

    std::weak_ptr<Timeline> timeline;
};

/// The form of a shake: `vibrato` jolts a second, each straying up to `randomness` degrees from straight back, and
/// fading out. It ends where it began.
struct Shake {
    Vec3 strength{1};
    int vibrato = 10;
    float randomness = 90;
};

namespace tween {

/// An empty sequence whose target is `owner`.
Tween Sequence(const Tracked& owner);

/// Any change: `begin` reads the start value, and returns the function that shows the change at an eased fraction.
Tween Custom(const Tracked& target, float seconds, std::function<std::function<void(float)>()> begin);

/// Calls `set` with a value that runs from what `get` gives when the tween begins, to `to`.
Tween Value(const Tracked& target, std::function<float()> get, float to, float seconds, std::function<void(float)> set);

Tween Move(SceneObject& object, Vec3 to, float seconds);
Tween LocalMove(SceneObject& object, Vec3 to, float seconds);
Tween LocalMoveY(SceneObject& object, float to, float seconds);
/// To a world rotation, the short way round.
Tween Rotate(SceneObject& object, Quat to, float seconds);
/// Turns about the vertical axis only, to face a world point.
Tween LookAt(SceneObject& object, Vec3 point, float seconds);
Tween Scale(SceneObject& object, Vec3 to, float seconds);
Tween Scale(SceneObject& object, float to, float seconds);

/// To a world point in `jumps` arcs, each `height` above the straight line.
Tween Jump(SceneObject& object, Vec3 to, float height, int jumps, float seconds);
/// From where the object is through world `points` on a Catmull-Rom curve, at an even pace measured with `resolution`
/// samples between two points.
Tween Path(SceneObject& object, std::vector<Vec3> points, float seconds, int resolution = 10);

// Punches and shakes leave their object where it was, also when several overlap or one is stopped.

/// Swings out by `punch` and back, dying away; `elasticity` is how far it swings past the start, from 0 to 1.
Tween PunchScale(SceneObject& object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween ShakePosition(SceneObject& object, float seconds, const Shake& shake);
Tween ShakeRotation(SceneObject& object, float seconds, const Shake& shake);
Tween ShakeScale(SceneObject& object, float seconds, const Shake& shake);

/// Stops every tween and sequence with that target or id. The steps of a sequence are stopped only with it.
void Stop(const Tracked& targetOrId);

/// Reserves room for that many tweens and sequences; more may still run.
void SetCapacity(int tweens, int sequences);

}  // namespace tween

}  // namespace platform
