/*
 * Reads block records and builds the blocks that are picked up, carried and thrown. Each look of a
 * record becomes a template, and `BuildBlock` assembles its trigger, health, drawn model and
 * solid. `BlockBody` then follows the block's events: it is small and not solid when enabled,
 * grows when thrown and turns solid on landing.
 */
#include "content/game/blocks.h"

#include "content/effects.h"
#include "content/game/parts.h"
#include "content/game/tuning.h"
#include "content/models.h"
#include "game/characters/health.h"

using namespace platform;

namespace content {

namespace {

/// Keeps a block small enough to carry until it is thrown, and lets it stand in the way once it has landed.
class BlockBody final : public Component {
public:
    BlockBody(ThrowableObject& block, SceneObject& look, Collider& solid)
        : look(look), solid(solid), stowedScale(ColumnsOf(block.SnapSize) == 1 ? 0.58f : 0.46f) {
        block.OnThrow.Add(this, [&look] { tween::Scale(look, 1, kGrowTime); });
        block.OnLand.Add(this, [&solid] { solid.SetEnabled(true); });
    }

    // Shrinks the solid's volume towards its bottom, as the look is scaled. At scale 0.58 a half
    // height of 0.55 becomes 0.319, with the centre 0.319 above the bottom.
    platform::Volume DrawnBody() const {
        Volume body = solid.WorldVolume();
        const float bottom = body.center.y - body.halfSize.y;
        body.halfSize *= look.LocalScale().x;
        body.center.y = bottom + body.halfSize.y;
        return body;
    }

private:
    static constexpr float kGrowTime = 0.3f;

    // Puts a reused block back into its stowed state. A growth still running has to stop first, or
    // it would overwrite the scale set here.
    void WhenEnabled() override {
        tween::Stop(look);
        look.SetLocalScale(stowedScale);
        solid.SetEnabled(false);
    }

    SceneObject& look;
    Collider& solid;
    float stowedScale;
};

ThrowableObject& BuildBlock(SceneObject& root, const BlockRecord::Look& look) {
    const SnapSize size = look.block->size;
    const Vec3 extent(kColumnSpacing * ColumnsOf(size), kSlotHeight * SlotsOf(size), kBlockDepth);
    // The root sits half a slot above the underside whatever the block's height, so a block of two
    // slots has its middle 0.55 above the root.
    const Vec3 underside = -kUp * (kSlotHeight / 2);

    root.layer = Layer::Named(layers::kBlock);
    AddTrigger(root, Vec3(0), kPickUpSize, layers::kContestant);
    root.Add<RigidBody>().isKinematic = true;
    // The player walks through the blocks on its own barricade, which never shuts it out; `ThrowableObject` says when
    // that is.
    root.Add<NavGate>();

    auto& block = root.Add<ThrowableObject>();
    block.SnapSize = size;
    block.objectSlamParticle = EffectTemplate("block_slam");
    block.Canvas = &root.AddChild("Pointer anchor");

    // Its origin is at the underside, so scaling it keeps the block standing on the same level.
    SceneObject& stowed = root.AddChild("Look", underside);
    auto& health = root.Add<ThrowableHealth>();
    health.HealthSo = &look.block->health;
    health.hitParticle = EffectTemplate("block_hit");
    health.Variant = &AddModelChild(stowed, *look.model, kUp * (extent.y / 2));
    health.OnDie.Add(&root, [&block] { PlayEffect(block.objectSlamParticle, block.Position(), 1); });

    root.Add<BlockBody>(block, stowed, AddSolid(root, underside + kUp * (extent.y / 2), extent));
    return block;
}

}  // namespace

Volume DrawnBodyOf(const ThrowableObject& block) {
    return block.GetComponent<BlockBody>()->DrawnBody();
}

SnapSize ReadSnapSize(const Json& json) {
    using enum SnapSize;
    return json.OneOf<SnapSize>({{"1x1", OneXOne}, {"1x2", OneXTwo}, {"2x1", TwoXOne}, {"2x2", TwoXTwo}});
}

void ReadRecord(const Json& json, BlockRecord& record) {
    record.size = ReadSnapSize(json["size"]);
    ReadHealth(json["health"], record.health, 1);
    for (const Json& model : json["models"].AtLeast(1)) record.looks.push_back({&record, &LoadModel(model)});
    // A second loop, because adding to `looks` can move the entries that the templates are given.
    for (const BlockRecord::Look& look : record.looks) record.sources.push_back(TemplateOf("Block", look, BuildBlock));
}

}  // namespace content
