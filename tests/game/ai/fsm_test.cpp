/*
 * Checks the order in which a state machine leaves, enters and updates its states, using a machine
 * whose states write each call into one shared list. `Init` prepares the machine in `SetUp`, and a
 * test then either lets frames pass or calls `ChangeFSM` directly, which works even before the
 * first frame. `TakeNotes` empties the list, so a later expectation sees only what happened since
 * the last one.
 */
#include "game/ai/fsm.h"

#include "tests/game/ai/ai_test.h"

using namespace platform;
using enum FSMBehaviour;
using testing::ElementsAre;

namespace {

/// Notes each call of its three states. `Attack` hands over to `Idle` as it is entered.
class NotingMachine final : public FSMControllerBase {
public:
    std::vector<std::string> TakeNotes() { return std::exchange(notes, {}); }

private:
    struct State final : FSMBase {
        State(NotingMachine& machine, FSMBehaviour key, std::string name)
            : FSMBase(*machine.characterBase), machine(machine), key(key), name(std::move(name)) {}

        void EnterState() override {
            // The machine has to make a state current before entering it; otherwise the nested
            // change below would leave the wrong state.
            EXPECT_TRUE(machine.IsCurrentState(key));
            // Noted before the nested change, so that "enter attack" precedes the "exit attack" it
            // causes.
            machine.notes.push_back("enter " + name);
            if (key == Attack) machine.ChangeFSM(Idle);
        }
        void UpdateState() override { machine.notes.push_back("update " + name); }
        void ExitState() override { machine.notes.push_back("exit " + name); }

        NotingMachine& machine;
        FSMBehaviour key;
        std::string name;
    };

    void CreateFSM() override {
        // The first element fixes the pair type for the braced ones after it. `Heal` gets no
        // entry, so asking for it exercises the fallback to `MoveToTarget`.
        for (const auto& [key, name] : {std::pair{MoveToTarget, "move"}, {Attack, "attack"}, {Idle, "idle"}}) {
            FSMDictionary[key] = std::make_unique<State>(*this, key, name);
        }
    }

    std::vector<std::string> notes;
};

class StateMachineTest : public AiTest {
protected:
    void SetUp() override {
        StartQuietMatch();
        machine = &Map().Object().AddChild("Machine").Add<NotingMachine>();
        machine->Init(Rival());
    }

    NotingMachine* machine = nullptr;
};

TEST_F(StateMachineTest, StartsWalkingAfterItsFirstFrameAndIdlesAtDeath) {
    Step();
    EXPECT_EQ(machine->CurrentFSM(), nullptr);
    EXPECT_FALSE(machine->IsCurrentState(MoveToTarget));

    // Two more frames bring one entry and one update; the death then changes the state at once,
    // without a further frame.
    Step(2);
    Kill(Rival());
    EXPECT_THAT(machine->TakeNotes(), ElementsAre("enter move", "update move", "exit move", "enter idle"));
}

TEST_F(StateMachineTest, CharacterThatDiesBeforeTheStartBeginsIdle) {
    Kill(Rival());
    Step(2);
    EXPECT_THAT(machine->TakeNotes(), ElementsAre("enter idle"));
}

TEST_F(StateMachineTest, ChangesRepeatNestAndFallBack) {
    machine->ChangeFSM(Heal);
    machine->ChangeFSM(MoveToTarget);
    EXPECT_THAT(machine->TakeNotes(), ElementsAre("enter move", "exit move", "enter move"));

    machine->ChangeFSM(Attack);
    EXPECT_THAT(machine->TakeNotes(), ElementsAre("exit move", "enter attack", "exit attack", "enter idle"));
    EXPECT_TRUE(machine->IsCurrentState(Idle));
}

TEST_F(StateMachineTest, MachineWithoutTheFallbackEntersNothing) {
    machine->ChangeFSM(Idle);
    // `Idle` is current at this point, so the erased state is not in use and the exit from `Idle`
    // can still be noted.
    machine->FSMDictionary.erase(MoveToTarget);
    machine->ChangeFSM(Heal);
    EXPECT_EQ(machine->CurrentFSM(), nullptr);

    Step(2);  // Its start finds nothing to enter either.
    EXPECT_EQ(machine->CurrentFSM(), nullptr);
    EXPECT_THAT(machine->TakeNotes(), ElementsAre("enter idle", "exit idle"));
}

}  // namespace
