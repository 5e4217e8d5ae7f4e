#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

/// One line of the debug panel.
struct DebugOption {
    struct ReadOnlyText {
        std::function<std::string()> get;
    };
    struct Integer {
        std::function<int()> get;
        std::function<void(int)> set;
    };
    struct Action {
        std::function<void()> run;
    };

    std::string category;
    std::string name;
    std::variant<ReadOnlyText, Integer, Action> control;
};

/// The options that the host's debug panel lists, grouped by category.
struct DebugPanel {
    std::vector<DebugOption> options;
};

}  // namespace platform
