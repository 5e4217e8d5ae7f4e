/*
 * Measures what navigation costs in an arena of plain boxes: first a rebuild after one block has
 * changed, then whole frames of a moving horde. Both benchmarks make their own `Arena`, whose
 * constructor loads a scene and steps the engine until the build callback has filled in the root,
 * the blocks and the surface. They then change blocks through the arena and build its surface
 * inside the timed work.
 */
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_surface.h"
#include "platform/physics/collider.h"
#include "platform/random.h"
#include "platform/scene/scene_manager.h"
#include "tools/benchmarks/frame_timer.h"

using namespace platform;

namespace {

/// An engine with an arena of the game's size: six barricaded rooms in two rows that face each other.
class Arena {
public:
    Arena() {
        Scenes().Register("Arena.scene", [this](SceneObject& holder) { Build(holder.AddChild("Arena")); });
        const SceneOperation load = Scenes().Load("Arena.scene");
        while (!load->isDone) engine.Step(kFrameTime);
    }

    NavSurface& AddSurface() {
        auto& added = root->AddChild("Surface").Add<NavSurface>();
        added.groundLayers = LayerMask::Of({"Ground"});
        added.obstacleLayers = LayerMask::Of({"Obstacle"});
        return added;
    }

    /// Takes away the next block, or puts back the one that is missing.
    void ChangeABlock() {
        // Halving the count makes two calls in a row meet the same block: calls 0 and 1 switch the
        // first off and on, calls 2 and 3 the second. At most one block is missing at a time.
        SceneObject& block = *blocks[changeCount++ / 2 % blocks.size()];
        block.SetActive(!block.IsActiveSelf());
    }

    Engine engine;
    SceneObject* root = nullptr;
    NavSurface* surface = nullptr;
    std::vector<SceneObject*> blocks;

private:
    static SceneObject& AddBox(SceneObject& parent, Vec3 base, Vec3 size, std::string_view layer = "Obstacle") {
        // `base` is the middle of the box's underside, so the box is raised by half its height.
        // The ground, 1 high from a base at -1, has its top at 0.
        SceneObject& box = parent.AddChild("Box", base + kUp * (size.y / 2));
        box.layer = Layer::Named(layer);
        box.Add<Collider>(BoxShape{size});
        return box;
    }

    void Build(SceneObject& top) {
        root = &top;
        AddBox(top, {0, -1, 0}, {100, 1, 80}, "Ground");
        for (const float row : {-1.0f, 1.0f}) {
            for (const float x : {-30.0f, 0.0f, 30.0f}) {
                SceneObject& room = top.AddChild("Room", {x, 0, 14 * row});
                // Turns each room's back wall outwards, so that the blocks of the two rows face
                // each other across the middle.
                room.SetRotation(LookRotation(kForward * row));
                BuildRoom(room);
            }
        }
        surface = &AddSurface();
    }

    void BuildRoom(SceneObject& room) {
        AddBox(room, {0, 0, 22}, {21, 1.2f, 1});
        for (const float side : {-1.0f, 1.0f}) {
            AddBox(room, {10 * side, 0, 11}, {1, 1.2f, 23});
            AddBox(room, {7.4f * side, 0, 0}, {5.2f, 1.2f, 1});
        }
        // Four blocks of 2.4 fill the gap from -4.8 to 4.8 that the front walls leave: those are
        // centred 7.4 out and 5.2 wide, so they begin at 4.8.
        for (const float x : {-3.6f, -1.2f, 1.2f, 3.6f}) blocks.push_back(&AddBox(room, {x, 0, 0}, {2.4f, 1.1f, 1.2f}));
        auto& volume = room.AddChild("Volume", {0, 0, 11}).Add<Collider>(BoxShape{{20, 4, 22}});
        volume.isTrigger = true;
    }

    std::size_t changeCount = 0;
};

/// Times the rebuild after one block has changed. `share_of_scratch` compares it with a bake from scratch.
void RebuildAfterOneBlock(benchmark::State& state) {
    Arena arena;
    double rebuildSeconds = 0;
    for ([[maybe_unused]] auto iteration : state) {
        arena.ChangeABlock();
        // Only the build is timed; switching the block stays outside the measure.
        rebuildSeconds += SecondsTakenBy([&] { arena.surface->Build(); });
    }

    constexpr int kScratchBakes = 5;
    double scratchSeconds = 0;
    for (int i = 0; i < kScratchBakes; ++i) {
        // Each bake gets a surface of its own, so that it cannot draw on what an earlier one has
        // built.
        NavSurface& fresh = arena.AddSurface();
        scratchSeconds += SecondsTakenBy([&] { fresh.Build(); }) / kScratchBakes;
    }
    state.counters["scratch_ms"] = 1000 * scratchSeconds;
    // The mean rebuild over the mean bake: 2 ms against 10 ms gives 0.2.
    state.counters["share_of_scratch"] = rebuildSeconds / static_cast<double>(state.iterations()) / scratchSeconds;
}
BENCHMARK(RebuildAfterOneBlock)->Unit(benchmark::kMillisecond);

/// Times the frames of a horde that is sent to the barricades anew each frame, with a rebuild every half second.
void HordeFrame(benchmark::State& state) {
    constexpr int kFramesPerRebuild = 30;
    Arena arena;
    std::vector<NavAgent*> horde;
    for (int i = 0; i < state.range(0); ++i) {
        // Between the two rows of blocks, which stand at 14 on either side of the middle.
        const Vec3 position{GameRandom().Range(-48.0f, 48.0f), 0, GameRandom().Range(-10.0f, 10.0f)};
        SceneObject& enemy = arena.root->AddChild("Enemy", position);
        enemy.Add<Collider>(CapsuleShape{});
        horde.push_back(&enemy.Add<NavAgent>());
        horde.back()->stoppingDistance = 1;
    }

    FrameTimer timer;
    for ([[maybe_unused]] auto iteration : state) {
        timer.Time([&] {
            // The rebuild belongs to the timed frame. It falls on one frame in 30, more than one
            // in a hundred, so it weighs on the 99th percentile.
            if (FrameCount() % kFramesPerRebuild == 0) {
                arena.ChangeABlock();
                arena.surface->Build();
            }
            for (std::size_t i = 0; i < horde.size(); ++i) {
                // Spreads the horde evenly over the blocks: 300 agents on 24 blocks make 12 or 13
                // for each. A block that is switched off remains a destination.
                horde[i]->SetDestination(arena.blocks[i % arena.blocks.size()]->Position());
            }
            arena.engine.Step(kFrameTime);
        });
    }
    timer.Report(state);
}
BENCHMARK(HordeFrame)->Arg(150)->Arg(300)->Iterations(1800)->Unit(benchmark::kMillisecond);

}  // namespace
