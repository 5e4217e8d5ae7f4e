/*
 * Writes small SVG files into a temporary folder and loads them through LoadSprite, checking the
 * size, pivot and border it reads and the message of the ContentError it throws. The last test
 * turns to the game's own assets and loads each sprite there by name.
 */
#include "content/sprites.h"

#include "content/assets.h"
#include "tests/support/engine_test.h"
#include "tests/support/temp_folder.h"

using namespace content;
using namespace platform;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class SpritesTest : public EngineTest {
protected:
    // The folder is a member, so it exists by the time this body runs.
    SpritesTest() { SetAssetsDir(folder.Path()); }

    TempFolder folder;
};

TEST_F(SpritesTest, ReadsTheRootElementOnly) {
    // The stroke-width placed first must not pass for width. Single quotes, blanks round the
    // equals sign, a line break and a px suffix are accepted.
    folder.Write("sprites/hand.svg", R"(<?xml version="1.0"?>
        <svg stroke-width="9" width = '80px'
             height="120" data-pivot="10 20" data-border="8"><rect width="1" height="2"/></svg>)");
    folder.Write("sprites/plain.svg", R"(<svg width="80" height="120"><g data-border="5"/></svg>)");

    const Sprite* hand = LoadSprite("hand");
    EXPECT_EQ(hand->size, Vec2(80, 120));
    // The file counts the pivot from the top and the sprite from the bottom, so 20 in a height of
    // 120 becomes 100. Without data-pivot it is the centre, as for plain below.
    EXPECT_EQ(hand->pivot, Vec2(10, 100));
    EXPECT_EQ(hand->border, 8);
    // The same pointer, so a second load hands out the sprite already read.
    EXPECT_EQ(LoadSprite("hand"), hand);
    EXPECT_EQ(LoadSprite("plain")->pivot, Vec2(40, 60));
    // The border of 5 sits on a child element, so it does not count.
    EXPECT_EQ(LoadSprite("plain")->border, 0);
}

TEST_F(SpritesTest, FaultsNameTheFileAndTheAttribute) {
    // A border of 5 is refused at 8 by 8 although 8 passed above at 80 by 120: the limit depends
    // on the size.
    const std::pair<std::string, std::string> cases[] = {
        {"", "cannot be read"},
        {R"(<svg width="8" height="8"><rect)", "is not a whole"},
        {R"(<svg width=8></svg>)", "the <svg> tag is malformed"},
        {R"(<svg width="8></svg>)", "the <svg> tag is malformed"},
        {R"(<svg width="8"></svg>)", "height: is missing"},
        {R"(<svg width="100%" height="8"></svg>)", "width: must be a number"},
        {R"(<svg width="0" height="8"></svg>)", "width and height"},
        {R"(<svg width="8" height="8" data-border="5"></svg>)", "data-border"},
        {R"(<svg width="8" height="8" data-pivot="5"></svg>)", "data-pivot"},
    };
    for (const auto& [svg, problem] : cases) {
        // One name serves each case in turn, so a failed load must leave nothing behind, or the
        // next case would get an old result.
        folder.Write("sprites/bad.svg", svg);
        EXPECT_THAT([] { LoadSprite("bad"); }, ThrowsMessage<ContentError>(HasSubstr("bad.svg: " + problem))) << svg;
    }
}

TEST_F(SpritesTest, EverySpriteOfTheGameLoads) {
    SetAssetsDir(AssetsDir());
    const std::filesystem::path sprites = AssetsDir() / "sprites";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sprites)) {
        if (entry.path().extension() != ".svg") continue;
        // Turns a path into the name LoadSprite takes: a/b.svg under sprites is loaded as a/b. A
        // failure does not stop the loop, so one run reports each broken file.
        EXPECT_NO_THROW(LoadSprite(entry.path().lexically_relative(sprites).replace_extension().string()));
    }
}

}  // namespace
