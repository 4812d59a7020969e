/*
 * Runs SaveStore on real temporary folders and checks three things against each other: what the
 * store answers from memory, what JSON is on disk, and what it logs or reports as a problem. Many
 * tests act through one store and then open another on the same folder to play the next start, so
 * the first usually has to be destroyed before that. The log belongs to the fixture, so error
 * counts add up over the stores of one test unless a test brings its own. One test kills child
 * processes in the middle of recording, and the last one checks the default folder through
 * environment variables.
 */
#include "platform/save/SaveStore.h"

#include "platform/core/Log.h"
#include "tests/support/World.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sv {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Makes the parents itself, because several tests place a file before any store has made the
// folder. The stream is a temporary, so the text is written out and the file closed before this
// returns.
void writeText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Keeps the log's order, which the tests rely on when they look at errors[0] and errors[1].
std::vector<std::string> errorLines(const Log& log) {
    std::vector<std::string> lines;
    for (const auto& line : log.lines())
        if (line.level == LogLevel::Error) lines.push_back(line.text);
    return lines;
}

// A fresh temporary directory per test; the store lives two levels below it so that the
// first write has to create parents.
class SaveStoreTest : public ::testing::Test {
protected:
    fs::path dir() const { return root_.path() / "data" / "sunnyvilla"; }
    fs::path file() const { return dir() / SaveStore::kFileName; }
    fs::path aside(int n) const { return dir() / (std::string(SaveStore::kFileName) + ".corrupt-" + std::to_string(n)); }

    test::TempDir root_;
    Log log_;
};

TEST_F(SaveStoreTest, FlagsSurviveARestart) {
    {
        SaveStore store(dir(), log_);
        EXPECT_TRUE(fs::is_directory(dir()));  // made at once, to be locked before anything is read
        store.record("Gotmaindoor");
        store.record("Gotnapkin");
    }
    // The block above has ended the first store, so this one reads only what reached the disk.
    const SaveStore reopened(dir(), log_);
    EXPECT_EQ(reopened.keys(), (std::vector<std::string>{"Gotmaindoor", "Gotnapkin"}));
    EXPECT_TRUE(reopened.has("Gotnapkin"));
    EXPECT_TRUE(reopened.getBool("Gotnapkin"));
    EXPECT_FALSE(reopened.has("Gotice"));
    EXPECT_FALSE(reopened.getBool("Gotice"));
    // nlohmann reads a list of string and value pairs as an object, so this compares content and
    // not spacing or key order.
    EXPECT_EQ(json::parse(readText(file())), json({{"Gotmaindoor", true}, {"Gotnapkin", true}}));
    // The save is the only entry in the folder: neither a lock file nor a temporary file stays
    // behind.
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(dir()), {}), std::vector<fs::path>{file()});
    EXPECT_TRUE(errorLines(log_).empty());
}

TEST_F(SaveStoreTest, RecordingAFlagAgainLeavesTheFileUntouched) {
    SaveStore store(dir(), log_);
    store.record("Gotye1");
    struct stat before {};
    ASSERT_EQ(::stat(file().c_str(), &before), 0);
    const std::string content = readText(file());

    store.record("Gotye1");
    struct stat after {};
    ASSERT_EQ(::stat(file().c_str(), &after), 0);
    // Comparing content alone would miss a rewrite with the same bytes, so the inode and the
    // modification time are compared too.
    EXPECT_EQ(after.st_ino, before.st_ino);  // every write renames a new file in
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(readText(file()), content);

    store.record("Gotye2");
    ASSERT_EQ(::stat(file().c_str(), &after), 0);
    // The replacement is created while the old file still holds its inode, so the two numbers have
    // to differ.
    EXPECT_NE(after.st_ino, before.st_ino);
}

TEST_F(SaveStoreTest, StoredFalseIsPresentButReadsFalse) {
    writeText(file(), R"({"Gotmelt": false})");
    SaveStore store(dir(), log_);
    EXPECT_TRUE(store.has("Gotmelt"));
    EXPECT_FALSE(store.getBool("Gotmelt"));

    // The key is already present here, so record() has to look at the value and not just at
    // presence to know that a write is due.
    store.record("Gotmelt");
    EXPECT_TRUE(store.getBool("Gotmelt"));
    EXPECT_EQ(json::parse(readText(file())), json({{"Gotmelt", true}}));
}

TEST_F(SaveStoreTest, DeleteAllRemovesTheFileAndEveryFlag) {
    SaveStore store(dir(), log_);
    store.record("Gotlemongamestart");
    store.record("Gotmaindoor");
    store.deleteAll();
    EXPECT_TRUE(store.keys().empty());
    EXPECT_FALSE(store.has("Gotmaindoor"));
    EXPECT_FALSE(fs::exists(file()));
    // A log of its own keeps whatever a second store reports, while the first is still open, out
    // of log_, which must stay free of errors.
    Log peek;
    EXPECT_TRUE(SaveStore(dir(), peek).keys().empty());

    store.deleteAll();  // no file: nothing to do
    fs::remove_all(dir());
    store.deleteAll();  // no directory either
    EXPECT_TRUE(errorLines(log_).empty());

    // The folder was removed above, so this record has to make it again before it can write.
    store.record("Gotlemongamestart");
    EXPECT_EQ(json::parse(readText(file())), json({{"Gotlemongamestart", true}}));
}

TEST_F(SaveStoreTest, AutoSaveWritesWhatIsHeld) {
    SaveStore store(dir(), log_);
    // With no flag held, the automatic save does not create an empty file.
    store.autoSave();
    EXPECT_FALSE(fs::exists(file()));

    store.record("Gotlockerkey");
    // The file goes away behind the store's back, after a successful write. The automatic save
    // must still bring it back from memory.
    fs::remove(file());
    store.autoSave();
    EXPECT_EQ(json::parse(readText(file())), json({{"Gotlockerkey", true}}));
    EXPECT_TRUE(errorLines(log_).empty());
}

struct CorruptCase {
    const char* name;
    const char* content;
    const char* reason;  // a fragment of the logged reason
};

// The fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class CorruptSaveFile : public SaveStoreTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptSaveFile, IsMovedAsideReportedOnceAndReplacedByAFreshFile) {
    const std::string content = GetParam().content;
    writeText(file(), content);

    SaveStore store(dir(), log_);
    EXPECT_TRUE(store.keys().empty());
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_EQ(readText(aside(1)), content);
    const auto errors = errorLines(log_);
    ASSERT_EQ(errors.size(), 1u);
    // Counts lines of every level, so the move is not accompanied by a warning or a note either.
    EXPECT_EQ(log_.count(), 1u);
    EXPECT_NE(errors[0].find(file().string() + " ("), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(aside(1).string()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(GetParam().reason), std::string::npos) << errors[0];
    EXPECT_EQ(store.takeNewProblems(), std::vector<SaveProblem>{SaveProblem::SetAside});
    EXPECT_TRUE(store.takeNewProblems().empty()) << "told once";

    store.record("Gotlemongamestart");
    EXPECT_EQ(json::parse(readText(file())), json({{"Gotlemongamestart", true}}));
    EXPECT_EQ(readText(aside(1)), content);
    EXPECT_EQ(log_.count(), 1u);
}

// Text cut short, no text at all, valid JSON of the wrong kind, and a number beyond the range of a
// double, which the parser refuses as an overflow and not as bad syntax.
INSTANTIATE_TEST_SUITE_P(SaveStore, CorruptSaveFile,
                         ::testing::Values(CorruptCase{"TornJson", R"({"Gotmaindoor": tr)", "parse error"},
                                           CorruptCase{"Empty", "", "parse error"},
                                           CorruptCase{"Array", "[true]", "not a JSON object but array"},
                                           CorruptCase{"NumberTooLarge", R"({"Gotmaindoor": 1e400})", "number overflow"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveStoreTest, AValueThatIsNotABooleanKeepsItsKeyAndTheOtherFlags) {
    writeText(file(), R"({"Gotmaindoor": true, "Gotnapkin": 1, "Gotice": "yes"})");
    SaveStore store(dir(), log_);
    // Keys come back sorted, not in file order, and the errors below follow the same order: Gotice
    // before Gotnapkin.
    EXPECT_EQ(store.keys(), (std::vector<std::string>{"Gotice", "Gotmaindoor", "Gotnapkin"}));
    EXPECT_TRUE(store.getBool("Gotmaindoor"));
    EXPECT_FALSE(store.getBool("Gotnapkin"));
    const auto errors = errorLines(log_);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("\"Gotice\" in " + file().string() + " is not a boolean"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("\"Gotnapkin\""), std::string::npos) << errors[1];
    EXPECT_FALSE(fs::exists(aside(1)));
    EXPECT_TRUE(store.takeNewProblems().empty()) << "nothing was lost";

    // The next write stores false where the file had 1 and "yes".
    store.record("Gotlemon");
    EXPECT_EQ(json::parse(readText(file())),
              json({{"Gotice", false}, {"Gotlemon", true}, {"Gotmaindoor", true}, {"Gotnapkin", false}}));
}

TEST_F(SaveStoreTest, ASecondCorruptionKeepsTheFirstMovedAsideFile) {
    writeText(file(), "first");
    // This temporary store moves "first" aside, writes a fresh save and is gone at the end of the
    // statement, before the file is spoiled again.
    SaveStore(dir(), log_).record("Gotmelt");
    writeText(file(), "second");
    const SaveStore store(dir(), log_);
    EXPECT_EQ(readText(aside(1)), "first");
    EXPECT_EQ(readText(aside(2)), "second");
    EXPECT_EQ(errorLines(log_).size(), 2u);
}

TEST_F(SaveStoreTest, AFileWhereTheDirectoryShouldBeKeepsFlagsInMemory) {
    for (const fs::path& blocker : {dir(), dir().parent_path()}) {
        SCOPED_TRACE(blocker);
        Log log;
        // The first round ends with a real folder at dir(), which would stop the second from
        // putting a file at its parent.
        fs::remove_all(root_.path() / "data");
        writeText(blocker, "in the way");

        SaveStore store(dir(), log);
        EXPECT_NO_THROW(store.record("Gotcoin1"));
        EXPECT_NO_THROW(store.record("Gotcoin2"));
        EXPECT_TRUE(store.has("Gotcoin1"));
        EXPECT_TRUE(store.has("Gotcoin2"));
        const auto errors = errorLines(log);
        // One error for each record() and none from the start itself.
        ASSERT_EQ(errors.size(), 2u);
        EXPECT_NE(errors[0].find("could not write " + file().string()), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("Not a directory"), std::string::npos) << errors[0];

        // The file is behind, so recording a held flag again and the automatic save both try.
        store.record("Gotcoin1");
        // Two more failed attempts, so the count goes from 2 to 4.
        store.autoSave();
        EXPECT_EQ(errorLines(log).size(), 4u);
        store.deleteAll();  // there is no file to delete
        EXPECT_EQ(errorLines(log).size(), 4u);

        // This write fails as well, but the flag is held. Once the blocker is gone, recording it
        // again writes the file, without Gotcoin1 and Gotcoin2, which deleteAll() dropped from
        // memory.
        store.record("Gotcoin3");
        fs::remove(blocker);
        store.record("Gotcoin3");
        EXPECT_EQ(json::parse(readText(file())), json({{"Gotcoin3", true}}));
    }
}

// The names a killed writer of one of the folder's files leaves, and names a player may
// give files of their own that look alike: every cut of a real one, every one with a
// character more, and every one with a character of the unique part that mkostemp never
// writes.
struct StrayNames {
    std::vector<std::string> stray;
    std::vector<std::string> kept;
};

// For "Window.json" (11 characters) the temporary name has 22. Cuts of 12 to 21 characters give 10
// names to keep, the extra characters 3, and four odd characters in each of the last six places
// 24: 37 in all. The cut starts one past the file's own length, so the real file's name is never
// listed.
StrayNames strayNamesFor(const std::vector<std::string>& files) {
    StrayNames names;
    for (const std::string& file : files) {
        const std::string temporary = file + ".tmp-aZ09xQ";
        names.stray.push_back(temporary);
        for (std::size_t n = file.size() + 1; n < temporary.size(); ++n) names.kept.push_back(temporary.substr(0, n));
        for (const char extra : {'x', '.', '-'}) names.kept.push_back(temporary + extra);
        for (std::size_t i = temporary.size() - 6; i < temporary.size(); ++i)
            for (const char odd : {'.', '-', '_', ' '}) {
                std::string name = temporary;
                name[i] = odd;
                names.kept.push_back(name);
            }
    }
    names.kept.push_back("SaveFile.json.tmpl-notes");
    return names;
}

TEST_F(SaveStoreTest, TheStartRemovesOnlyTheTemporaryFilesTheStoreMakes) {
    const std::vector<std::string> beside{"Consent.json", "Window.json"};
    std::vector<std::string> files = beside;
    files.push_back(SaveStore::kFileName);
    const StrayNames names = strayNamesFor(files);
    for (const auto& name : names.stray) writeText(dir() / name, "{\"Gothalf\": tr");
    for (const auto& name : names.kept) writeText(dir() / name, "the player's");

    // The cleaning happens in the constructor, and covers the files named in `beside` as well as
    // the save.
    const SaveStore store(dir(), log_, beside);
    for (const auto& name : names.stray) EXPECT_FALSE(fs::exists(dir() / name)) << name;
    for (const auto& name : names.kept) EXPECT_EQ(readText(dir() / name), "the player's") << name;
}

// Records Got<first>, Got<first+1>, … and reports each index on `pipe` once record() has
// returned; runs until killed.
[[noreturn]] void recordUntilKilled(const fs::path& dir, int first, int pipe) {
    Log log;
    SaveStore store(dir, log);
    // The index is sent only after record() returns, so a number the parent reads stands for a
    // finished save. A kill between the two leaves a flag saved but unreported; the next child
    // starts at that index and records it again.
    for (int i = first;; ++i) {
        store.record("Got" + std::to_string(i));
        if (::write(pipe, &i, sizeof i) != sizeof i) ::_exit(1);
    }
}

TEST_F(SaveStoreTest, AKilledWriterLeavesAValidFileWithEveryRecordedFlag) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicroseconds(0, 3000);
    std::set<int> confirmed;
    int next = 0;

    for (int round = 0; round < 200; ++round) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            recordUntilKilled(dir(), next, fds[1]);
        }
        ::close(fds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // Ends at end of file, which comes only because the child is dead and the parent has
        // closed its own write end; otherwise read() would wait forever.
        for (int index = 0; ::read(fds[0], &index, sizeof index) == sizeof index;) {
            confirmed.insert(index);
            next = std::max(next, index + 1);
        }
        ::close(fds[0]);

        Log log;
        const SaveStore reopened(dir(), log);
        // A kill in the middle of a write must not cost the next start even one log line. The
        // message is evaluated only on failure, when the log has a first line to show.
        ASSERT_EQ(log.count(), 0u) << "round " << round << ": " << log.lines().front().text;
        for (const int index : confirmed)
            ASSERT_TRUE(reopened.has("Got" + std::to_string(index))) << "round " << round << ", flag " << index;
    }
    // Without this, the test would pass even if each child died before reporting a flag.
    EXPECT_GT(confirmed.size(), 0u);
}

// Sets or clears environment variables for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied, because the text getenv() points to may change once the variable is set again.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

private:
    const char* name_;
    // Empty when the variable was not set, so the destructor clears it again; a variable set to an
    // empty text is restored as such.
    std::optional<std::string> old_;
};

TEST(DefaultSaveDirectory, PrefersAnAbsoluteXdgDataHome) {
    struct Case {
        const char* dataHome;
        const char* expected;
    };
    const ScopedEnv home("HOME", "/home/player");
    // Only the absolute path is used. Unset, empty and relative values all fall back to
    // .local/share under HOME.
    for (const Case& c : {Case{"/xdg/data", "/xdg/data/somegame"},
                          Case{nullptr, "/home/player/.local/share/somegame"},
                          Case{"", "/home/player/.local/share/somegame"},
                          Case{"relative/data", "/home/player/.local/share/somegame"}}) {
        const ScopedEnv dataHome("XDG_DATA_HOME", c.dataHome);
        EXPECT_EQ(defaultSaveDirectory("somegame"), fs::path(c.expected)) << (c.dataHome ? c.dataHome : "(unset)");
    }
}

}  // namespace
}  // namespace sv
