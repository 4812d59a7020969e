/*
 * Polls the save store between frames and shows each new problem as a line of text on an overlay
 * panel of its own. The constructor builds the panel hidden and registers update(), which does the
 * rest: it collects problems, picks their wording by language, logs them, shows the panel and
 * later hides it by the runtime's clock.
 */
#include "app/SaveNotice.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace sv {

namespace {

struct Texts {
    SaveProblem problem;
    const char* english;
    const char* japanese;
};

// One row for each problem, found by value, so the order of rows does not matter. A problem
// without a row would show as an empty line.
constexpr Texts kTexts[] = {
    {SaveProblem::SetAside, "Your saved game could not be read. It was set aside, and a new game starts.",
     "セーブデータを読み込めなかったため、別の名前で残して新しいゲームを始めます。"},
    {SaveProblem::Unreadable, "Your saved game cannot be read. It is left as it is, and progress will not be saved.",
     "セーブデータを読み込めません。データはそのまま残し、進行は保存されません。"},
    {SaveProblem::ReadOnly, "Your saved game is read-only. Progress will not be saved.",
     "セーブデータが読み取り専用のため、進行は保存されません。"},
    {SaveProblem::InUse, "Sunnyvilla is already running with this save. Progress here will not be saved.",
     "このセーブデータは別のSunnyvillaで使用中です。ここでの進行は保存されません。"},
    {SaveProblem::WriteFailed, "Progress could not be saved. It is kept until you close the game.",
     "進行を保存できませんでした。ゲームを終了するまでは保持されます。"},
    {SaveProblem::DeleteFailed, "The old save could not be deleted. It will be back at the next start.",
     "古いセーブデータを削除できませんでした。次の起動時に元に戻ります。"},
    {SaveProblem::SessionSetAside, "Where you left off could not be read. It was set aside; your progress goes on.",
     "前回やめた場面を読み込めなかったため、別の名前で残しました。進行はそのまま続きます。"},
};

constexpr Color kBackground{0.10f, 0.10f, 0.12f, 0.94f};
constexpr Color kInk{1, 1, 1, 1};

}  // namespace

const char* SaveNotice::text(SaveProblem problem, bool japanese) {
    for (const Texts& t : kTexts)
        if (t.problem == problem) return japanese ? t.japanese : t.english;
    return "";
}

SaveNotice::SaveNotice(Runtime& runtime, SaveStore& save, const Device& device, Log& log, OverlaySprites sprites)
    : runtime_(runtime), save_(save), device_(device), log_(log), overlay_(std::make_unique<Scene>("SaveNoticeOverlay", runtime)) {
    const OverlayParts parts(sprites);
    panel_ = &parts.panel(overlay_->root(), "SaveNotice", {{0, 700}, {960, 300}}, kBackground);
    // Without this the panel itself would take the taps meant for the controls beneath it.
    panel_->get<Image>()->raycastTarget = false;
    label_ = &parts.label(*panel_, "SaveNoticeText", {{0, 0}, {900, 260}}, "", {40, kInk, true});
    panel_->setActive(false);
    runtime.addOverlay(*overlay_);
    // The callback holds `this`, so the notice must stay alive for as long as the runtime may call
    // it.
    runtime.addBetweenFrames([this] { update(); });
}

// Defined here, where Scene is a complete type, as the unique_ptr to it needs.
SaveNotice::~SaveNotice() = default;

void SaveNotice::update() {
    const auto fresh = save_.takeNewProblems();
    if (!fresh.empty()) {
        for (const SaveProblem problem : fresh) {
            const std::string line = text(problem, device_.isJapanese());
            log_.info("save notice: " + line);
            // A notice still up keeps its lines; a new one starts afresh.
            shown_ = panel_->activeSelf() ? shown_ + "\n" + line : line;
            // Inside the loop, so that the second of two problems arriving together finds the
            // panel up and is added below the first.
            panel_->setActive(true);
        }
        label_->text = shown_;
        // Each new batch restarts the time for all lines: one problem at 10 s and another at 14 s
        // both go at 20 s.
        hideAt_ = runtime_.time() + kShownFor;
    }
    if (panel_->activeSelf() && runtime_.time() >= hideAt_) panel_->setActive(false);
}

}  // namespace sv
