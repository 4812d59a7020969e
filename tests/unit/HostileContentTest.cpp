// Content made to hurt the loader: devices, pipes, huge files and texts, includes that lead out
// of the content folder, files included over and over, templates that multiply. Each case is
// loaded in a child process with its address space limited, and must end in one content
// error naming the file and the place, well before the limit, never in a hang, a crash or a
// failed allocation; and no byte of a file outside the content folder shows in the message.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <malloc.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/content/ClassRegistry.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentLibrary.h"
#include "tests/support/World.h"

namespace sv::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr rlim_t kAddressSpaceLimit = 512u << 20;
// Stands unquoted in the outside files, where JSON allows no such word: a parser that read one and
// quoted the bad token would show it in the message.
constexpr const char* kOutsideSecret = "OUTSIDE-SECRET";

// The fixture scene's root file with `objects` after a first plain object.
std::string fixtureScene(const std::string& objects) { return sceneFile("Fixture", R"({"name": "first"}, )" + objects); }

// Creates the missing folders first. The stream is a temporary, so the file is closed, and its
// text handed to the system, before the function returns.
void writeFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A file of `bytes` or a little more, made of `head`, copies of `unit` joined by commas, and `tail`.
void writeLarge(const fs::path& file, const std::string& head, const std::string& unit, const std::string& tail,
                std::size_t bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << head << unit;
    // Blocks of about 1 MiB keep the writer's own memory small whatever the file's size. Each unit
    // in a block brings its comma in front, which is why the first unit goes out with the head.
    // For "word" a block is 1048580 bytes, so 200 MiB takes 200 of them.
    std::string block;
    while (block.size() < (1u << 20)) block += "," + unit;
    for (std::size_t written = 0; written < bytes; written += block.size()) out << block;
    out << tail;
}

// `copies` uses of `inner` under one object, as a template's object.
std::string usesOf(const std::string& inner, int copies) {
    std::string children;
    for (int i = 0; i < copies; ++i) children += std::string(i ? ", " : "") + R"({"use": ")" + inner + R"("})";
    return R"({"children": [)" + children + "]}";
}

struct HostileCase {
    const char* name;
    // Writes the case into the content folder (`root`, inside a directory of its own).
    std::function<void(const fs::path& root)> write;
    // Each has to occur somewhere in the message; they are looked for one by one, so their order
    // is not checked.
    std::vector<std::string> fragments;
};

// GoogleTest finds this by argument type and prints the case's name instead of the bytes of the
// struct.
void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.name; }

// The hostile object follows a plain one, and JSON pointers count from 0, so its place is
// /objects/1. The scenes in the picture cases do not mention the picture file: it has to be
// refused all the same.
const HostileCase kCases[] = {
    {"AnIncludeLinkedToDevZero",
     [](const fs::path& root) {
         writeFile(root / "Fixture/scene.json", fixtureScene(R"({"include": "zero.json"})"));
         // Reading /dev/zero never reaches an end, and its reported size is 0, so comparing the
         // size with a limit would not stop a read.
         fs::create_symlink("/dev/zero", root / "Fixture/zero.json");
     },
     {"Fixture/scene.json: /objects/1:", "leads out of the content folder"}},
    {"APictureFileLinkedToDevZero",
     [](const fs::path& root) {
         writeFile(root / "Fixture/scene.json", fixtureScene(R"({"name": "second"})"));
         fs::create_symlink("/dev/zero", root / "pictures/zero.json");
     },
     {"pictures/zero.json:", "is a link to a file outside the content folder"}},
    {"APictureFileThatIsAFifo",
     [](const fs::path& root) {
         writeFile(root / "Fixture/scene.json", fixtureScene(R"({"name": "second"})"));
         // A plain open of a FIFO for reading waits until somebody opens it for writing, which
         // nobody does here, so a loader that opened it before looking at its type would hang
         // until the deadline. ASSERT_EQ needs a function returning void, as these lambdas are.
         ASSERT_EQ(::mkfifo((root / "pictures/pipe.json").c_str(), 0600), 0);
     },
     {"pictures/pipe.json: is not a regular file"}},
    {"AnIncludeThatIsAFifo",
     [](const fs::path& root) {
         writeFile(root / "Fixture/scene.json", fixtureScene(R"({"include": "pipe.json"})"));
         ASSERT_EQ(::mkfifo((root / "Fixture/pipe.json").c_str(), 0600), 0);
     },
     {"Fixture/scene.json: /objects/1:", "included file Fixture/pipe.json is not a regular file"}},
    {"AnIncludeLinkedToAFifoInside",
     [](const fs::path& root) {
         writeFile(root / "Fixture/scene.json", fixtureScene(R"({"include": "link.json"})"));
         ASSERT_EQ(::mkfifo((root / "Fixture/pipe").c_str(), 0600), 0);
         // The target is relative to the link's own folder, so it stays inside the content folder
         // and the refusal has to come from the file's type, not from where the link leads.
         fs::create_symlink("pipe", root / "Fixture/link.json");
     },
     {"Fixture/scene.json: /objects/1:", "is not a regular file"}},
    {"A200MBPictureFile",
     [](const fs::path& root) {
         writeFile(root / "Fixture/scene.json", fixtureScene(R"({"name": "second"})"));
         writeLarge(root / "pictures/huge.json", R"({"sprites": {"huge": {"size": [100, 100], "shapes": [)",
                    R"({"rect": [0, 0, 10, 10], "fill": "#ff0000"})", "]}}}", 200u << 20);
     },
     {"pictures/huge.json: is larger than the 4194304 bytes a content file may have"}},
    {"A200MBText",
     [](const fs::path& root) {
         writeFile(root / "Fixture/scene.json", fixtureScene(R"({"include": "long.json"})"));
         // The commas between the copies are part of the string here, so the file holds one text
         // of about 200 MiB.
         writeLarge(root / "Fixture/long.json", R"({"objects": [{"name": "long", "text": {"text": ")", "word", R"("}}]})",
                    200u << 20);
     },
     {"Fixture/scene.json: /objects/1:", "included file Fixture/long.json is larger than the 4194304 bytes"}},
    {"ATextPastItsLimitInAFileWithinIts",
     [](const fs::path& root) {
         // 1048576 bytes of text is 64 times the 16384 a text may have, yet a quarter of the
         // 4194304 a file may have, so only the text's limit can refuse it.
         writeFile(root / "Fixture/scene.json",
                   fixtureScene(R"({"name": "long", "text": {"text": ")" + std::string(1u << 20, 'w') + R"("}})"));
     },
     {"Fixture/scene.json: 1:", "a text longer than 16384 bytes"}},
    {"AnAbsoluteInclude",
     [](const fs::path& root) {
         // The file exists next to the content folder, so the include cannot be refused merely
         // because nothing is there.
         writeFile(root.parent_path() / "outside.json", std::string(R"({"objects": [)") + kOutsideSecret);
         writeFile(root / "Fixture/scene.json", fixtureScene(R"({"include": ")" + (root.parent_path() / "outside.json").string() + R"("})"));
     },
     {"Fixture/scene.json: /objects/1:", "an include names a file relative to the including one"}},
    {"AnIncludeClimbingOut",
     [](const fs::path& root) {
         writeFile(root.parent_path() / "outside.json", std::string(R"({"objects": [)") + kOutsideSecret);
         // From Fixture/ the first ".." reaches the content folder and the second its parent,
         // where outside.json lies.
         writeFile(root / "Fixture/scene.json", fixtureScene(R"({"include": "../../outside.json"})"));
     },
     {"Fixture/scene.json: /objects/1:", "the include ../../outside.json leads out of the content folder"}},
    {"AnIncludeLinkedOut",
     [](const fs::path& root) {
         writeFile(root.parent_path() / "outside.json", std::string(R"({"objects": [)") + kOutsideSecret);
         writeFile(root / "Fixture/scene.json", fixtureScene(R"({"include": "inside.json"})"));
         // The include's own path stays inside the folder; only following the link shows that it
         // leads out.
         fs::create_symlink(root.parent_path() / "outside.json", root / "Fixture/inside.json");
     },
     {"Fixture/scene.json: /objects/1:", "leads out of the content folder"}},
    {"APictureFileLinkedOut",
     [](const fs::path& root) {
         writeFile(root.parent_path() / "outside.json", std::string(R"({"sprites": )") + kOutsideSecret);
         fs::create_symlink(root.parent_path() / "outside.json", root / "pictures/inside.json");
         writeFile(root / "Fixture/scene.json", fixtureScene(R"({"name": "second"})"));
     },
     {"pictures/inside.json: is a link to a file outside the content folder"}},
    {"AFileIncludedOverAndOver",
     [](const fs::path& root) {
         // At about 3 MiB the file is within the 4 MiB limit for one file. Included 400 times it
         // comes to about 1200 MiB, so it takes a limit on the whole load's reading to stop it.
         writeLarge(root / "Fixture/big.json", R"({"objects": [)", R"({"name": "x", "active": false})", "]}", 3u << 20);
         std::string includes;
         for (int i = 0; i < 400; ++i) includes += std::string(i ? ", " : "") + R"({"children": [{"include": "big.json"}]})";
         writeFile(root / "Fixture/scene.json", fixtureScene(includes));
     },
     {"Fixture/big.json: the content read passes", "bytes one load may read"}},
    {"TemplatesThatMultiply",
     [](const fs::path& root) {
         std::string templates = R"({"templates": {"t0": {"object": {"text": {"text": ")" + std::string(200, 'w') + R"("}}})";
         // Each level uses the one below 40 times, so t6 stands for 40^6 = 4096000000 copies of
         // t0, each with a 200-byte text, out of a file of a few kilobytes.
         for (int level = 1; level <= 6; ++level)
             templates += ", \"t" + std::to_string(level) + "\": {\"object\": " + usesOf("t" + std::to_string(level - 1), 40) + "}";
         writeFile(root / "templates/bomb.json", templates + "}}");
         writeFile(root / "Fixture/scene.json", fixtureScene(R"({"use": "t6", "name": "bomb"})"));
     },
     {"Fixture/scene.json: /objects/1", "make more than a load may hold"}},
    {"TemplatesInACycle",
     [](const fs::path& root) {
         // Every link of the cycle goes through a child object, not directly from template to
         // template. The error is expected at the template card and not at the scene object that
         // uses it.
         writeFile(root / "templates/cycle.json",
                   R"({"templates": {"card": {"object": {"children": [{"use": "frame"}]}},
                                     "frame": {"object": {"children": [{"name": "edge"}, {"use": "pin"}]}},
                                     "pin": {"object": {"children": [{"use": "card"}]}}}})");
         writeFile(root / "Fixture/scene.json", fixtureScene(R"({"use": "card", "name": "c"})"));
     },
     {"templates/cycle.json: /templates/card/object:",
      "templates use each other in a cycle: 'card' → 'frame' → 'pin' → 'card'"}},
};

// What the child reports: its exit status says how the load ended, the pipe carries the message.
enum ChildEnd { kContentError = 10, kLoaded = 11, kOtherError = 12 };

// The status is the child's exit code, or the negated signal number if a signal ended it. The
// default -1 matches no ChildEnd value, so a child that was never started fails the test.
struct ChildResult {
    int status = -1;
    std::string message;
    bool timedOut = false;
};

// The limit stands for the load's own memory: the threads' stacks and the allocator's arenas
// reserve address space a load never uses, so they are kept small. AddressSanitizer reserves
// terabytes for its shadow and cannot run under any such limit: there the cases run without it.
void limitAddressSpace() {
#if !defined(__SANITIZE_ADDRESS__)
    ::mallopt(M_ARENA_MAX, 2);
    // The default stack size counts only for threads started afterwards, so it has to be set
    // before the load begins.
    pthread_attr_t attributes;
    ::pthread_attr_init(&attributes);
    ::pthread_attr_setstacksize(&attributes, 2u << 20);
    ::pthread_setattr_default_np(&attributes);
    ::pthread_attr_destroy(&attributes);
    // Past this limit new mappings fail and operator new throws std::bad_alloc, which loadInChild
    // reports as kOtherError if the load lets it through. With the hard limit set as well, an
    // unprivileged process cannot raise it again.
    const rlimit limit{kAddressSpaceLimit, kAddressSpaceLimit};
    ::setrlimit(RLIMIT_AS, &limit);
#endif
}

// Loads the content folder in a child process under the address-space limit.
ChildResult loadInChild(const fs::path& root) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        // Runs after the fork, so the limit binds the child alone; set in the parent it would stay
        // in force for every later test.
        limitAddressSpace();
        int end = kLoaded;
        std::string message;
        try {
            ClassRegistry registry;
            registerEngineComponents(registry);
            // Constructing the library is the whole load under test; no scene is built and no
            // runtime is needed.
            ContentLibrary content(root, registry);
        } catch (const ContentError& e) {
            // Handlers are tried in order, so a content error is told apart before the general
            // std::exception takes the rest, a failed allocation included.
            end = kContentError;
            message = e.what();
        } catch (const std::exception& e) {
            end = kOtherError;
            message = e.what();
        }
        // The parent reads only after the child has ended, so the message has to fit into the
        // pipe's buffer, or this write would block until the deadline. Leaving by _exit skips the
        // exit handlers and the flushing of stdio buffers copied from the parent.
        [[maybe_unused]] const auto written = ::write(pipeEnds[1], message.data(), message.size());
        ::_exit(end);
    }
    ::close(pipeEnds[1]);
    ChildResult result;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int status = 0;
    // With WNOHANG, waitpid gives 0 while the child still runs, which lets the loop watch the
    // deadline between short sleeps.
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            // The killed child has been waited for by now, so it leaves no zombie, and its end of
            // the pipe is closed.
            result.timedOut = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    char buffer[4096];
    // Reading ends at end of file, which comes only when every write end is closed: the parent
    // closed its copy after the fork, and the child's went with its process.
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) result.message.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeEnds[0]);
    // The minus sign keeps signals apart from exit codes: a crash by SIGSEGV, signal 11, gives -11
    // and is not taken for kLoaded, which is 11.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return result;
}

class HostileContent : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileContent, EndsInOneContentErrorWithinTheMemoryLimit) {
    const HostileCase& c = GetParam();
    TempDir dir;
    const fs::path root = dir.path() / "content";
    // The copy comes before the case is written: mkfifo and create_symlink make no folders, so
    // pictures/ has to be there already.
    fs::copy(fs::path(SV_FIXTURE_DIR) / "base", root, fs::copy_options::recursive);
    c.write(root);
    const ChildResult result = loadInChild(root);
    // Checked before the status, since a child killed at the deadline would otherwise show up only
    // as -9.
    ASSERT_FALSE(result.timedOut) << "the load hung";
    ASSERT_EQ(result.status, kContentError) << "not a content error: " << result.message;
    for (const std::string& fragment : c.fragments) EXPECT_THAT(result.message, HasSubstr(fragment));
    EXPECT_THAT(result.message, Not(HasSubstr(kOutsideSecret)));
    EXPECT_EQ(result.message.find('\n'), std::string::npos) << "one line";
    // A short message also shows that none of the huge texts was copied into it.
    EXPECT_LT(result.message.size(), 400u) << result.message;
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, HostileContent, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The same load without the hostile part is taken: the cases fail for what they add.
TEST(HostileContent, TheFixtureAloneLoadsInTheChild) {
    TempDir dir;
    const fs::path root = dir.path() / "content";
    fs::copy(fs::path(SV_FIXTURE_DIR) / "base", root, fs::copy_options::recursive);
    writeFile(root / "Fixture/scene.json", fixtureScene(R"({"name": "second"})"));
    const ChildResult result = loadInChild(root);
    // Also shows that the address-space limit leaves room for an ordinary load.
    EXPECT_EQ(result.status, kLoaded) << result.message;
}

}  // namespace
}  // namespace sv::test
