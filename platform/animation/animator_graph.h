#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/animation/clip.h"

namespace platform {

/// What an `Animator` plays: clips, and layers of states that choose among them. Every int here is an index.
struct AnimatorGraph {
    /// A channel of the object of that name.
    struct Property {
        std::string part;
        Channel channel;

        bool operator==(const Property&) const = default;
    };

    struct Parameter {
        int hash;  ///< `AnimatorHash` of its name.
        bool isTrigger = false;
        float initial = 0;
    };

    struct Condition {
        enum class Test { Equal, NotEqual, Greater, Less };

        int parameter;
        Test test = Test::NotEqual;
        float value = 0;
    };

    struct Transition {
        int to;
        std::vector<Condition> conditions;
        float exit = 0;  ///< How much of the state's clip must have played first.
        float fade = 0.1f;
    };

    struct State {
        /// A second clip, played in step with the first. The one that weighs more raises the events.
        struct Mix {
            int clip;
            int parameter;  ///< Its weight, from 0 to 1.
        };

        std::string name;
        std::optional<int> clip;
        std::optional<Mix> mix;
        float speed = 1;
        std::optional<int> speedParameter;
        std::vector<Transition> transitions;  ///< The first that holds is taken.
    };

    /// Overrides the layers before it, by its weight, for the tracks that its current clips have.
    struct Layer {
        float weight = 1;
        std::vector<State> states;  ///< The first is the default.
    };

    /// The index of that property, which is added if it is new.
    int PropertyOf(const Property& property) {
        const auto index = std::ranges::find(properties, property) - properties.begin();
        if (index == std::ssize(properties)) properties.push_back(property);
        return static_cast<int>(index);
    }

    std::vector<Property> properties;
    std::vector<Clip> clips;
    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
};

}  // namespace platform
