/*
 * Makes tweens and adjusts them through handles. A builder gives Custom a function that runs when
 * the timeline begins, reads the start value and returns the function that shows a fraction; a
 * delayed or appended tween thus sets out from wherever the object is by then. The player, or the
 * sequence that a tween has joined, keeps the timeline alive, while a handle only looks it up.
 * Eased fractions may leave the range from 0 to 1, and the changes here either follow them or
 * clamp them.
 */
#include "platform/tween/tween.h"

#include <cmath>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

#include "platform/tween/timeline.h"

namespace platform {

template <class Change>
Tween Tween::Edit(Change change) const {
    // Once the timeline is gone, an edit does nothing, and the handle still comes back so that a
    // chain of calls can go on.
    if (const auto named = timeline.lock()) change(*named);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return Edit([&](Timeline& named) { named.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return Edit([&](Timeline& named) { named.delay = std::max(0.0f, seconds); });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return Edit([&](Timeline& named) {
        // The endless count is kept apart from the clamp; any other count below 1 plays once.
        named.loops = count == kLoopForever ? count : std::max(1, count);
        named.loopType = type;
    });
}

Tween Tween::SetId(const Tracked& id) const {
    return Edit([&](Timeline& named) { named.id = id; });
}

Tween Tween::OnStart(const Tracked* owner, std::function<void()> callback) const {
    return Edit([&](Timeline& named) { named.onStart = {owner, std::move(callback)}; });
}

Tween Tween::OnComplete(const Tracked* owner, std::function<void()> callback) const {
    return Edit([&](Timeline& named) { named.onComplete = {owner, std::move(callback)}; });
}

Tween Tween::Append(const Tween& step) const {
    return Edit([&](Timeline& sequence) {
        // A step whose timeline is already gone is left out, and the sequence stays as it was.
        if (auto named = step.timeline.lock()) sequence.Append(std::move(named));
    });
}

Tween Tween::Join(const Tween& step) const {
    return Edit([&](Timeline& sequence) {
        if (auto named = step.timeline.lock()) sequence.Join(std::move(named));
    });
}

Tween Tween::AppendInterval(float seconds) const {
    // An active tween has both a timeline and a living target, which the next line relies on. The
    // interval shows nothing; only its length counts.
    if (!IsActive()) return *this;
    return Append(tween::Custom(*timeline.lock()->target, seconds, nullptr));
}

Tween Tween::AppendCallback(std::function<void()> callback) const {
    if (!IsActive()) return *this;
    const Tracked& owner = *timeline.lock()->target;
    // A step of no length completes as soon as the sequence reaches it, and again in each loop
    // that restarts. The callback lapses with the sequence's own target.
    return Append(tween::Custom(owner, 0, nullptr).OnComplete(&owner, std::move(callback)));
}

bool Tween::IsActive() const {
    const auto named = timeline.lock();
    return named && named->IsActive();
}

void Tween::Stop() const {
    Edit([](Timeline& named) { named.Stop(); });
}

namespace tween {

namespace {

/// A Catmull-Rom curve that is walked by length.
class Curve {
public:
    // Measures the curve in straight pieces, `resolution` to a span: three points at resolution 10
    // give 20 samples and 21 lengths, the first being 0.
    Curve(std::vector<Vec3> through, int resolution) : points(std::move(through)), resolution(std::max(1, resolution)) {
        // Equal neighbours would make spans in which the object stands still.
        points.erase(std::unique(points.begin(), points.end()), points.end());
        // The member is meant, since the parameter of the same name has not been raised to 1.
        for (int sample = 1; sample <= LastPoint() * this->resolution; ++sample) {
            const auto at = static_cast<float>(sample);
            lengths.push_back(lengths.back() + glm::distance(AtSample(at - 1), AtSample(at)));
        }
    }

    // Finds the two samples around the wanted length and goes between them in proportion. With
    // lengths 0, 2 and 6, a fraction of 0.5 wants length 3, a quarter of the way from sample 1 to
    // 2, so sample 1.25. This keeps the speed even however far apart the points are.
    Vec3 At(float fraction) const {
        const float length = std::max(0.0f, fraction) * lengths.back();
        // The first sample strictly beyond the length, so the difference divided by below is above
        // 0. A single point, or a fraction of 1 or more, finds none and gives the last point.
        const auto next = std::ranges::upper_bound(lengths, length);
        if (next == lengths.end()) return points.back();
        const auto last = next - 1;
        return AtSample(static_cast<float>(last - lengths.begin()) + (length - *last) / (*next - *last));
    }

private:
    int LastPoint() const { return static_cast<int>(points.size()) - 1; }

    Vec3 AtSample(float sample) const {
        const float place = sample / static_cast<float>(resolution);
        const int span = static_cast<int>(place);
        // The spline needs a neighbour on either side of a span; at the ends, the first or last
        // point stands in for it.
        const auto point = [&](int offset) { return points[std::clamp(span + offset, 0, LastPoint())]; };
        return glm::catmullRom(point(-1), point(0), point(1), point(2), place - static_cast<float>(span));
    }

    std::vector<Vec3> points;
    int resolution;
    std::vector<float> lengths{0};  ///< From the start to each sample.
};

/// Changes one vector of `object` in a straight line.
Tween Straight(SceneObject& object, Vec3 (SceneObject::*get)() const, void (SceneObject::*set)(Vec3), Vec3 to,
               float seconds) {
    return Custom(object, seconds, [=, &object] {
        // `mix` doesn't clamp, so a Back ease carries the object past `to` before it settles.
        return [=, &object, from = (object.*get)()](float t) { (object.*set)(glm::mix(from, to, t)); };
    });
}

// Reads the current rotation when called, so it belongs inside a Begin function and not in the
// builder itself.
Timeline::Show Turning(SceneObject& object, Quat to) {
    return [=, &object, from = object.Rotation()](float t) { object.SetRotation(glm::slerp(from, to, t)); };
}

}  // namespace

Tween Custom(const Tracked& target, float seconds, Timeline::Begin begin) {
    // Nothing is shown until the player next advances, which leaves time to set the ease, delay
    // and callbacks on the result.
    return Engine::Get<TweenPlayer>().Play(std::make_shared<Timeline>(target, seconds, std::move(begin)));
}

Tween Sequence(const Tracked& owner) {
    // Linear, because the default ease would bend the time that the steps run on. The duration of
    // 0 grows as steps are added.
    return Custom(owner, 0, nullptr).SetEase(Ease::Linear);
}

Tween Value(const Tracked& target, std::function<float()> get, float to, float seconds,
            std::function<void(float)> set) {
    return Custom(target, seconds, [get = std::move(get), to, set = std::move(set)] {
        return [from = get(), to, set](float t) { set(std::lerp(from, to, t)); };
    });
}

Tween Move(SceneObject& object, Vec3 to, float seconds) {
    return Straight(object, &SceneObject::Position, &SceneObject::SetPosition, to, seconds);
}

Tween LocalMove(SceneObject& object, Vec3 to, float seconds) {
    return Straight(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, seconds);
}

Tween LocalMoveY(SceneObject& object, float to, float seconds) {
    const auto get = [&object] { return object.LocalPosition().y; };
    const auto set = [&object](float y) {
        // x and z are read afresh each time, so that something else can move the object along them
        // meanwhile.
        object.SetLocalPosition({object.LocalPosition().x, y, object.LocalPosition().z});
    };
    return Value(object, get, to, seconds, set);
}

Tween Rotate(SceneObject& object, Quat to, float seconds) {
    return Custom(object, seconds, [=, &object] { return Turning(object, to); });
}

Tween LookAt(SceneObject& object, Vec3 point, float seconds) {
    return Custom(object, seconds, [=, &object] {
        const Vec3 heading = Direction(Flat(object.Position()), Flat(point));
        // A zero heading names no direction to look in, so the object keeps the rotation it has.
        // The heading is settled when the tween begins and doesn't follow later moves.
        return Turning(object, heading == Vec3(0) ? object.Rotation() : LookRotation(heading));
    });
}

Tween Scale(SceneObject& object, Vec3 to, float seconds) {
    return Straight(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, to, seconds);
}

Tween Scale(SceneObject& object, float to, float seconds) {
    return Scale(object, Vec3(to), seconds);
}

Tween Jump(SceneObject& object, Vec3 to, float height, int jumps, float seconds) {
    return Custom(object, seconds, [=, &object] {
        return [=, &object, from = object.Position()](float t) {
            // Starts over from 0 with each jump and is 0 again at the end, so the object lands on
            // `to`.
            const float arc = glm::fract(Clamp01(t) * static_cast<float>(jumps));
            // The factor 4 makes the peak equal to `height`: with 2 jumps, an eased t of 0.25
            // gives an arc of 0.5, and 4 * 0.5 * 0.5 is 1.
            object.SetPosition(glm::mix(from, to, t) + kUp * (4 * height * arc * (1 - arc)));
        };
    });
}

Tween Path(SceneObject& object, std::vector<Vec3> points, float seconds, int resolution) {
    // Uses up its captured points, which works because a timeline calls its Begin only once and
    // keeps the result through rewinds.
    return Custom(object, seconds, [&object, points = std::move(points), resolution]() mutable {
        // The curve sets out from where the object is at the start, ahead of the points given.
        points.insert(points.begin(), object.Position());
        return [&object, curve = Curve(std::move(points), resolution)](float t) { object.SetPosition(curve.At(t)); };
    });
}

void Stop(const Tracked& targetOrId) {
    Engine::Get<TweenPlayer>().Stop(targetOrId);
}

void SetCapacity(int tweens, int sequences) {
    // Tweens and sequences share one list, so the counts are added. This reserves room and sets no
    // limit.
    Engine::Get<TweenPlayer>().Reserve(std::max(0, tweens + sequences));
}

}  // namespace tween

}  // namespace platform
