// The save store against what a player's machine can do to its save: each row prepares the
// save directory, starts a game that records a flag (or starts a new game), then starts the
// next game, and reports what each start saw and what is on disk afterwards.
//
// Permissions only mean something to an unprivileged user, so each row runs in a child
// process; run as root, the child drops to a spare uid first (and mounts its small file
// system for the full-disk row in a mount namespace of its own).

#include "platform/save/SaveStore.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <chrono>
#include <functional>
#include <optional>
#include <random>
#include <thread>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <grp.h>
#include <sched.h>
#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/save/SafeFile.h"
#include "tests/support/World.h"

namespace sv {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kSpareUid = 61999;
constexpr const char* kOldSave = R"({"Gotold": true})";

void writeText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& w : words) text += (text.empty() ? "" : ",") + w;
    return text;
}

const char* problemName(SaveProblem p) {
    switch (p) {
        case SaveProblem::SetAside: return "SetAside";
        case SaveProblem::Unreadable: return "Unreadable";
        case SaveProblem::ReadOnly: return "ReadOnly";
        case SaveProblem::InUse: return "InUse";
        case SaveProblem::WriteFailed: return "WriteFailed";
        case SaveProblem::DeleteFailed: return "DeleteFailed";
        case SaveProblem::SessionSetAside: return "SessionSetAside";
    }
    return "?";
}

// The save file as a player would find it: its kind, a regular file's permissions and
// flags, and anything else the store left in the directory.
std::string describeOnDisk(const fs::path& dir) {
    const fs::path file = dir / SaveStore::kFileName;
    struct stat info {};
    std::string text;
    if (::lstat(file.c_str(), &info) != 0) text = "missing";
    else if (S_ISLNK(info.st_mode)) text = "link to " + fs::read_symlink(file).string();
    else if (S_ISFIFO(info.st_mode)) text = "fifo";
    else if (S_ISDIR(info.st_mode)) text = "directory";
    else {
        const mode_t mode = info.st_mode & 0777;
        ::chmod(file.c_str(), mode | S_IRUSR);  // to look inside a file made unreadable
        const std::string contents = readText(file);
        ::chmod(file.c_str(), mode);
        char octal[8];
        std::snprintf(octal, sizeof octal, "%03o", static_cast<unsigned>(mode));
        const auto doc = nlohmann::json::parse(contents, nullptr, false);
        text = std::string(octal) + " " + (doc.is_discarded() ? std::to_string(contents.size()) + " bytes" : doc.dump());
    }
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec))
        if (entry.path().filename() != SaveStore::kFileName && entry.path().filename() != "filler")
            text += " + " + entry.path().filename().string();
    return text;
}

enum class Play { RecordAFlag, NewGame };

struct Row {
    const char* name;
    std::function<void(const fs::path& dir)> prepare;  // as the player, on an empty directory
    Play play;
    // What the report must read.
    const char* firstStart;
    const char* problems;
    const char* nextStart;
    const char* onDisk;
    bool smallFileSystem = false;
};

struct Report {
    std::string firstStart, problems, nextStart, onDisk;
};

Report playRow(const Row& row, const fs::path& dir) {
    row.prepare(dir);
    Report report;
    {
        Log log;
        SaveStore store(dir, log);
        report.firstStart = joined(store.keys());
        if (row.play == Play::NewGame) store.deleteAll();
        store.record(row.play == Play::NewGame ? "Gotlemongamestart" : "Gotnew");
        std::vector<std::string> names;
        for (const SaveProblem p : store.takeNewProblems()) names.emplace_back(problemName(p));
        report.problems = joined(names);
    }
    Log log;
    report.nextStart = joined(SaveStore(dir, log).keys());
    report.onDisk = describeOnDisk(dir);
    return report;
}

// A file system with no room left: a small tmpfs when the child may mount one (as root, in a
// mount namespace of its own), else a file size limit that makes every write fail.
void leaveNoRoom(const fs::path& dir) {
    const bool mounted = ::getuid() == 0 && ::unshare(CLONE_NEWNS) == 0 &&
                         ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                         ::mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=64k") == 0;
    if (!mounted) {
        std::fprintf(stderr, "no tmpfs for the full-disk row (needs root); writes fail by a file size limit instead\n");
        return;
    }
    ::chmod(dir.c_str(), 0755);
}

// Writes into `dir` until the small file system is full.
void fillUp(const fs::path& dir) {
    std::ofstream filler(dir / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    for (int i = 0; i < 64 && filler.write(block.data(), static_cast<std::streamsize>(block.size())); ++i) {}
}

// Runs the row in a child as an unprivileged user and reads its report back.
Report runAsPlayer(const Row& row, const fs::path& dir) {
    int fds[2];
    if (::pipe(fds) != 0) throw std::runtime_error("pipe");
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("fork");
    if (child == 0) {
        ::close(fds[0]);
        if (row.smallFileSystem) leaveNoRoom(dir);
        if (::getuid() == 0) {
            if (::chown(dir.parent_path().c_str(), kSpareUid, kSpareUid) != 0 || ::chown(dir.c_str(), kSpareUid, kSpareUid) != 0 ||
                ::setgroups(0, nullptr) != 0 || ::setgid(kSpareUid) != 0 || ::setuid(kSpareUid) != 0)
                ::_exit(3);
        }
        const Report r = playRow(row, dir);
        const std::string text = r.firstStart + "\n" + r.problems + "\n" + r.nextStart + "\n" + r.onDisk + "\n";
        ::write(fds[1], text.data(), text.size());
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = ::read(fds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(got));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("the player's child failed");
    std::istringstream lines(text);
    Report r;
    std::getline(lines, r.firstStart);
    std::getline(lines, r.problems);
    std::getline(lines, r.nextStart);
    std::getline(lines, r.onDisk);
    return r;
}

void saveWith(const fs::path& dir, const std::string& text, mode_t mode = 0644) {
    writeText(dir / SaveStore::kFileName, text);
    ::chmod((dir / SaveStore::kFileName).c_str(), mode);
}

const Row kRows[] = {
    {"unreadable file", [](const fs::path& d) { saveWith(d, kOldSave, 0); }, Play::RecordAFlag,
     "", "Unreadable", "", R"(000 {"Gotold":true})"},
    {"read-only file", [](const fs::path& d) { saveWith(d, kOldSave, 0444); }, Play::RecordAFlag,
     "Gotold", "ReadOnly", "Gotold", R"(444 {"Gotold":true})"},
    {"read-only file, new game", [](const fs::path& d) { saveWith(d, kOldSave, 0444); }, Play::NewGame,
     "Gotold", "ReadOnly,DeleteFailed", "Gotold", R"(444 {"Gotold":true})"},
    {"a FIFO in its place", [](const fs::path& d) { ::mkfifo((d / SaveStore::kFileName).c_str(), 0644); }, Play::RecordAFlag,
     "", "Unreadable", "", "fifo"},
    {"a link to /dev/zero", [](const fs::path& d) { fs::create_symlink("/dev/zero", d / SaveStore::kFileName); },
     Play::RecordAFlag, "", "Unreadable", "", "link to /dev/zero"},
    {"larger than any save", [](const fs::path& d) { saveWith(d, std::string(SaveStore::kMaxFileBytes, ' ') + "{}"); },
     Play::RecordAFlag, "", "Unreadable", "", "644 {}"},
    {"read-only directory",
     [](const fs::path& d) {
         saveWith(d, kOldSave);
         ::chmod(d.c_str(), 0555);
     },
     Play::RecordAFlag, "Gotold", "WriteFailed", "Gotold", R"(644 {"Gotold":true})"},
    {"read-only directory, new game",
     [](const fs::path& d) {
         saveWith(d, kOldSave);
         ::chmod(d.c_str(), 0555);
     },
     Play::NewGame, "Gotold", "DeleteFailed,WriteFailed", "Gotold", R"(644 {"Gotold":true})"},
    {"the save path a directory", [](const fs::path& d) { fs::create_directory(d / SaveStore::kFileName); },
     Play::RecordAFlag, "", "Unreadable", "", "directory"},
    {"a full file system",
     [](const fs::path& d) {
         saveWith(d, kOldSave);
         if (::getuid() != 0) {
             ::signal(SIGXFSZ, SIG_IGN);
             const rlimit none{1, 1};
             ::setrlimit(RLIMIT_FSIZE, &none);
         } else {
             fillUp(d);
         }
     },
     Play::RecordAFlag, "Gotold", "WriteFailed", "Gotold", R"(644 {"Gotold":true})", true},
    {"one bad value among good ones", [](const fs::path& d) { saveWith(d, R"({"Gotold": true, "Gotbad": 1})"); },
     Play::RecordAFlag, "Gotbad,Gotold", "", "Gotbad,Gotnew,Gotold", R"(644 {"Gotbad":false,"Gotnew":true,"Gotold":true})"},
};

TEST(SaveFaults, EachFaultKeepsWhatCanBeKeptAndIsReportedOnce) {
    if (::getuid() == 0) std::puts("running as root: each row runs as uid 61999 in a child");
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        const test::TempDir root;
        const fs::path dir = root.path() / "save";
        fs::create_directory(dir);
        const Report r = runAsPlayer(row, dir);
        EXPECT_EQ(r.firstStart, row.firstStart);
        EXPECT_EQ(r.problems, row.problems);
        EXPECT_EQ(r.nextStart, row.nextStart);
        EXPECT_EQ(r.onDisk, row.onDisk);
        ::chmod(dir.c_str(), 0755);
    }
}

// A game in a child: records `flag`, says on `report` whether it may write, then records
// flags of its own until killed.
[[noreturn]] void playUntilKilled(const fs::path& dir, const std::string& flag, int report) {
    Log log;
    SaveStore store(dir, log);
    store.record(flag);
    const char allowed = store.writesAllowed() ? 'w' : 'r';
    if (::write(report, &allowed, 1) != 1) ::_exit(1);
    for (int i = 0;; ++i) store.record(flag + "_" + std::to_string(i));
}

struct Game {
    pid_t pid;
    int report;
};

Game startGame(const fs::path& dir, const std::string& flag) {
    int fds[2];
    if (::pipe(fds) != 0) throw std::runtime_error("pipe");
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        playUntilKilled(dir, flag, fds[1]);
    }
    ::close(fds[1]);
    return {pid, fds[0]};
}

char waitForStart(const Game& g) {
    char allowed = '?';
    if (::read(g.report, &allowed, 1) != 1) allowed = '!';
    return allowed;
}

void stop(const Game& g) {
    ::kill(g.pid, SIGKILL);
    ::waitpid(g.pid, nullptr, 0);
    ::close(g.report);
}

// Every reader of the file sees a whole save: an object of booleans.
void expectWhole(const fs::path& dir, int reads) {
    for (int i = 0; i < reads; ++i) {
        const FileRead read = readWholeFile(dir / SaveStore::kFileName, SaveStore::kMaxFileBytes);
        if (!read.exists) continue;
        ASSERT_TRUE(read.error.empty()) << read.error;
        const auto doc = nlohmann::json::parse(read.contents, nullptr, false);
        ASSERT_TRUE(doc.is_object()) << "torn: " << read.contents;
        ASSERT_FALSE(doc.contains("Gotintruder"));
    }
}

TEST(SaveFaults, ASecondGameOnTheFolderIsToldSoAndNeverWrites) {
    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const test::TempDir root;
        const fs::path dir = root.path() / "save";
        const Game first = startGame(dir, "Gotfirst");
        ASSERT_EQ(waitForStart(first), 'w');

        Log log;
        {
            SaveStore second(dir, log);
            EXPECT_FALSE(second.writesAllowed());
            EXPECT_EQ(second.takeNewProblems(), std::vector<SaveProblem>{SaveProblem::InUse});
            EXPECT_TRUE(second.has("Gotfirst")) << "it reads the first game's flags";
            second.record("Gotintruder");
            second.deleteAll();
            expectWhole(dir, 200);
        }
        stop(first);
        const SaveStore after(dir, log);
        EXPECT_TRUE(after.writesAllowed()) << "the lock goes with the game that held it";
        EXPECT_TRUE(after.has("Gotfirst"));
        EXPECT_FALSE(after.has("Gotintruder"));
        const auto files = std::distance(fs::directory_iterator(dir), fs::directory_iterator());
        EXPECT_EQ(files, 1) << "no temporary file is left behind";
    }
}

TEST(SaveFaults, OfTwoGamesStartedTogetherOnANewFolderOneWrites) {
    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const test::TempDir root;
        const fs::path dir = root.path() / "new" / "save";
        const Game a = startGame(dir, "Gota");
        const Game b = startGame(dir, "Gotb");
        const std::multiset<char> starts{waitForStart(a), waitForStart(b)};
        expectWhole(dir, 50);
        stop(a);
        stop(b);
        EXPECT_EQ(starts, (std::multiset<char>{'r', 'w'}));
        Log log;
        const SaveStore after(dir, log);
        EXPECT_NE(after.has("Gota"), after.has("Gotb")) << "only the writer's flags are on disk";
    }
}

// A game started on a folder that does not exist yet, and a second game started on it
// before the first one's first save, in either order and at random moments: every flag
// that a game was allowed to save is on disk at the end, and the game that was not told
// it may write had its progress refused from its start.
TEST(SaveFaults, AGameOnANewFolderHoldsItFromItsStartSoNoFlagIsLost) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicroseconds(0, 2000);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const test::TempDir root;
        const fs::path dir = root.path() / "new" / "save";
        const bool parentFirst = round % 2 == 0;
        Log log;
        std::optional<SaveStore> parent;
        if (parentFirst) parent.emplace(dir, log);
        const Game child = startGame(dir, "Gotchild");
        const char childStart = waitForStart(child);
        if (!parentFirst) parent.emplace(dir, log);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        parent->record("Gotparent");
        parent->record("Gotparent2");
        const bool parentWrites = parent->writesAllowed();
        stop(child);
        parent.reset();

        EXPECT_NE(parentWrites, childStart == 'w') << "exactly one of the two games writes";
        EXPECT_EQ(parentWrites, parentFirst) << "the game that started first holds the folder";
        const SaveStore after(dir, log);
        EXPECT_EQ(after.has("Gotparent") && after.has("Gotparent2"), parentWrites);
        EXPECT_EQ(after.has("Gotchild"), childStart == 'w');
    }
}

}  // namespace
}  // namespace sv
