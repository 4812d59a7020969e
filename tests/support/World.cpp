/*
 * Sets up a whole game in a fresh folder and steps it by hand. The constructor registers the
 * classes, lays out and reads the content, then makes the runtime. After that, game time moves
 * only through frame(), which frames, tap and click also call. Lookups by name throw rather than
 * return null, so a wrong name fails where it is used.
 */
#include "tests/support/World.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace sv::test {

namespace fs = std::filesystem;

TempDir::TempDir() {
    std::string name = (fs::temp_directory_path() / "sv-test-XXXXXX").string();
    if (!::mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary directory");
    path_ = name;
}

TempDir::~TempDir() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void TempDir::write(const std::string& relative, const std::string& text) const {
    const fs::path file = path_ / relative;
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

std::string sceneFile(const std::string& name, const std::string& objects) {
    return R"({"scene": ")" + name + R"(", "objects": [)" + objects + "]}";
}

namespace {

fs::path contentFolder(const TempDir& dir, const Files& files) {
    const fs::path root = dir.path() / "content";
    // The base content goes in first, so a case's file with the same path replaces it.
    fs::copy(fs::path(SV_FIXTURE_DIR) / "base", root, fs::copy_options::recursive);
    for (const auto& [relative, text] : files) dir.write("content/" + relative, text);
    return root;
}

}  // namespace

// dir_ is declared before services_, so its path is ready when the save folder is named from it.
World::World(const Files& files, const Classes& classes)
    : services_(ServiceSettings(dir_.path() / "save")) {
    registerEngineComponents(registry_);
    if (classes) classes(registry_);
    content_ = std::make_unique<ContentLibrary>(contentFolder(dir_, files), registry_);
    runtime_ = std::make_unique<Runtime>(services_.services, *content_);
}

World::~World() = default;

// Time is worked out from the frame number, not summed, so rounding does not build up: frame 90
// runs at 1.5 s.
void World::frame() { runtime_->runFrame(static_cast<double>(runtime_->frame()) / 60.0); }

void World::frames(int count) {
    for (int i = 0; i < count; ++i) frame();
}

void World::tap(std::string_view nameOrPath) { click(object(nameOrPath).screenRect().centre()); }

void World::click(Vec2 screenPoint) {
    runtime_->queueTap(screenPoint);
    frame();
}

SceneObject& World::object(std::string_view nameOrPath) const {
    SceneObject* o = scene().find(nameOrPath);
    if (!o) throw std::runtime_error("no single object '" + std::string(nameOrPath) + "'");
    return *o;
}

std::vector<std::string> World::logSince(std::size_t position) const {
    std::vector<std::string> out;
    for (const auto& line : services_.log.since(position)) out.push_back(line.text);
    return out;
}

}  // namespace sv::test
