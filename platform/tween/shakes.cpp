/*
 * Builds punches and shakes as timelines that offset an object from its resting local pose.
 * PunchScale and Jolt work out a list of jolts, Swing turns it into fading offsets that begin and
 * end at zero, and RestPose applies them. Shakes that overlap on one object share its rest pose,
 * and changes made to the object from elsewhere become part of that rest.
 */
#include "platform/random.h"
#include "platform/tween/timeline.h"

namespace platform::tween {

namespace {

enum class Aspect { Position, Rotation, Scale };

/// Where a shaken object belongs. All its shakes share one, so that none takes another's offset for the place to
/// return to.
class RestPose {
public:
    explicit RestPose(SceneObject& object) : object(object), rest(object.LocalPose()), shown(rest) {}

    // Entries that nothing but the list holds are dropped first, so an object whose last shake is
    // gone gets a new rest pose from where it is now.
    static std::shared_ptr<RestPose> Of(SceneObject& object) {
        auto& all = Engine::Get<Shared>().all;
        std::erase_if(all, [](const auto& each) { return each.use_count() == 1; });
        const auto found = std::ranges::find_if(all, [&](const auto& each) { return each->object == &object; });
        return found != all.end() ? *found : all.emplace_back(std::make_shared<RestPose>(object));
    }

    // Replaces the offset of one aspect and leaves the others as shown. Of two shakes of the same
    // aspect, the later call wins; their offsets do not add up.
    void Displace(Aspect aspect, Vec3 offset) {
        AdoptOutsideChanges();
        switch (aspect) {
            case Aspect::Position: shown.position = rest.position + offset; break;
            case Aspect::Rotation: shown.rotation = rest.rotation * Euler(offset); break;
            case Aspect::Scale: shown.scale = rest.scale + offset; break;
        }
        object->SetLocalPose(shown);
    }

private:
    struct Shared {
        std::vector<std::shared_ptr<RestPose>> all;
    };

    // A value that differs from the one last shown was set elsewhere and becomes the new rest.
    // With rest x 5 shown as 5.2, finding 8 makes the rest x 8, while an untouched y keeps its
    // rest. This must come before `shown` is changed.
    void AdoptOutsideChanges() {
        const Pose& now = object->LocalPose();
        rest.position = glm::mix(rest.position, now.position, glm::notEqual(now.position, shown.position));
        rest.scale = glm::mix(rest.scale, now.scale, glm::notEqual(now.scale, shown.scale));
        // Taken as a whole, since single components of a quaternion mean nothing alone.
        if (now.rotation != shown.rotation) rest.rotation = now.rotation;
        shown = now;
    }

    Ref<SceneObject> object;
    Pose rest;
    Pose shown;
};

/// Leads the object from rest through the `jolts`, each weaker than the last, and back to rest.
Tween Swing(SceneObject& object, Aspect aspect, float seconds, const std::vector<Vec3>& jolts) {
    const auto spans = static_cast<float>(jolts.size() + 1);
    std::vector<Vec3> offsets{Vec3(0)};
    // Three jolts make four spans, so their weights are 1, 0.75 and 0.5, and the closing zero
    // takes the last span.
    for (const Vec3& jolt : jolts) offsets.push_back(jolt * (1 - static_cast<float>(offsets.size() - 1) / spans));
    offsets.emplace_back(0);

    auto timeline = std::make_shared<Timeline>(object, seconds, [=, &object] {
        // Looked up when the timeline begins, not when it is made; the function returned here then
        // keeps the rest pose alive.
        return [=, rest = RestPose::Of(object)](float t) {
            const float place = Clamp01(t) * spans;
            // At t = 1 with four spans, `place` is 4; the limit keeps it in span 3 with `along` at
            // 1, which is rest.
            const std::size_t span = std::min(static_cast<std::size_t>(place), offsets.size() - 2);
            const float along = Evaluate(Ease::OutQuad, place - static_cast<float>(span));
            rest->Displace(aspect, glm::mix(offsets[span], offsets[span + 1], along));
        };
    });
    timeline->settlesWhenStopped = true;
    return Engine::Get<TweenPlayer>().Play(std::move(timeline));
}

/// The way back to rest counts toward the vibrato too.
std::size_t JoltCount(int vibrato, float seconds) {
    // A vibrato of 10 over 0.5 s makes 5 swings, so 4 jolts and the way back. There is at least
    // one jolt, however short the time.
    return std::max(1, static_cast<int>(static_cast<float>(vibrato) * seconds) - 1);
}

Tween Jolt(SceneObject& object, Aspect aspect, float seconds, const Shake& shake) {
    // Directions keep to the axes that have any strength, so that a shake along one axis gets all of it.
    const Vec3 axes = glm::abs(glm::sign(shake.strength));
    Random& random = LookRandom();
    Vec3 direction = random.OnUnitSphere();
    std::vector<Vec3> jolts(JoltCount(shake.vibrato, seconds));
    for (Vec3& jolt : jolts) {
        const float stray = glm::radians(random.Range(0.0f, shake.randomness));
        // Turns back across rest, straying from the exact opposite by up to `randomness` degrees
        // about a random axis.
        direction = Direction(Vec3(0), axes * (glm::angleAxis(stray, random.OnUnitSphere()) * -direction));
        jolt = direction * shake.strength;
    }
    return Swing(object, aspect, seconds, jolts);
}

}  // namespace

Tween PunchScale(SceneObject& object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    std::vector<Vec3> jolts(JoltCount(vibrato, seconds), punch);
    // Every second jolt swings the other way: a punch of 0.2 with elasticity 0.5 gives 0.2, -0.1,
    // 0.2, -0.1 before fading.
    for (std::size_t i = 1; i < jolts.size(); i += 2) jolts[i] *= -Clamp01(elasticity);
    return Swing(object, Aspect::Scale, seconds, jolts);
}

Tween ShakePosition(SceneObject& object, float seconds, const Shake& shake) {
    return Jolt(object, Aspect::Position, seconds, shake);
}

Tween ShakeRotation(SceneObject& object, float seconds, const Shake& shake) {
    return Jolt(object, Aspect::Rotation, seconds, shake);
}

Tween ShakeScale(SceneObject& object, float seconds, const Shake& shake) {
    return Jolt(object, Aspect::Scale, seconds, shake);
}

}  // namespace platform::tween
