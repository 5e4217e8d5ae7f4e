#pragma once

#include <cassert>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

/// Owns all live state and runs the frames. One exists at a time; a test makes a fresh one.
class Engine {
public:
    explicit Engine(std::uint64_t seed = 1);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current() {
        assert(current != nullptr);
        return *current;
    }

    /// The current engine's one `System`, made at first use. Systems outlive every scene.
    template <class System>
    static System& Get() {
        static const std::size_t slot = slotCount++;
        Engine& engine = Current();
        if (slot >= engine.slots.size() || engine.slots[slot] == nullptr) {
            engine.Adopt(slot, std::make_shared<System>());
        }
        return *static_cast<System*>(engine.slots[slot]);
    }

    /// Runs one frame, `realSeconds` after the last.
    void Step(double realSeconds);

    std::uint64_t Seed() const { return seed; }

private:
    /// A frame while the time is held: nothing of the game runs, but the UI takes input and the holders look on.
    void StepStill(double realSeconds);
    void Adopt(std::size_t slot, std::shared_ptr<void> system);

    static inline Engine* current = nullptr;
    static inline std::size_t slotCount = 0;

    std::uint64_t seed;
    std::vector<void*> slots;
    std::vector<std::shared_ptr<void>> systems;  ///< In the order they were made.
};

}  // namespace platform
