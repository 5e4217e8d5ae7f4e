/*
 * Reads particle effects and offers them as a system on a given object or as a template for a new
 * one. Both ways share one loader that keeps each effect as a record, so a file is parsed once per
 * name. Each emitter is read in three steps from the same JSON object: birth, flight and look.
 */
#include "content/effects.h"

#include "content/assets.h"
#include "content/shapes.h"
#include "platform/graphics/particle_effect.h"

namespace content {

using namespace platform;

namespace {

/// For a burst, and for a stream in each second.
constexpr int kMostParticles = 500;

struct LoadedEffect final : Record {
    ParticleEffect effect;
    Template<ParticleSystem> objectTemplate;
};

// A lone number gives both ends, so 2 becomes 2 to 2, while [1, 3] becomes 1 to 3 and [3, 1]
// fails. If the key is absent, the range keeps its default.
void ReadRange(const Json& json, const std::string& key, Emitter::Range& range) {
    const auto field = json.Find(key);
    if (!field) return;
    const Vec2 ends = field->IsNumber() ? Vec2(field->As<float>()) : field->As<Vec2>();
    if (ends.x > ends.y) field->Fail("must give the lesser number first");
    range = {ends.x, ends.y};
}

void ReadBirth(const Json& json, Emitter& emitter) {
    json.Read("burst", emitter.burst);
    json.Read("rate", emitter.rate);
    const std::string limits = "must be from 0 to " + std::to_string(kMostParticles);
    json.Require(emitter.burst >= 0 && emitter.burst <= kMostParticles, "burst", limits);
    json.Require(emitter.rate >= 0 && emitter.rate <= kMostParticles, "rate", limits);
    // Such an emitter would never give off a particle.
    if (emitter.burst == 0 && emitter.rate == 0) json.Fail("must have a burst or a rate");
    ReadRange(json, "life", emitter.life);
    // Checking the lesser end is enough, as ReadRange has made sure that the other is no smaller.
    json.Require(emitter.life.min > 0, "life", "must be above 0");
    json.Read("area", emitter.area);
    ReadRange(json, "radius", emitter.radius);
}

void ReadFlight(const Json& json, Emitter& emitter) {
    json.Read("direction", emitter.direction);
    json.Read("spread", emitter.spread);
    ReadRange(json, "speed", emitter.speed);
    ReadRange(json, "outward", emitter.outward);
    // The one number here with a bound. Speeds may be negative, since ReadRange checks only their
    // order.
    json.Read("drag", emitter.drag);
    json.Require(emitter.drag >= 0, "drag", "must not be negative");
    json.Read("gravity", emitter.gravity);
    json.Read("attached", emitter.isAttached);
}

void ReadLook(const Json& json, Emitter& emitter) {
    using enum Emitter::Facing;
    // The shape's fields lie in the emitter's own object, beside its facing and colours.
    emitter.look = ReadPrimitive(json);
    if (const auto facing = json.Find("facing")) {
        emitter.facing = facing->OneOf<Emitter::Facing>({{"fixed", Fixed}, {"flight", Flight}, {"tumble", Tumble}});
    }
    json.Read("spin", emitter.spin);
    ReadRange(json, "scale", emitter.scale);
    if (const auto growth = json.Find("growth")) {
        // Stops from the file replace the default ones instead of following them.
        emitter.growth.clear();
        for (const Json& stop : growth->AtLeast(1)) emitter.growth.push_back(ReadSize(stop));
    }
    json.Read("colors", emitter.colors);
    json.Read("tints", emitter.tints);
    json.Require(!emitter.colors.empty(), "colors", "must list a colour");
    json.Require(!emitter.tints.empty(), "tints", "must list a colour");
}

const LoadedEffect& LoadEffect(const std::string& name) {
    if (const auto* loaded = Records().Find<LoadedEffect>(name)) return *loaded;

    const Json file = Json::Load(AssetFile("effects", name, ".json"));
    std::vector<Emitter> emitters;
    for (const Json& json : file["emitters"].AtLeast(1)) {
        Emitter& emitter = emitters.emplace_back();
        ReadBirth(json, emitter);
        ReadFlight(json, emitter);
        ReadLook(json, emitter);
    }
    file.RejectUnknownFields();

    // Created only after the whole file has passed, so that a failed read leaves no half-filled
    // record for the search above to find.
    auto& loaded = Records().Create<LoadedEffect>(name);
    loaded.effect.emitters = std::move(emitters);
    // Holds its own copy of the name. Calling AddEffect here does not loop, because the function
    // runs only when an object is built, and by then the record exists.
    loaded.objectTemplate = {name, [name](SceneObject& root) -> ParticleSystem& { return AddEffect(root, name); }};
    return loaded;
}

}  // namespace

ParticleSystem& AddEffect(SceneObject& object, const std::string& name) {
    return object.Add<ParticleSystem>(LoadEffect(name).effect);
}

Template<ParticleSystem> EffectTemplate(const std::string& name) {
    return LoadEffect(name).objectTemplate;
}

}  // namespace content
