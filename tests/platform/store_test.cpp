/*
 * Checks a key-value store against a real file system. The tests open the engine's store, or one
 * of their own, on a path in a temporary folder, change values, and then call Save, let simulated
 * frames pass or destroy the store. What reached the disk is read back through a separate
 * SaveFile, so the store's memory cannot hide a failed write, while the folder's names and the
 * captured warnings show the rest. Small guard types alter the whole process (file size limit,
 * effective user, working folder) and put it back when their block ends.
 */
#include <chrono>
#include <climits>
#include <csignal>
#include <fstream>
#include <functional>
#include <thread>

#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/device/key_value_store.h"
#include "tests/support/engine_test.h"
#include "tests/support/temp_folder.h"

using namespace platform;
using namespace std::string_literals;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;
namespace fs = std::filesystem;

namespace {

/// While it lives, a write fails after a few bytes, even for the superuser.
class FullDisk {
public:
    // By the time this body runs, the initialiser of `handler` has already set SIGXFSZ to be
    // ignored. That order matters: the signal's default action ends the process, whereas with it
    // ignored an oversized write fails with an error the store can report.
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        // Lowers the soft limit to 4 bytes and keeps the hard one, since a process without
        // privileges could not raise a lowered hard limit again.
        const rlimit tiny{4, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    // Undoes the changes in reverse, so the signal is still ignored for as long as the tiny limit
    // holds.
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    rlimit before{};
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

/// While it lives, permissions bind even a test that runs as the superuser.
class OrdinaryUser {
public:
    // The superuser becomes kNobody; for anyone else this sets the id already in force and changes
    // nothing. The effective id alone changes, which is what lets the destructor switch back.
    OrdinaryUser() { EXPECT_EQ(seteuid(before == 0 ? kNobody : before), 0); }
    ~OrdinaryUser() { EXPECT_EQ(seteuid(before), 0); }

private:
    static constexpr uid_t kNobody = 65534;

    uid_t before = geteuid();
};

/// While it lives, relative paths start in `folder`.
class WorkingFolder {
public:
    explicit WorkingFolder(const fs::path& folder) { fs::current_path(folder); }
    ~WorkingFolder() { fs::current_path(before); }

private:
    // Initialised before the constructor's body changes the folder, so it holds the old one.
    fs::path before = fs::current_path();
};

class StoreTest : public EngineTest {
protected:
    // Parses the file afresh on each call and does not ask the store under test.
    SavedValues OnDisk() const { return SaveFile(file).Read(); }
    static SavedValues OnDiskAt(const fs::path& path) { return SaveFile(path).Read(); }

    // Gives the names in the order the system lists them, which is unspecified, so tests that
    // expect several compare without order.
    std::vector<std::string> FileNames() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.Path())) names.push_back(entry.path().filename());
        return names;
    }

    /// The engine outlives the folder, and must have nothing left to write there.
    void TearDown() override { Store().Open("/dev/null"); }

    TempFolder folder;
    // Has to stay below `folder`, from which it is initialised. Some tests point it elsewhere
    // before they open the store.
    fs::path file = folder.Path() / "save.json";
};

TEST_F(StoreTest, ValuesOutliveTheStoreAndKeepTheirTypes) {
    // Holds quotes, a line break, a backslash, a zero byte and a letter outside ASCII. The `s`
    // suffix keeps the text from ending at the zero byte.
    const std::string awkward = "{\"a\":1}\n\\ \0 é"s;
    // Neither "not" nor "there yet" exists, so the store has to create both folders.
    file = folder.Path() / "not" / "there yet" / "save.json";
    {
        // Save is not called in this block; the values reach the disk because the store is
        // destroyed at its end.
        KeyValueStore store;
        store.Open(file);
        store.SetString("text", awkward);
        store.SetInt("lowest", INT_MIN);
        store.SetInt("highest", INT_MAX);
        store.SetInt("zero", 0);
        store.SetInt("deleted", 1);
        store.DeleteKey("deleted");
    }
    Store().Open(file);
    EXPECT_EQ(OnDisk(), (SavedValues{{"text", awkward}, {"lowest", INT_MIN}, {"highest", INT_MAX}, {"zero", 0}}));
    EXPECT_EQ(Store().GetString("text"), awkward);
    // A stored 0 must differ from a missing key, which would give the fallback 7. The next two
    // lines ask for a value by the wrong type and do get the fallback.
    EXPECT_EQ(Store().GetInt("zero", 7), 0);
    EXPECT_EQ(Store().GetInt("text", 7), 7);
    EXPECT_EQ(Store().GetString("zero", "none"), "none");

    Store().DeleteAll();
    Store().Save();
    EXPECT_THAT(OnDisk(), IsEmpty());
    EXPECT_THAT(logWarnings, IsEmpty());
}

TEST_F(StoreTest, SavesWithinASecondThoughPausedAndChangingEveryFrame) {
    Store().Open(file);
    // With the scale at 0 scaled time stands still, so the store has to measure its saving
    // interval by some other time.
    SetWantedTimeScale(0);
    // 59 frames at sixty a second are just under one second. The value changes in each of them, so
    // a store that waited for a quiet moment would not have written yet.
    for (int frame = 0; frame < 59; ++frame) {
        Store().SetInt("frame", frame);
        Step();
    }
    EXPECT_TRUE(OnDisk().contains("frame"));

    // Lets the last change reach the disk first; otherwise its late write would bring the removed
    // file back.
    Run(1);
    fs::remove(file);
    // 58 is the value the loop set last, so this is a set without a change.
    Store().SetInt("frame", 58);
    Run(2);
    EXPECT_FALSE(fs::exists(file)) << "nothing changed, so nothing is written";
}

TEST_F(StoreTest, EachDamagedFileIsKeptUnderANameOfItsOwnAndWhatCanBeReadOfItStays) {
    // A row that gives contents alone expects nothing to be readable and no entry to be named in a
    // warning.
    struct Damage {
        std::string contents;
        SavedValues readable;
        std::vector<std::string> oddKeys;
    };
    const SavedValues level3{{"level", 3}};
    // The first rows are not a whole, valid JSON object: cut short, binary, followed by more text,
    // of another type, or nested 100,000 deep, which could exhaust the stack of a recursive
    // parser. The others are objects with entries that are neither text nor an int. 2147483648 is
    // one above INT_MAX and -2147483649 one below INT_MIN; 18446744073709551615 would turn into -1
    // if it were cut to 32 bits.
    const std::vector<Damage> damaged{
        {""},
        {R"({"level": 3, "mon)"},
        {"\x89PNG\xFF\0\x01"s},
        {"{\"level\": 3}\0more"s},
        {"{\"level\": \"\xFF\"}"},
        {"[1, 2]"},
        {"3"},
        {R"({"level": 1e999})"},
        {std::string(100'000, '[')},
        {R"({"level": 3, "x": 1.5})", level3, {"x"}},
        {R"({"level": 3, "x": true})", level3, {"x"}},
        {R"({"level": 3, "x": null})", level3, {"x"}},
        {R"({"x": {}, "level": 3, "name": "Ada", "y": [1]})", {{"level", 3}, {"name", "Ada"}}, {"x", "y"}},
        {R"({"level": 2147483648})", {}, {"level"}},
        {R"({"level": -2147483649})", {}, {"level"}},
        {R"({"level": 18446744073709551615})", {}, {"level"}},
        {R"({"level": 3, "x":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}", level3, {"x"}},
    };
    for (const Damage& damage : damaged) {
        // The longest contents run to over 200,000 characters, so the trace shows the first 40.
        SCOPED_TRACE(damage.contents.substr(0, 40));
        logWarnings.clear();
        folder.Write("save.json", damage.contents);
        Store().Open(file);
        Run(1);
        EXPECT_EQ(OnDisk(), damage.readable) << "what was read is written back at once";

        // One warning is expected for each odd entry, in the order of `oddKeys`, and then one that
        // names the copy.
        std::vector<testing::Matcher<const std::string&>> warnings;
        for (const std::string& key : damage.oddKeys) warnings.push_back(HasSubstr("entry \"" + key + "\""));
        warnings.push_back(HasSubstr("save.json.damaged-"));
        EXPECT_THAT(logWarnings, ElementsAreArray(warnings));
    }
    // Looks at the copies after the last case, which proves that no later copy replaced an earlier
    // one. Row 0 is in "save.json.damaged-1", row 1 in "save.json.damaged-2". Comparing inside
    // EXPECT_TRUE keeps a mismatch from printing both texts in full.
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        EXPECT_TRUE(folder.Read("save.json.damaged-" + std::to_string(i + 1)) == damaged[i].contents) << i;
    }
}

TEST_F(StoreTest, DamagedFileThatCannotBeMovedYetIsNotOverwrittenLater) {
    folder.Write("save.json", "{broken");
    // Without write permission on the folder a file in it can be read but not renamed, so the
    // damaged save cannot be set aside.
    chmod(folder.Path().c_str(), 0555);
    {
        const OrdinaryUser user;
        Store().Open(file);
        Store().SetInt("level", 1);
        Run(1);
    }
    // The new value must not have replaced the damaged file, nor may a draft be left beside it.
    EXPECT_THAT(FileNames(), ElementsAre("save.json"));

    chmod(folder.Path().c_str(), 0700);
    // Long enough for the store to try again by itself: it sets the damaged file aside first and
    // then writes the value it kept in memory.
    Run(6);
    EXPECT_EQ(folder.Read("save.json.damaged-1"), "{broken");
    EXPECT_EQ(OnDisk(), (SavedValues{{"level", 1}}));
}

TEST_F(StoreTest, FullDiskIsReportedOnceAndLeavesTheOldFileUntilThereIsRoom) {
    folder.Write("save.json", R"({"level": 3})");
    Store().Open(file);
    {
        const FullDisk full;
        Store().SetInt("level", 4);
        // Twenty seconds cover several attempts, yet the check below allows a single warning.
        Run(20);
    }
    EXPECT_THAT(logWarnings, ElementsAre(HasSubstr("Cannot write")));
    EXPECT_EQ(Store().GetInt("level"), 4);
    EXPECT_EQ(OnDisk(), (SavedValues{{"level", 3}}));
    EXPECT_THAT(FileNames(), ElementsAre("save.json"));

    // With the limit lifted the store writes the pending 4 without another change or a call to
    // Save, and says once that saving works again.
    Run(6);
    EXPECT_EQ(OnDisk(), (SavedValues{{"level", 4}}));
    EXPECT_THAT(logLines, Contains(HasSubstr("is written again")).Times(1));
}

TEST_F(StoreTest, NeverReplacesWhatIsNotAPlainFileAndSaysWhyToTheEnd) {
    fs::create_directory(folder.Path() / "folder");
    ASSERT_EQ(mkfifo((folder.Path() / "pipe").c_str(), 0600), 0);
    folder.Write("plain", "kept");
    // A link to itself, so following it ends in an error instead of at a file.
    fs::create_symlink("loop", folder.Path() / "loop");
    fs::create_symlink("drive/save.json", folder.Path() / "link");
    // The names in `places` are relative and resolve against this folder. As a local, it also
    // leaves the folder before the fixture removes it.
    const WorkingFolder here(folder.Path());
    // Each name comes with the system's reason that the warning must quote. For "link" the message
    // must also give the absolute path it leads to. The name of 300 characters exceeds the usual
    // limit of 255, and the trailing slash of "nothere/" asks for a folder.
    const std::pair<std::string, std::string> places[] = {
        {"folder", "Is a directory"},
        {"pipe", "Operation not supported"},
        {"plain/save.json", "Not a directory"},
        {"loop", "Too many levels of symbolic links"},
        {"link", "link (a link to " + (folder.Path() / "drive" / "save.json").string() + "): No such file"},
        {std::string(300, 's'), "File name too long"},
        {"nothere/", "Is a directory"},
    };
    for (const auto& [name, reason] : places) {
        logWarnings.clear();
        {
            // The second Save adds no warning of its own. The second message comes when the store
            // is destroyed with its change still unsaved.
            KeyValueStore store;
            store.Open(name);
            store.SetInt("level", 1);
            store.Save();
            store.Save();
        }
        EXPECT_THAT(logWarnings,
                    ElementsAre(AllOf(HasSubstr("Cannot write the save file"), HasSubstr(reason)),
                                AllOf(HasSubstr("The last changes could not be saved"), HasSubstr(reason))))
            << name;
    }
    // Nothing was created for the names that did not exist, and no draft remains.
    EXPECT_THAT(FileNames(), UnorderedElementsAre("folder", "pipe", "plain", "loop", "link"));
    EXPECT_TRUE(fs::is_fifo(folder.Path() / "pipe"));
    EXPECT_TRUE(fs::is_symlink(folder.Path() / "loop"));
    EXPECT_TRUE(fs::is_symlink(folder.Path() / "link"));
}

TEST_F(StoreTest, ALinkToAFolderThatIsNotThereIsWrittenThroughOnceItIs) {
    const fs::path drive = folder.Path() / "drive";
    fs::create_symlink(drive / "save.json", file);
    Store().Open(file);
    Store().SetInt("level", 1);
    Run(20);
    EXPECT_THAT(logWarnings, ElementsAre(HasSubstr(file.string() + " (a link to ")));
    // A folder missing behind a link is not created, unlike missing folders on a plain path.
    EXPECT_THAT(FileNames(), ElementsAre("save.json"));

    fs::create_directory(drive);
    Run(6);
    // The write went to the link's target; renaming a draft over `file` itself would have turned
    // the link into a plain file.
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(OnDisk(), (SavedValues{{"level", 1}}));
    EXPECT_THAT(logLines, Contains(HasSubstr("is written again")));
}

TEST_F(StoreTest, ASaveThatComesBackBehindItsLinkIsNotOverwritten) {
    fs::create_symlink("drive/save.json", file);
    Store().Open(file);
    Store().SetInt("level", 1);
    // The target's folder is missing, so the first write fails and the store goes on with a value
    // it did not read from any file.
    Run(1);

    // Stands for a drive that is mounted again with an older save on it. Writing 2 now would
    // destroy a save the store has not read.
    folder.Write("drive/save.json", R"({"level": 3})");
    Store().SetInt("level", 2);
    Run(20);
    EXPECT_EQ(folder.Read("drive/save.json"), R"({"level": 3})");
    EXPECT_THAT(logWarnings, ElementsAre(HasSubstr("No such file"), HasSubstr("has come back")));

    // Opening again reads the file that came back, so its 3 replaces the 2 held in memory.
    Store().Open(file);
    EXPECT_EQ(Store().GetInt("level"), 3);
    EXPECT_TRUE(fs::is_symlink(file));
}

TEST_F(StoreTest, LinksLeadWhereTheSystemTakesThemThoughTheirFoldersAreLinksToo) {
    const SavedValues level3{{"level", 3}};
    // Taken as text, each of these leads to a folder "other" or a file "save.json" beside the link, which are not
    // there.
    fs::create_directories(folder.Path() / "real" / "near");
    fs::create_directories(folder.Path() / "real" / "other");
    fs::create_symlink("real/near", folder.Path() / "near");
    // Since "near" is itself a link, this one is created in real/near. Its ".." is therefore
    // "real", and it leads to real/other/save.json.
    fs::create_symlink("../other/save.json", folder.Path() / "near" / "save.json");

    fs::create_directories(folder.Path() / "far" / "deep");
    folder.Write("far/save.json", R"({"level": 3})");
    fs::create_directories(folder.Path() / "close");
    fs::create_symlink("../far/deep", folder.Path() / "close" / "sub");
    // "sub" leads to far/deep, whose parent is "far", so the target is far/save.json. Dropping
    // "sub/.." as text would give close/save.json.
    fs::create_symlink("sub/../save.json", folder.Path() / "close" / "l8.json");

    Store().Open(folder.Path() / "near" / "save.json");
    Store().SetInt("level", 2);
    Store().Save();
    EXPECT_EQ(OnDiskAt(folder.Path() / "real" / "other" / "save.json"), (SavedValues{{"level", 2}}));

    Store().Open(folder.Path() / "close" / "l8.json");
    EXPECT_EQ(Store().GetInt("level"), 3);
    Store().SetInt("level", 4);
    Store().Save();
    EXPECT_EQ(OnDiskAt(folder.Path() / "far" / "save.json"), (SavedValues{{"level", 4}}));
    EXPECT_THAT(FileNames(), UnorderedElementsAre("real", "near", "far", "close"));
    EXPECT_THAT(logWarnings, IsEmpty());
}

TEST_F(StoreTest, AsManyLinksAreFollowedAsTheSystemFollowsAndNoMore) {
    folder.Write("far.json", R"({"level": 3})");
    // Linux follows at most 40 links in one path, so 40 is the last length that works and 41 the
    // first that fails.
    for (const int links : {40, 41}) {
        SCOPED_TRACE(links);
        logWarnings.clear();
        const auto link = [&](int number) { return folder.Path() / fmt::format("{}-{}", links, number); };
        // Builds a chain such as 40-0, 40-1 and so on up to 40-39, whose last link leads to
        // far.json.
        for (int number = 0; number < links; ++number) {
            fs::create_symlink(number + 1 < links ? link(number + 1).filename() : "far.json", link(number));
        }
        // Asks the system itself, and the store is then held to the same answer.
        const bool isFollowed = std::ifstream(link(0)).is_open();
        EXPECT_EQ(isFollowed, links == 40) << "as the system has it";

        Store().Open(link(0));
        EXPECT_EQ(Store().GetInt("level"), isFollowed ? 3 : 0);
        Store().SetInt("level", 4);
        Store().Save();
        EXPECT_EQ(folder.Read("far.json"), isFollowed ? "{\n  \"level\": 4\n}\n" : R"({"level": 3})");
        if (isFollowed) {
            EXPECT_THAT(logWarnings, IsEmpty());
        } else {
            EXPECT_THAT(logWarnings, ElementsAre(HasSubstr("Too many levels of symbolic links")));
        }
        EXPECT_TRUE(fs::is_symlink(link(links - 1)));
        // The round with 40 links has changed the file that both chains lead to, so it is put
        // back.
        folder.Write("far.json", R"({"level": 3})");
    }
}

TEST_F(StoreTest, AFolderThatMayBeWrittenButNotListedIsSavedIn) {
    const fs::path unlisted = folder.Path() / "unlisted";
    file = unlisted / "save.json";
    // Lets another user pass through the outer folder to reach "unlisted" without listing it.
    chmod(folder.Path().c_str(), 0711);
    for (const bool wasThere : {false, true}) {
        SCOPED_TRACE(wasThere);
        fs::remove_all(unlisted);
        if (wasThere) folder.Write("unlisted/save.json", R"({"level": 3})");
        fs::create_directories(unlisted);
        // The test's user owns the file, so others must be let in to read the 3 and not 0.
        if (wasThere) chmod(file.c_str(), 0666);
        // Write and search permission without read: files can be created, renamed and opened by
        // name, but the folder cannot be listed. It comes last because the steps above need normal
        // access.
        chmod(unlisted.c_str(), 0333);
        {
            const OrdinaryUser user;
            std::error_code denied;
            // Makes sure that listing really is denied; otherwise the test would pass without
            // testing anything.
            fs::directory_iterator(unlisted, denied);
            ASSERT_EQ(denied, std::errc::permission_denied);
            Store().Open(file);
            EXPECT_EQ(Store().GetInt("level"), wasThere ? 3 : 0);
            Store().SetInt("level", 4);
            Store().Save();
        }
        chmod(unlisted.c_str(), 0700);
        EXPECT_EQ(OnDisk(), (SavedValues{{"level", 4}}));
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(unlisted)) names.push_back(entry.path().filename());
        EXPECT_THAT(names, ElementsAre("save.json"));
        EXPECT_THAT(logWarnings, IsEmpty());
    }
}

TEST_F(StoreTest, WhatStandsWhereTheDraftGoesIsClearedAndWhatItLeadsToIsLeftAlone) {
    folder.Write("other", "kept");
    const fs::path draft = folder.Path() / "save.json.tmp";
    // Opening the draft's name for writing would go wrong in a different way each time: a link or
    // a second name would pass the bytes on to "other", a pipe without a reader would block, and a
    // folder cannot be opened for writing.
    const std::pair<std::string, std::function<void()>> places[] = {
        {"a link", [&] { fs::create_symlink("other", draft); }},
        {"a second name", [&] { fs::create_hard_link(folder.Path() / "other", draft); }},
        {"a pipe", [&] { mkfifo(draft.c_str(), 0600); }},
        {"a folder", [&] { fs::create_directory(draft); }},
        {"a killed run's draft", [&] { folder.Write("save.json.tmp", "{\"level\": 9, \"half"); }},
    };
    int level = 0;
    for (const auto& [what, place] : places) {
        SCOPED_TRACE(what);
        place();
        Store().Open(file);
        // The level rises from 1 to 5, so a file left by the previous round cannot pass for a new
        // save.
        Store().SetInt("level", ++level);
        Store().Save();
        EXPECT_EQ(OnDisk(), (SavedValues{{"level", level}}));
        EXPECT_EQ(folder.Read("other"), "kept");
        EXPECT_THAT(FileNames(), UnorderedElementsAre("save.json", "other"));
    }
    EXPECT_THAT(logWarnings, IsEmpty());
}

TEST_F(StoreTest, ASaveThatCannotBeReadIsLeftAsItIsForTheWholeRun) {
    // The file out of reach in a folder that may be written, and then the folder itself out of reach.
    for (const bool locksFolder : {false, true}) {
        SCOPED_TRACE(locksFolder);
        logWarnings.clear();
        folder.Write("save.json", R"({"level": 3})");
        chmod(folder.Path().c_str(), locksFolder ? 0 : 0777);
        chmod(file.c_str(), locksFolder ? 0600 : 0);
        {
            const OrdinaryUser user;
            Store().Open(file);
            EXPECT_EQ(Store().GetInt("level"), 0);
            Store().SetInt("level", 1);
            Run(1);
        }
        // The folder comes first, because the file cannot be reached by its path while the folder
        // is locked.
        chmod(folder.Path().c_str(), 0700);
        chmod(file.c_str(), 0600);
        // The file can be read and written again, yet the store must not touch it: it does not
        // know what the file holds.
        Run(20);
        EXPECT_EQ(folder.Read("save.json"), R"({"level": 3})");
        EXPECT_THAT(FileNames(), ElementsAre("save.json"));
        EXPECT_THAT(logWarnings,
                    ElementsAre(AllOf(HasSubstr("Cannot read the save file"), HasSubstr("Permission denied"),
                                      HasSubstr("leaves the file as it is")),
                                AllOf(HasSubstr("Cannot write"), HasSubstr("could not be read"),
                                      HasSubstr("Nothing more is saved in this run"))));

        Store().Open(file);
        EXPECT_EQ(Store().GetInt("level"), 3) << "a later run plays from it";
    }
}

TEST_F(StoreTest, NamesAsLongAsAFolderTakesAreWrittenAndKeptAside) {
    // With ".tmp" added, 251 characters just reach the limit of 255. So 252 is the first length
    // whose draft needs a shorter name, and 255 is the longest name allowed.
    for (const std::size_t length : {252, 255}) {
        SCOPED_TRACE(length);
        const std::string name(length, 'n');
        Store().Open(folder.Path() / name);
        Store().SetInt("level", 1);
        Store().Save();
        EXPECT_EQ(OnDiskAt(folder.Path() / name), (SavedValues{{"level", 1}}));
    }
    EXPECT_THAT(logWarnings, IsEmpty());

    // Cut at a whole character, so that the name of the copy is still text.
    const std::string name = std::string(244, 'n') + "ééé.json";
    // 244 letters, three two-byte characters and the five of ".json" make 255 bytes.
    ASSERT_EQ(name.size(), 255u);
    folder.Write(name, "{broken");
    Store().Open(folder.Path() / name);
    Run(1);
    // ".damaged-1" takes 10 bytes and leaves 245. Byte 245 would be the first half of an "é", so
    // the cut falls at 244.
    const std::string keptAs = std::string(244, 'n') + ".damaged-1";
    EXPECT_EQ(folder.Read(keptAs), "{broken");
    EXPECT_THAT(logWarnings, ElementsAre(HasSubstr(keptAs)));
    EXPECT_THAT(OnDiskAt(folder.Path() / name), IsEmpty());
}

TEST_F(StoreTest, AValueForThisRunAloneLeavesTheFileWithWhatItHadUntilItIsSetAgain) {
    folder.Write("save.json", R"({"flag": 1, "level": 3})");
    Store().Open(file);
    Store().SetIntForThisRun("flag", 0);
    Store().SetIntForThisRun("new", 5);
    // The fallback 7 shows that the 0 was set and is not merely what a missing key gives.
    EXPECT_EQ(Store().GetInt("flag", 7), 0);
    Store().SetInt("level", 4);
    Store().Save();
    // "flag" keeps its 1 from the file, and "new", which the file did not have, is left out.
    EXPECT_EQ(OnDisk(), (SavedValues{{"flag", 1}, {"level", 4}}));

    // Sets the value that GetInt already returns. It must still count as a change, because the
    // file says 1.
    Store().SetInt("flag", 0);
    Store().Save();
    EXPECT_EQ(OnDisk(), (SavedValues{{"flag", 0}, {"level", 4}}));
}

TEST_F(StoreTest, WritesThroughALinkAndSurvivesInvalidUtf8) {
    folder.Write("elsewhere.json", R"({"level": 3})");
    fs::create_symlink("elsewhere.json", file);
    Store().Open(file);
    // The byte 0xFF cannot occur in UTF-8, so it is written as the replacement character U+FFFD
    // instead of making the save fail.
    Store().SetString("name", "a\xFFz");
    Store().Save();
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(OnDisk(), (SavedValues{{"level", 3}, {"name", "a\uFFFDz"}}));
}

TEST_F(StoreTest, WritersKilledAtAnyMomentLeaveAWholeFile) {
    // The letter follows from the version (1 gives 'b', 26 gives 'a' again), so a file that mixes
    // two saves does not match its own version.
    const auto padding = [](int version) { return std::string(20'000, static_cast<char>('a' + version % 26)); };
    const auto saveForever = [&] {
        Store().Open(file);
        for (int version = 1;; ++version) {
            Store().SetInt("version", version);
            Store().SetString("padding", padding(version));
            Store().Save();
        }
    };
    // Also as another user in a folder that may be written but not listed, left with the drafts of the first.
    for (int round = 0; round < 60; ++round) {
        // Rounds 0 to 29 use a listed folder, 30 to 59 one that can be written but not listed.
        const bool isListed = round < 30;
        chmod(folder.Path().c_str(), isListed ? 0700 : 0333);
        // The file's return then shows that a writer has completed a save in this round.
        fs::remove(file);
        std::vector<pid_t> writers;
        for (int i = 0; i < 2; ++i) {
            const pid_t writer = fork();
            if (writer == 0) {
                constexpr uid_t kNobody = 65534;
                // Leaves without running destructors or exit handlers, which in the child would
                // act on the parent's temporary folder.
                if (!isListed && seteuid(kNobody) != 0) std::_Exit(1);
                saveForever();
            }
            // A failed fork gives -1, and kill(-1, SIGKILL) would reach every process this user
            // may signal.
            if (writer > 0) writers.push_back(writer);
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!fs::exists(file) && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
        // Spreads the kill over different moments of a save: from 0 to 4930 microseconds in steps
        // of 170, so round 45 waits 15 * 170 = 2550.
        std::this_thread::sleep_for(std::chrono::microseconds(170 * (round % 30)));
        for (const pid_t writer : writers) {
            kill(writer, SIGKILL);
            // Waiting makes sure that no writer is still running when the file is checked.
            waitpid(writer, nullptr, 0);
        }

        Store().Open(file);
        // A missing file fails here too: it gives version 0 and an empty text, while padding(0) is
        // 20,000 letters.
        ASSERT_TRUE(Store().GetString("padding") == padding(Store().GetInt("version"))) << round;
        ASSERT_LE(FileNames().size(), 2U) << "at most one draft is left behind";
    }
}

}  // namespace
