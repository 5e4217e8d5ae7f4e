#include "game/arena/throwable_object.h"

#include "game/arena/room.h"
#include "game/arena/throw_controllers.h"
#include "game/characters/health.h"
#include "game/characters/weapon_controllers.h"

using namespace platform;

namespace {

constexpr float kSpawnTime = 0.25f;
constexpr float kResetHalfTime = 0.3f;
constexpr float kSlamEffectTime = 1;
const Shake kFlightShake{.strength = Vec3(1), .vibrato = 3, .randomness = 90};

}  // namespace

void ThrowableObject::WhenCreated() {
    ThrowableHealth = GetComponent<::ThrowableHealth>()->Init(*this);
    rigidBody = GetComponent<RigidBody>();
    // A gate only to the player, and only on its own barricade: opponents keep to their doors.
    if (auto* gate = GetComponent<NavGate>()) gate->isOpen = [this] { return IsOnPlayersBarricade(); };
    variantRestPosition = ThrowableHealth->Variant->LocalPosition();
}

void ThrowableObject::WhenDisabled() {
    Rostered::WhenDisabled();
    touching.clear();
    // It can be broken at any moment, and nothing that it was doing may reach into its next life.
    tween::Stop(Object());
    tween::Stop(*ThrowableHealth->Variant);
    ThrowableHealth->Variant->SetLocalPosition(variantRestPosition);
    SetKinematic(true);
    IsInteractable = IsThrowable = false;
    landingRoom = nullptr;
}

void ThrowableObject::SetKinematic(bool isKinematic) {
    rigidBody->isKinematic = isKinematic;
    rigidBody->useGravity = !isKinematic;
}

void ThrowableObject::OnSpawn(const SceneObject& spawnPoint) {
    Object().SetParent(nullptr);
    Object().SetLocalPose({spawnPoint.Position(), spawnPoint.Rotation(), Vec3(0)});
    GrowUntilReady(kSpawnTime, Ease::OutBounce);
}

void ThrowableObject::GrowUntilReady(float seconds, Ease ease) {
    tween::Scale(Object(), 1, seconds).SetEase(ease).OnComplete(this, [this] { IsInteractable = IsThrowable = true; });
}

void ThrowableObject::EachFrame() {
    if (touching.empty()) return;
    // A body that left the world and came back is not told that it has left.
    const Volume volume = GetComponent<Collider>()->WorldVolume();
    std::erase_if(touching, [&](const Ref<Collider>& each) {
        return !each || !each->IsRunning() || !volume.Touches(each->WorldVolume());
    });
    for (const Ref<Collider>& each : std::vector(touching)) {
        if (IsInteractable && each) TryPickUp(*each);
    }
}

void ThrowableObject::WhenTriggerEntered(Collider& other) {
    if (other.GetComponent<IThrower>() == nullptr) return;
    if (std::ranges::find(touching, &other, &Ref<Collider>::Get) == touching.end()) touching.emplace_back(other);
    TryPickUp(other);
}

void ThrowableObject::WhenTriggerLeft(Collider& other) {
    std::erase_if(touching, [&](const Ref<Collider>& each) { return each.Get() == &other; });
}

void ThrowableObject::TryPickUp(Collider& body) {
    auto* thrower = body.GetComponent<IThrower>();
    if (thrower == nullptr || !thrower->CanTakeThrowable) return;
    if (thrower->CharacterThrowController->HasCurrentThrowable() || !IsInteractable) return;
    auto* weapons = body.GetComponent<CharacterWeaponController>();
    if (weapons == nullptr || weapons->HasCurrentTarget()) return;
    // Of two blocks that a body touches in one frame, it is the one that it walked further into that it meant.
    if (IsNearerBlockTouching(body)) return;

    weapons->DisableCurrentWeapon();
    currentThrower = thrower;
    Interact(weapons->GetCharacterBase());
}

bool ThrowableObject::IsNearerBlockTouching(const Collider& body) const {
    const Vec3 middle = Flat(body.Object().Position());
    const float distance = glm::distance(middle, Flat(Position()));
    const Volume volume = body.WorldVolume();
    bool isNearer = false;
    // One that is going back to its place, or still growing there, counts too: the body stands against it, and takes
    // it once it may, not the neighbour that it also touches.
    ForEachRunning([&](const ThrowableObject& other) {
        if (&other == this || other.landingRoom || glm::distance(middle, Flat(other.Position())) >= distance) return;
        isNearer |= other.GetComponent<Collider>()->WorldVolume().Touches(volume);
    });
    return isNearer;
}

void ThrowableObject::Interact(CharacterBase* /*characterBase*/) {
    if (!currentThrower) return;
    SetKinematic(true);
    startPos = Object().LocalPosition();
    startRotation = Object().LocalRotation();
    startParent = Object().Parent();
    IsInteractable = false;
    currentThrower->CharacterThrowController->GetThrowableObject(*this);
    OnGet.Raise(*this);
}

void ThrowableObject::Throw(const SceneObject& target, float throwRadius) {
    if (!IsThrowable) return;
    OnThrow.Raise(*this);
    landingRoom = TargetRoom();
    SetKinematic(false);
    Object().SetParent(nullptr);

    const float distance = glm::distance(Position(), target.Position());
    const float flightTime = throwRadius != 0 ? Clamp01(distance / (2 * throwRadius)) : 0;
    tween::Sequence(Object())
        .Append(tween::Move(Object(), LandingPoint(target), flightTime)
                    .SetEase(Ease::Linear)
                    .OnComplete(this, [this] { Land(); }))
        .Join(tween::Rotate(Object(), target.Rotation(), flightTime).SetEase(Ease::Linear))
        .Join(tween::ShakePosition(*ThrowableHealth->Variant, flightTime, kFlightShake));
    IsThrowable = false;
}

const RoomBase* ThrowableObject::TargetRoom() const {
    return currentThrower ? currentThrower->CharacterThrowController->GetCharacterBase()->CharactersRoom.Get()
                          : nullptr;
}

bool ThrowableObject::IsOnPlayersBarricade() const {
    // Asked at each rebuild, so that a block follows its room into the hands of whoever claims it.
    return landingRoom && dynamic_cast<const Player*>(landingRoom->RoomsCharacter.Get()) != nullptr;
}

Vec3 ThrowableObject::LandingPoint(const SceneObject& slot) const {
    if (ColumnsOf(SnapSize) == 1) return slot.Position();
    const RoomBase* room = TargetRoom();
    const bool isMirrored = room != nullptr && room->IsReverse;
    return slot.Position() + kRight * (isMirrored ? -kColumnSpacing / 2 : kColumnSpacing / 2);
}

void ThrowableObject::Land() {
    SetKinematic(true);
    PlayEffect(objectSlamParticle, Position(), kSlamEffectTime);
    OnLand.Raise();
}

void ThrowableObject::ResetThrowable() {
    SetKinematic(true);
    tween::Scale(Object(), 0, kResetHalfTime).SetEase(Ease::OutExpo).OnComplete(this, [this] {
        Object().SetParent(startParent);
        Object().SetLocalPose({startPos, startRotation, Vec3(0)});
        GrowUntilReady(kResetHalfTime, Ease::OutExpo);
    });
}
