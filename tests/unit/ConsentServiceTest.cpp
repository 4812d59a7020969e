/*
 * The consent service is driven through its steps, with time advanced by hand: update the consent
 * information, show the form if it is required, or load a form and show it separately. Calls take
 * a receiver and a completion, and the answers are collected in an Answer once a frame has run.
 * ServiceRig supplies the service together with a save store, a screen to tap and a folder;
 * passing the same folder to a second rig stands for a relaunch. The stored file is read directly
 * as well, so that the decision in memory and the one on disk are checked separately.
 */
#include "platform/ads/ConsentService.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/save/SafeFile.h"
#include "tests/support/CaseName.h"
#include "tests/unit/AdsTestSupport.h"

namespace sv {
namespace {

using testing::ServiceRig;
namespace fs = std::filesystem;

// Records how often a completion ran and what it last carried. The callback holds a pointer to
// this object, so the Answer must stay in place and outlive every frame in which the callback
// could still run. A count of 0 tells a dropped answer from a successful one, as both leave error
// empty.
struct Answer {
    int calls = 0;
    std::optional<ConsentError> error;
    ConsentCompletion completion() {
        return [this](std::optional<ConsentError> e) {
            ++calls;
            error = std::move(e);
        };
    }
};

// The frame is run in here because the Answer is local: the completion has to arrive before it
// goes out of scope. A failed ASSERT leaves only this helper, and the calling test carries on.
void update(ServiceRig& rig, const std::shared_ptr<void>& receiver) {
    Answer a;
    rig.consent.requestConsentInfoUpdate({}, receiver, a.completion());
    EXPECT_EQ(a.calls, 0) << "completions never run inside the call";
    rig.frame();
    ASSERT_EQ(a.calls, 1);
    ASSERT_FALSE(a.error);
}

// Empty means that the file could not be opened, which is different from a stored refusal. A file
// without a valid "consent" value throws and fails the test.
std::optional<bool> storedConsent(const fs::path& file) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    return nlohmann::json::parse(in).at("consent").get<bool>();
}

TEST(ConsentService, WhereNobodyIsAskedAdsMayBeRequestedWithoutAForm) {
    ServiceRig rig({.region = ConsentRegion::Other});
    auto receiver = std::make_shared<int>();
    // Until the first update the region has no effect: the status is Unknown and ads are not
    // allowed, even where nobody has to be asked.
    EXPECT_EQ(rig.consent.consentStatus(), ConsentStatus::Unknown);
    EXPECT_FALSE(rig.consent.canRequestAds());
    update(rig, receiver);
    EXPECT_EQ(rig.consent.consentStatus(), ConsentStatus::NotRequired);
    EXPECT_TRUE(rig.consent.canRequestAds());
    EXPECT_EQ(rig.consent.privacyOptionsRequirementStatus(), PrivacyOptionsRequirementStatus::NotRequired);
    EXPECT_EQ(rig.consent.lastParameters()->tagForUnderAgeOfConsent, false);

    Answer form;
    rig.consent.loadAndShowConsentFormIfRequired(receiver, form.completion());
    rig.frame();
    EXPECT_EQ(form.calls, 1);
    EXPECT_FALSE(form.error);
    EXPECT_FALSE(rig.consent.formShowing());
    // No question was put, so there is no decision to store and no file may appear.
    EXPECT_FALSE(fs::exists(rig.consent.filePath()));
}

struct DecisionCase {
    const char* handler;
    bool consented;
};

class ConsentDecision : public ::testing::TestWithParam<DecisionCase> {};

TEST_P(ConsentDecision, IsAskedOnceAndKeptInItsOwnFile) {
    const DecisionCase c = GetParam();
    ServiceRig rig({.region = ConsentRegion::Eea});
    auto receiver = std::make_shared<int>();
    update(rig, receiver);
    EXPECT_EQ(rig.consent.consentStatus(), ConsentStatus::Required);
    EXPECT_EQ(rig.consent.privacyOptionsRequirementStatus(), PrivacyOptionsRequirementStatus::Required);
    EXPECT_FALSE(rig.consent.canRequestAds());

    Answer form;
    rig.consent.loadAndShowConsentFormIfRequired(receiver, form.completion());
    // A whole second passes without an answer, to show that the completion waits for a tap and not
    // for a number of frames.
    rig.advance(1.0);
    EXPECT_EQ(form.calls, 0) << "the form waits for the player";
    EXPECT_TRUE(rig.onScreen("ConsentForm"));
    EXPECT_TRUE(rig.canTap("consent.accept"));
    EXPECT_TRUE(rig.canTap("consent.reject"));

    rig.tap(c.handler);
    EXPECT_EQ(form.calls, 1);
    EXPECT_FALSE(form.error);
    EXPECT_EQ(rig.consent.consentStatus(), ConsentStatus::Obtained);
    // The status is Obtained for both buttons; only this value and the stored one depend on which
    // was tapped.
    EXPECT_EQ(rig.consent.canRequestAds(), c.consented);
    EXPECT_EQ(storedConsent(rig.consent.filePath()), c.consented);
    rig.frame();
    EXPECT_FALSE(rig.onScreen("ConsentForm"));

    // A new game empties the save store; the decision stays.
    rig.save.record("Gotlemongamestart");
    rig.save.deleteAll();
    EXPECT_EQ(storedConsent(rig.consent.filePath()), c.consented);

    // The next launch knows it and asks nothing.
    ServiceRig relaunched({.region = ConsentRegion::Eea, .dir = rig.dir});
    // Checked before any update, so the decision must come from the file when the service is
    // built. The status still needs the update that follows.
    EXPECT_EQ(relaunched.consent.decision(), c.consented);
    update(relaunched, receiver);
    EXPECT_EQ(relaunched.consent.consentStatus(), ConsentStatus::Obtained);
    EXPECT_EQ(relaunched.consent.canRequestAds(), c.consented);
    Answer again;
    // With a decision on file the step completes at the next frame and leaves no form up, just as
    // it does where no consent is needed.
    relaunched.consent.loadAndShowConsentFormIfRequired(receiver, again.completion());
    relaunched.frame();
    EXPECT_EQ(again.calls, 1);
    EXPECT_FALSE(relaunched.consent.formShowing());
}

// The test names are made from the handlers, so two cases must not share one: names within a suite
// have to be unique.
INSTANTIATE_TEST_SUITE_P(, ConsentDecision,
                         ::testing::Values(DecisionCase{"consent.accept", true}, DecisionCase{"consent.reject", false}),
                         [](const auto& info) { return test::caseName(info.param.handler); });

TEST(ConsentService, AnUnreadableFileIsMovedAsideAndThePlayerAskedAgain) {
    testing::TempDir dir;
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // service below reads it.
    std::ofstream(dir.path() / ConsentService::kFileName) << "{not json";
    Log log;
    Device device(log, "en", {});
    ConsentService consent(log, device, dir.path(), ConsentRegion::Eea, ConsentFailure::None);
    // Tests that there is no decision at all. The broken file must not be taken for a refusal, or
    // the player would not be asked again.
    EXPECT_FALSE(consent.decision());
    EXPECT_TRUE(testing::loggedAt(log, "Consent.json", LogLevel::Error));
    EXPECT_TRUE(fs::exists(dir.path() / "Consent.json.corrupt-1"));
    EXPECT_FALSE(fs::exists(dir.path() / ConsentService::kFileName));
}

TEST(ConsentService, AGameRefusedTheSaveFolderWritesNothingThere) {
    auto dir = std::make_shared<testing::TempDir>();
    const std::string corrupt = "{not json";
    std::ofstream(dir->path() / ConsentService::kFileName) << corrupt;
    std::optional<DirectoryLock> otherGame;
    std::string error;
    // The test plays the other game by holding the lock itself. It must be taken before the rig is
    // built, and otherGame must stay in scope, as the lock lasts as long as that object.
    ASSERT_EQ(DirectoryLock::tryLock(dir->path(), otherGame, error), DirectoryLock::Outcome::Locked) << error;

    ServiceRig rig({.region = ConsentRegion::Eea, .dir = dir});
    EXPECT_FALSE(rig.save.mayWriteFolder());
    auto receiver = std::make_shared<int>();
    update(rig, receiver);
    rig.consent.loadAndShowConsentFormIfRequired(receiver, [](auto) {});
    rig.frame();
    rig.tap("consent.accept");
    // The tap is kept in memory although it cannot be stored, so the player is not asked twice in
    // one run.
    EXPECT_EQ(rig.consent.decision(), true) << "the choice holds for this run";
    EXPECT_FALSE(fs::exists(dir->path() / "Consent.json.corrupt-1"));
    std::ifstream in(dir->path() / ConsentService::kFileName);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), corrupt);
    // Exactly one entry, the broken file from above, may be left: this also catches stray files
    // that the named checks would miss.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir->path()), fs::directory_iterator()), 1);
}

TEST(ConsentService, ShowingTheFormAgainReplacesTheDecision) {
    ServiceRig rig({.region = ConsentRegion::Eea});
    auto receiver = std::make_shared<int>();
    update(rig, receiver);
    rig.consent.loadAndShowConsentFormIfRequired(receiver, [](auto) {});
    rig.frame();
    rig.tap("consent.accept");

    std::shared_ptr<ConsentForm> form;
    // Loading a form separately works although a decision already exists, which is what lets the
    // player change it; loadAndShowConsentFormIfRequired would finish without showing anything.
    rig.consent.loadConsentForm(receiver, [&](std::shared_ptr<ConsentForm> f, std::optional<ConsentError>) { form = std::move(f); });
    rig.frame();
    ASSERT_TRUE(form);
    Answer shown;
    form->show(receiver, shown.completion());
    rig.frame();
    EXPECT_TRUE(rig.onScreen("ConsentForm"));
    rig.tap("consent.reject");
    EXPECT_EQ(shown.calls, 1);
    EXPECT_FALSE(rig.consent.canRequestAds());
    EXPECT_EQ(storedConsent(rig.consent.filePath()), false);

    Answer again;
    // The form object is still held, but its one showing is used up. Code 4 stands for that case,
    // while a second form shown over an open one gets code 5.
    form->show(receiver, again.completion());
    rig.frame();
    ASSERT_TRUE(again.error) << "a form shows once";
    EXPECT_EQ(again.error->code, 4);
}

TEST(ConsentService, OneFormOnScreenAtATime) {
    // Forms can be loaded here without an update and in a region where none is required.
    ServiceRig rig({.region = ConsentRegion::Other});
    auto receiver = std::make_shared<int>();
    std::vector<std::shared_ptr<ConsentForm>> forms;
    for (int i = 0; i < 2; ++i)
        rig.consent.loadConsentForm(receiver, [&](std::shared_ptr<ConsentForm> f, std::optional<ConsentError>) { forms.push_back(f); });
    rig.frame();
    ASSERT_EQ(forms.size(), 2u);
    Answer first, second;
    forms[0]->show(receiver, first.completion());
    forms[1]->show(receiver, second.completion());
    rig.frame();
    ASSERT_TRUE(second.error);
    EXPECT_EQ(second.error->code, 5);
    // The refused second form must not end the first, which is still waiting for its player.
    EXPECT_EQ(first.calls, 0);
}

TEST(ConsentService, AnswerForAGoneReceiverIsDroppedButTheDecisionKept) {
    ServiceRig rig({.region = ConsentRegion::Eea});
    auto receiver = std::make_shared<int>();
    update(rig, receiver);
    Answer form;
    rig.consent.loadAndShowConsentFormIfRequired(receiver, form.completion());
    rig.frame();
    // The form is already up when the receiver goes. From then on the completion must not run,
    // since its owner is gone, but the tap still has to reach the file.
    receiver.reset();
    rig.tap("consent.accept");
    rig.frame();
    EXPECT_EQ(form.calls, 0);
    EXPECT_EQ(storedConsent(rig.consent.filePath()), true);
}

// Each chosen failure makes exactly its step answer with an error.
TEST(ConsentService, ChosenFailuresHitTheirStep) {
    // formStepFails is set for both LoadForm and ShowForm because that call loads and shows in one
    // go. The separate load and show calls further down tell the two failures apart.
    struct Step {
        ConsentFailure failure;
        bool updateFails, formStepFails, loadFails, showFails;
    };
    for (const Step s : {Step{ConsentFailure::Update, true, false, false, false},
                         Step{ConsentFailure::LoadForm, false, true, true, false},
                         Step{ConsentFailure::ShowForm, false, true, false, true}}) {
        ServiceRig rig({.region = ConsentRegion::Eea, .failure = s.failure});
        auto receiver = std::make_shared<int>();
        Answer updated;
        rig.consent.requestConsentInfoUpdate({}, receiver, updated.completion());
        rig.frame();
        EXPECT_EQ(updated.error.has_value(), s.updateFails);
        if (s.updateFails) {
            EXPECT_EQ(rig.consent.consentStatus(), ConsentStatus::Unknown);
            continue;
        }
        Answer formStep;
        rig.consent.loadAndShowConsentFormIfRequired(receiver, formStep.completion());
        rig.frame();
        EXPECT_EQ(formStep.error.has_value(), s.formStepFails);
        // A form left up here would make the later show fail for the wrong reason, as only one can
        // be on screen.
        EXPECT_FALSE(rig.consent.formShowing());

        std::shared_ptr<ConsentForm> form;
        std::optional<ConsentError> loadError;
        rig.consent.loadConsentForm(receiver, [&](std::shared_ptr<ConsentForm> f, std::optional<ConsentError> e) {
            form = std::move(f);
            loadError = std::move(e);
        });
        rig.frame();
        EXPECT_EQ(loadError.has_value(), s.loadFails);
        // A failed load hands over no form, so there is nothing to show.
        if (!form) continue;
        Answer shown;
        form->show(receiver, shown.completion());
        rig.frame();
        EXPECT_EQ(shown.error.has_value(), s.showFails);
    }
}

}  // namespace
}  // namespace sv
