/*
 * Turns the JSON of a model's clips and animator into one graph that refers to clips, parameters
 * and states by index. The reader collects names in tables as it goes, so order matters: parts
 * come from the model at construction, then the clips, then the animator, whose states look up
 * both clips and parameters. Within a layer, all states are read before the transitions that name
 * them. Errors are raised on the JSON value they concern.
 */
#include "content/animation.h"

#include <sstream>

#include "platform/animation/animator.h"

namespace content {

using namespace platform;

namespace {

/// Seconds. Clips are baked, so their length bounds their memory.
constexpr int kLongestClip = 60;

using Graph = AnimatorGraph;

/// The names of one kind of thing, in the order of their indices.
struct Names {
    // Serves only the error text, as in "there is no clip named run".
    std::string kind;
    std::vector<std::string> names;

    // Gives the first match in a linear search. The caller passes `where` so that the error points
    // at the right place in the file, even when the name is only a piece of its text.
    int IndexOf(const std::string& name, const Json& where) const {
        const auto found = std::ranges::find(names, name);
        if (found == names.end()) where.Fail("there is no " + kind + " named " + name);
        return static_cast<int>(found - names.begin());
    }
    int IndexOf(const Json& reference) const { return IndexOf(reference.As<std::string>(), reference); }
};

// Both ends are allowed: a clip of length 2 takes the times 0 and 2 but not 2.1. The clip's length
// must have been read before this is called.
float ReadMoment(const Json& json, const Clip& clip) {
    const auto time = json.As<float>();
    if (time < 0 || time > clip.length) json.Fail("must lie within the clip's length");
    return time;
}

// Keys must be listed in order of time, though equal times pass: 0, 0.5, 0.5, 1 is accepted, while
// 0, 0.5, 0.4 fails at the third key.
std::vector<Clip::Key> ReadKeys(const Json& json, const Clip& clip) {
    std::vector<Clip::Key> keys;
    for (const Json& key : json.AtLeast(1)) {
        const auto numbers = key.As<std::vector<float>>();
        if (numbers.size() != 4) key.Fail("must be [time, x, y, z]");
        // Reads the time again from its own item, so that a time out of range is reported there
        // and not on the whole key.
        const float time = ReadMoment(key.Items()[0], clip);
        if (!keys.empty() && time < keys.back().time) key.Fail("must not be earlier than the key before it");
        keys.push_back({time, {numbers[1], numbers[2], numbers[3]}});
    }
    return keys;
}

std::vector<Clip::Cue> ReadCues(const Json& json, const Clip& clip) {
    std::vector<Clip::Cue> cues;
    for (const Json& event : json.Items()) {
        const std::vector<Json> items = event.Items();
        if (items.size() != 2) event.Fail("must be [time, name]");
        cues.push_back({ReadMoment(items[0], clip), items[1].As<std::string>()});
    }
    // Cues, unlike keys, may stand in any order in the file. The stable sort keeps the file's
    // order among cues of the same time.
    std::ranges::stable_sort(cues, {}, &Clip::Cue::time);
    return cues;
}

/// The states that a transition's `from` names.
std::vector<int> ReadSources(const Json& from, const Names& states, int to) {
    // A list must hold at least one name, and a lone name gives one source. With the states idle,
    // run and die, and die (2) as the target, "*" gives 0 and 1.
    std::vector<int> sources;
    if (from.IsList()) {
        for (const Json& state : from.AtLeast(1)) sources.push_back(states.IndexOf(state));
    } else if (from.As<std::string>() == "*") {
        for (int state = 0; state < std::ssize(states.names); ++state) {
            // The wildcard leaves out the target, so it never makes a state lead to itself. Naming
            // the target outright still does.
            if (state != to) sources.push_back(state);
        }
    } else {
        sources.push_back(states.IndexOf(from));
    }
    return sources;
}

/// Builds a graph, turning the names in the file into indices.
class GraphReader {
public:
    explicit GraphReader(const Model& model) {
        for (const Model::Part& part : model.parts) parts.names.push_back(part.name);
    }

    void AddClip(const std::string& name, const Json& json) {
        // Appended together with the clip below, so that a name's index is also the clip's index
        // in the graph. AddParameter and ReadLayer keep their lists in step in the same way.
        clips.names.push_back(name);
        Clip& clip = graph.clips.emplace_back();
        clip.name = name;
        // Read and checked ahead of the events and tracks, whose times are measured against it.
        clip.length = json["length"].As<float>();
        json.Require(clip.length > 0 && clip.length <= kLongestClip, "length",
                     "must be above 0 and at most " + std::to_string(kLongestClip));
        json.Read("loop", clip.loops);
        json.Read("linear", clip.isLinear);
        if (const auto events = json.Find("events")) clip.cues = ReadCues(*events, clip);
        if (const auto tracks = json.Find("tracks")) {
            for (const auto& [part, channels] : tracks->Fields()) AddTracks(clip, part, channels);
        }
    }

    void AddAnimator(const Json& json) {
        // Parameters go first, because the states and conditions of the layers look them up.
        if (const auto declared = json.Find("parameters")) {
            for (const auto& [name, parameter] : declared->Fields()) AddParameter(name, parameter);
        }
        for (const Json& layer : json["layers"].AtLeast(1)) graph.layers.push_back(ReadLayer(layer));
    }

    // Filled step by step by AddClip and AddAnimator. ReadAnimation moves it out at the end, after
    // which the reader is spent.
    Graph graph;

private:
    void AddTracks(Clip& clip, const std::string& part, const Json& json) {
        static constexpr std::pair<const char*, Channel> kChannels[] = {
            {"move", Channel::Move}, {"turn", Channel::Turn}, {"scale", Channel::Scale}};
        // Called for its check alone. The index is dropped, since the graph's property is keyed by
        // the part's name and the channel.
        parts.IndexOf(part, json);
        for (const auto& [name, channel] : kChannels) {
            const auto keys = json.Find(name);
            if (keys) clip.AddTrack(graph.PropertyOf({part, channel}), channel, ReadKeys(*keys, clip));
        }
    }

    void AddParameter(const std::string& name, const Json& json) {
        // A lone kind is wrapped in a list, so that the kind is the first item in both forms:
        // "bool" or ["int", 3].
        const std::vector<Json> items = json.IsList() ? json.Items() : std::vector{json};
        if (json.IsList() && items.size() != 2) json.Fail("must be a kind, or [kind, default]");
        Graph::Parameter& parameter = graph.parameters.emplace_back(Graph::Parameter{AnimatorHash(name)});
        // Of the four kinds, only the difference between a trigger and the rest is kept in the
        // graph.
        parameter.isTrigger =
            items[0].OneOf<bool>({{"trigger", true}, {"bool", false}, {"int", false}, {"float", false}});
        // Either sort of default ends up as a number: ["int", 3] gives 3 and ["bool", true] gives
        // 1.
        if (json.IsList()) parameter.initial = items[1].IsNumber() ? items[1].As<float>() : items[1].As<bool>();
        parameters.names.push_back(name);
    }

    Graph::Layer ReadLayer(const Json& json) const {
        Graph::Layer layer;
        json.Read("weight", layer.weight);
        json.Require(layer.weight >= 0 && layer.weight <= 1, "weight", "must be from 0 to 1");

        // The table belongs to this layer alone, so a transition cannot name a state of another
        // layer.
        Names states{"state"};
        for (const auto& [name, state] : json["states"].Fields()) {
            states.names.push_back(name);
            layer.states.push_back(ReadState(name, state));
        }
        json.Require(!layer.states.empty(), "states", "must hold a state");

        if (const auto transitions = json.Find("transitions")) {
            // Runs after all states are in the table, as a transition may name one that stands
            // later in the file.
            for (const Json& each : transitions->Items()) {
                const Graph::Transition transition = ReadTransition(each, states);
                for (const int source : ReadSources(each["from"], states, transition.to)) {
                    // Each source gets its own copy, and a state's transitions keep the order of
                    // the file.
                    layer.states[source].transitions.push_back(transition);
                }
            }
        }
        return layer;
    }

    Graph::State ReadState(const std::string& name, const Json& json) const {
        Graph::State state{name};
        // With `blend`, `clips` must list exactly two names: the first becomes the state's clip,
        // and the second goes into the mix with the parameter that `blend` names. A state with
        // neither `blend` nor `clip` keeps the default clip.
        if (const auto blend = json.Find("blend")) {
            const std::vector<Json> pair = json["clips"].Items();
            json.Require(pair.size() == 2, "clips", "must list two clips");
            state.clip = clips.IndexOf(pair[0]);
            state.mix = {clips.IndexOf(pair[1]), parameters.IndexOf(*blend)};
        } else if (const auto clip = json.Find("clip")) {
            state.clip = clips.IndexOf(*clip);
        }
        json.Read("speed", state.speed);
        if (const auto speedBy = json.Find("speedBy")) state.speedParameter = parameters.IndexOf(*speedBy);
        return state;
    }

    Graph::Transition ReadTransition(const Json& json, const Names& states) const {
        Graph::Transition transition{states.IndexOf(json["to"])};
        // Without `when`, the list of conditions stays empty.
        if (const auto when = json.Find("when")) {
            for (const Json& condition : when->Items()) transition.conditions.push_back(ReadCondition(condition));
        }
        json.Read("exit", transition.exit);
        json.Read("fade", transition.fade);
        json.Require(transition.exit >= 0, "exit", "must not be negative");
        json.Require(transition.fade >= 0, "fade", "must not be negative");
        return transition;
    }

    Graph::Condition ReadCondition(const Json& json) const {
        using enum Graph::Condition::Test;
        static const std::map<std::string, Graph::Condition::Test> kTests{
            {"==", Equal}, {"!=", NotEqual}, {">", Greater}, {"<", Less}};

        std::istringstream words(json.As<std::string>());
        std::string name;
        std::string test;
        // Words are split at spaces only, so "speed > 0.5" has three, while "speed>0.5" is one
        // word and is looked up whole as a parameter's name.
        if (!(words >> name >> test)) {
            // The short form: "grounded" becomes NotEqual and "!grounded" becomes Equal, both with
            // the value that a condition has by default.
            const bool isNegated = name.starts_with('!');
            return {parameters.IndexOf(name.substr(isNegated ? 1 : 0), json), isNegated ? Equal : NotEqual};
        }
        float value = 0;
        // The number must end the text, so "speed > 0.5 fast" is refused, and so is a space after
        // the number.
        if (!kTests.contains(test) || !(words >> value) || !words.eof()) {
            json.Fail("must be a name, !name, or a name, one of == != > < and a number");
        }
        return {parameters.IndexOf(name, json), kTests.at(test), value};
    }

    // Filled once from the model and used only to check the names of tracks.
    Names parts{"part"};
    Names clips{"clip"};
    Names parameters{"parameter"};
};

}  // namespace

Graph ReadAnimation(const Model& model, const std::map<std::string, Json>& clips, const std::optional<Json>& animator) {
    GraphReader reader(model);
    // The map is walked in the order of its keys, so clips named run, idle and attack get the
    // indices 2, 1 and 0.
    for (const auto& [name, clip] : clips) reader.AddClip(name, clip);
    if (animator) reader.AddAnimator(*animator);
    // A member is not moved implicitly on return; without the move the whole graph would be
    // copied.
    return std::move(reader.graph);
}

}  // namespace content
