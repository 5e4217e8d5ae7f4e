#pragma once

#include "game/characters/damagable.h"
#include "platform/graphics/model.h"

/// Dissolves a dead target's model, then returns the target to the pool.
class DissolveController final : public platform::Component {
public:
    static constexpr std::string_view DISSOLVE = "_Dissolve";

    platform::ModelRenderer* dissolveRenderer = nullptr;
    float totalTime = 2.5f;

    void SetDissolve(IDamagable& dying);

private:
    void WhenEnabled() override;
    void AtFirstFrame() override;
    platform::Routine Dissolve(platform::Ref<platform::SceneObject> target);
};
