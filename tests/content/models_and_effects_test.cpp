/*
 * Checks the loading of models and effects from two sides. The shipped assets must load, and each
 * effect must show particles and then end. Small files written to a temporary folder pin down what
 * the formats mean: how a variant builds on its base, how shapes are multiplied and which field an
 * error names. Both helpers switch the assets folder, so the one called last decides where names
 * are looked up.
 */
#include "content/assets.h"
#include "content/effects.h"
#include "content/models.h"
#include "platform/animation/animator.h"
#include "tests/support/engine_test.h"
#include "tests/support/temp_folder.h"

using namespace content;
using namespace platform;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class ModelsAndEffectsTest : public EngineTest {
protected:
    /// The names of the game's own assets in `kind`.
    static std::vector<std::string> Shipped(const std::string& kind) {
        SetAssetsDir(AssetsDir());
        std::vector<std::string> names;
        for (const auto& file : std::filesystem::recursive_directory_iterator(AssetsDir() / kind)) {
            if (file.is_directory()) continue;
            names.push_back(file.path().lexically_relative(AssetsDir() / kind).replace_extension());
        }
        // Without this, an empty folder would let the tests that loop over the names pass with
        // nothing checked.
        EXPECT_FALSE(names.empty());
        return names;
    }

    void Write(const std::string& kind, const std::string& name, const std::string& text) {
        // Set here and not in the fixture's constructor, since other tests of this fixture need
        // the shipped assets.
        SetAssetsDir(folder.Path());
        folder.Write(kind + "/" + name + ".json", text);
    }

    TempFolder folder;
};

TEST_F(ModelsAndEffectsTest, EveryModelLoads) {
    for (const std::string& name : Shipped("models"))
        EXPECT_NO_THROW(AddModel(Stage().AddChild(name), LoadModel(name)));
    Step();
}

TEST_F(ModelsAndEffectsTest, EveryEffectShowsSomethingAndDiesDown) {
    for (const std::string& name : Shipped("effects")) {
        // Asking twice for the same name must give templates that compare equal.
        EXPECT_EQ(EffectTemplate(name), EffectTemplate(name));
        ParticleSystem& system = EffectTemplate(name).Instantiate({.parent = &Stage()});
        system.Play();
        // Particles must appear within 0.2 seconds of the start, and the last must be gone within
        // 2 seconds of the stop.
        EXPECT_TRUE(RunUntil([&] { return !system.Particles().empty(); }, 0.2)) << name;
        system.Stop();
        EXPECT_TRUE(RunUntil([&] { return system.Particles().empty(); }, 2)) << name;
    }
}

TEST_F(ModelsAndEffectsTest, AVariantRepaintsItsBaseAndReplacesSingleClips) {
    Write("models", "base", R"({
        "palette": {"skin": "#FF0000", "hair": "#00FF00"},
        "parts": [{"name": "Body", "shapes": [{"box": 1, "color": "skin"}, {"box": 1, "color": "accent*hair"}]}],
        "clips": {"Idle": {"length": 1}, "Hop": {"length": 1}},
        "animator": {"parameters": {"Height": ["float", 2], "Tired": "bool"}, "layers": [{
            "states": {"Idle": {"clip": "Idle"}, "Hop": {"clip": "Hop"}},
            "transitions": [{"from": "*", "to": "Hop", "when": ["Height > 1.5", "!Tired"], "fade": 0}]}]}})");
    Write("models", "variant", R"({"base": "base", "palette": {"skin": "#FFFFFF"},
        "clips": {"Hop": {"length": 1, "tracks": {"Body": {"move": [[0, 0, 0, 0], [1, 0, 4, 0]]}}}}})");
    const Model& model = LoadModel("variant");
    // The variant's palette replaces skin, so the red of the base is gone. It does not mention
    // hair, so the second shape keeps the base's green, and the accent mark in its colour becomes
    // a flag.
    EXPECT_EQ(model.parts[0].shapes[0].color, kWhite);
    EXPECT_EQ(model.parts[0].shapes[1].color, kGreen);
    EXPECT_TRUE(model.parts[0].shapes[1].isAccent);

    SceneObject& object = Stage().AddChild("Model");
    AddModel(object, model);
    Run(0.25);
    // Height starts at 2 and Tired at false, so the model goes to Hop without a fade. The
    // variant's clip rises by 4 in one second; a quarter in, easing gives 3 * 0.25^2 - 2 * 0.25^3
    // = 0.15625, and 4 times that is 0.625. A straight line would give 1, and a restart at each
    // step would hold the height near 0.
    EXPECT_NEAR(object.FindDescendant("Body")->Position().y, 0.625f, 0.001f);  // Eased, and never restarted by "*".
}

TEST_F(ModelsAndEffectsTest, ShapesAreRepeatedMirroredAndRinged) {
    Write("models", "copies", R"({"parts": [
        {"name": "Fence", "shapes": [{"box": 1, "at": [1, 0, 0], "turn": [0, 90, 0], "repeat": [2, 2, 0, 0], "mirror": true}]},
        {"name": "Wheel", "shapes": [{"cone": 1, "at": [0, 0, 2], "ring": 4}]}]})");
    // Where each shape is, and which way it faces, along x.
    const auto places = [](const Model::Part& part) {
        std::vector<std::pair<long, long>> found;
        for (const Shape& shape : part.shapes) {
            // Turns leave small rounding errors, so the values are rounded to whole numbers before
            // they are compared.
            found.emplace_back(std::lround(shape.pose.position.x), std::lround((shape.pose.rotation * kForward).x));
        }
        return found;
    };
    using Places = std::vector<std::pair<long, long>>;
    // The quarter turn makes the box face along x. Two copies, 2 apart, stand at 1 and 3, and
    // their mirror images follow at -1 and -3, facing the other way.
    EXPECT_EQ(places(LoadModel("copies").parts[0]), (Places{{1, 1}, {3, 1}, {-1, -1}, {-3, -1}}));
    // Four cones stand a quarter turn apart around the y axis, each facing outwards. The first
    // keeps its place at z 2, so its x is 0; the next is at x 2 and faces along x.
    EXPECT_EQ(places(LoadModel("copies").parts[1]), (Places{{0, 0}, {2, 1}, {0, 0}, {-2, -1}}));
}

TEST_F(ModelsAndEffectsTest, ABadModelNamesItsFileAndField) {
    // These helpers wrap one flawed piece in an otherwise plain model, so that the flaw is what
    // gets reported.
    const auto shape = [](std::string text) { return R"({"parts": [{"name": "A", "shapes": [)" + text + "]}]}"; };
    const auto clip = [](std::string text) { return R"({"parts": [{"name": "A"}], "clips": {"C": )" + text + "}}"; };
    const auto transition = [](std::string text) {
        return R"({"parts": [], "animator": {"parameters": {"P": "int"},
                   "layers": [{"states": {"S": {}}, "transitions": [)" +
               text + "]}]}}";
    };
    // The first case is a loop, since the file is itself called bad. The ring of two billion has
    // to be refused by its number, before that many shapes are built. In the track with two keys,
    // the second is blamed because its time goes back from 1 to 0.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"base": "bad"})", "base: leads back"},
        {R"({"parts": [{"name": "A", "parts": [{"name": "A"}]}]})", "parts[0].parts[0].name:"},
        {shape(R"({"box": 1, "cone": 1})"), "parts[0].shapes[0]: must name one"},
        {shape(R"({"box": 1, "color": "mauve"})"), "parts[0].shapes[0].color:"},
        {shape(R"({"box": 1, "colour": "#FFFFFF"})"), "parts[0].shapes[0].colour:"},
        {shape(R"({"box": 1, "ring": 2000000000})"), "parts[0].shapes[0].ring:"},
        {clip(R"({"length": 0})"), "clips.C.length:"},
        {clip(R"({"length": 1, "events": [[2, "Late"]]})"), "clips.C.events[0][0]:"},
        {clip(R"({"length": 1, "tracks": {"B": {}}})"), "clips.C.tracks.B:"},
        {clip(R"({"length": 1, "tracks": {"A": {"move": [[1, 0, 0, 0], [0, 0, 0, 0]]}}})"),
         "clips.C.tracks.A.move[1]:"},
        {transition(R"({"from": "S", "to": "T"})"), "animator.layers[0].transitions[0].to:"},
        {transition(R"({"from": "S", "to": "S", "when": ["P >= 1"]})"), "animator.layers[0].transitions[0].when[0]:"},
    };
    for (const auto& [text, field] : cases) {
        Write("models", "bad", text);
        // The message is searched and not compared whole, as the temporary folder's path comes
        // before the file's name. The colon ties the field to the place right after that name.
        EXPECT_THAT([] { LoadModel("bad"); }, ThrowsMessage<ContentError>(HasSubstr("bad.json: " + field)));
    }
}

TEST_F(ModelsAndEffectsTest, ABadEffectNamesItsFileAndField) {
    const std::pair<std::string, std::string> cases[] = {{R"("rate": -1)", "rate"},
                                                         {R"("burst": 1, "life": 0)", "life"},
                                                         {R"("burst": 1, "speed": [2, 1])", "speed"},
                                                         {R"("burst": 1, "colors": [])", "colors"},
                                                         {R"("burst": 1, "sped": 1)", "sped"}};
    for (const auto& [fields, field] : cases) {
        // The fields are put into a single emitter, hence the index 0 in the complaint. The last
        // case is a misspelt speed, which must be refused and not passed over.
        Write("effects", "bad", R"({"emitters": [{"box": 1, )" + fields + "}]}");
        EXPECT_THAT([] { EffectTemplate("bad"); },
                    ThrowsMessage<ContentError>(HasSubstr("bad.json: emitters[0]." + field)));
    }
}

}  // namespace
