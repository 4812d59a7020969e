// The road from the title into the main scene and back: new game and continue, the opening
// on a first run, the menu's way back to the title, the network notice and the language,
// on the real content.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "BuildSettings.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/play/PlaySession.h"

namespace sv {
namespace {

using test::PlaySession;

// The whole text must match, not a part of it, and the line may stand anywhere in the log so far.
bool loggedLine(Driver& d, const std::string& text) {
    const auto& lines = d.game().log().lines();
    return std::any_of(lines.begin(), lines.end(), [&](const LogLine& l) { return l.text == text; });
}

// From the title through the six-second loading into the main scene; the interstitial shown
// at 5.5 s covers it, and the player closes it.
void enterMainScene(Driver& d, const char* handler) {
    d.press(handler);
    d.wait(6);
    // A failed ASSERT returns from this helper only, and the calling test runs on; gtest also
    // requires the helper to return void for it.
    ASSERT_EQ(d.sceneName(), "SUNNYVILLA");
    d.frames(1);
    d.press("ads.close");
}

void playOpening(Driver& d) {
    // The second button starts the closing, and the opening's flag is set only when its two
    // seconds are over. A restart before that would show the opening again.
    d.press("PushopenBtn");
    d.press("PushopenBtn2");
    d.wait(2);
}

TEST(StartToStopTest, NewGameOverAnExistingOneStartsWithOnlyTheGameStartFlag) {
    PlaySession session({"Gotlemongamestart", "Gotlemonopening", "Gotmaindoor", "Gotlockerkey"});
    Driver& d = session.launch();
    d.press("PushStartButton");
    d.press("PushYesbtn");
    d.wait(6);
    EXPECT_EQ(d.sceneName(), "SUNNYVILLA");
    d.frames(1);
    // Comparing the complete key list shows that the three other flags are gone, not just that the
    // new one is there. Without the opening's flag the opening plays again.
    EXPECT_EQ(d.game().save().keys(), std::vector<std::string>{"Gotlemongamestart"});
    EXPECT_TRUE(d.visible("openPanel"));
}

TEST(StartToStopTest, TheInterstitialStaysOverTheMainSceneUntilClosed) {
    PlaySession session;
    Driver& d = session.launch();
    d.press("PushStartButton");
    d.wait(6);
    EXPECT_EQ(d.sceneName(), "SUNNYVILLA");
    // showing() gives null when no advertisement is up, so the same call checks both the showing
    // and the closing.
    EXPECT_NE(d.game().ads().showing(), nullptr);
    d.press("ads.close");
    EXPECT_EQ(d.game().ads().showing(), nullptr);
}

TEST(StartToStopTest, ContinueBringsTheGameBackOnce) {
    PlaySession session({"Gotlemongamestart", "Gotlemonopening", "Gotmaindoor"});
    Driver& d = session.launch();
    enterMainScene(d, "PushContinueButton");
    EXPECT_TRUE(d.flag("Gotmaindoor"));
    EXPECT_TRUE(d.flag("Gotlemonopening"));
    EXPECT_FALSE(d.visible("openPanel"));
    // Keeps the scene that was arrived in. The 8 s that follow are longer than the 6 s of loading,
    // so a second load set off by the same press would have put another scene in its place.
    const Scene* arrived = d.game().runtime().scene();
    d.wait(8);
    EXPECT_EQ(d.game().runtime().scene(), arrived);
}

TEST(StartToStopTest, ContinueWithOnlyTheOpeningFlagLoadsTheMainScene) {
    PlaySession session({"Gotlemonopening"});
    Driver& d = session.launch();
    d.object("Contbutton").setActive(true);  // the title shows it only for a started game
    enterMainScene(d, "PushContinueButton");
    // The save began without this flag, so it was set on the way into the main scene.
    EXPECT_TRUE(d.flag("Gotlemongamestart"));
}

TEST(StartToStopTest, FirstRunKeepsTheOpeningUntilItsClosingEnds) {
    PlaySession session;
    Driver& d = session.launch();
    enterMainScene(d, "PushStartButton");
    EXPECT_TRUE(loggedLine(d, "False"));
    // A long wait without a tap: the opening does not close by itself.
    d.wait(20);
    EXPECT_TRUE(d.visible("openPanel"));
    d.press("PushopenBtn");
    d.press("PushopenBtn2");
    // Stops just short of the end: at 1.9 s the panel still stands and the flag is missing, and
    // the last 0.1 s changes both. playOpening() waits the two seconds in one go and could not
    // show this.
    d.wait(1.9);
    EXPECT_TRUE(d.visible("openPanel"));
    EXPECT_FALSE(d.flag("Gotlemonopening"));
    d.wait(0.1);
    EXPECT_FALSE(d.visible("openPanel"));
    EXPECT_TRUE(d.flag("Gotlemonopening"));
    // The how-to panel lies over the rooms after the opening, so it is closed before the walk.
    d.press("Pushhowto");
    d.press("Pushtoroom2");
    EXPECT_TRUE(d.visible("Room2"));
}

TEST(StartToStopTest, ALaterStartSkipsTheOpeningAndLogsTrue) {
    // Starts with no flags at all: the first run has to write them itself, and the restart reads
    // them back.
    PlaySession session;
    Driver& d = session.launch();
    enterMainScene(d, "PushStartButton");
    playOpening(d);
    d.restart();
    enterMainScene(d, "PushContinueButton");
    EXPECT_TRUE(loggedLine(d, "True"));
    EXPECT_FALSE(d.visible("openPanel"));
}

TEST(StartToStopTest, BackToTheTitleSavesAndDropsTheBannerWhileTheMainSceneStands) {
    PlaySession session({"Gotlemongamestart", "Gotlemonopening", "Gotlockerkey"});
    Driver& d = session.launch();
    enterMainScene(d, "PushContinueButton");
    d.wait(1);
    // The zero banners checked later mean something only if there was one to drop.
    ASSERT_EQ(d.game().ads().bannerCount(), 1u);
    d.press("Pushhowto");
    d.press("PushsetBtn");

    // The automatic save shows as the file coming back; the draw of the tap's frame is the
    // last moment before the scene load.
    std::filesystem::remove(session.saveFile());
    // The state is copied at the moment of the draw, because by the time the press returns the
    // title has already replaced the main scene.
    struct AtDraw {
        std::string scene;
        std::size_t banners;
        bool saved;
    };
    std::vector<AtDraw> draws;
    d.game().runtime().setDrawHook([&] {
        draws.push_back({d.sceneName(), d.game().ads().bannerCount(), std::filesystem::exists(session.saveFile())});
    });
    d.press("PushbackBtn");
    // The press draws one frame, and the scene is loaded after it. That draw must still show the
    // main scene, with the banner gone and the save written.
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].scene, "SUNNYVILLA");
    EXPECT_EQ(draws[0].banners, 0u);
    EXPECT_TRUE(draws[0].saved);

    EXPECT_EQ(d.sceneName(), "TitleScene");
    // The hook refers to the local `draws`, which is destroyed before the session. It is taken out
    // here, before further frames are drawn.
    d.game().runtime().setDrawHook({});
    d.frames(1);
    EXPECT_TRUE(d.visible("Contbutton"));
    // The title speaks of the locker key because Gotlockerkey came through the save.
    EXPECT_TRUE(d.visible("keymes"));
    EXPECT_EQ(d.game().ads().bannerCount(), 0u);
}

TEST(StartToStopTest, TheMenuLinksOpenTheBuiltInAddresses) {
    PlaySession session({"Gotlemongamestart", "Gotlemonopening"});
    Driver& d = session.launch();
    enterMainScene(d, "PushContinueButton");
    d.press("Pushhowto");
    d.press("PushsetBtn");
    // The addresses are compared in the order they were opened, so this list and the expected one
    // must be kept in the same order.
    for (const char* handler : {"MenuManager.PushwebBtn", "MenuManager.PushprivacyBtn", "Pushmore", "MenuManager.PushIgBtn"})
        d.press(handler);
    EXPECT_EQ(d.game().device().openedUrls(),
              (std::vector<std::string>{build::kUrlHome, build::kUrlPrivacy, build::kUrlStore, build::kUrlSocial}));
}

TEST(StartToStopTest, TheNetworkNoticeFollowsTheConnectionAndLetsPlayGoOn) {
    PlaySession session({"Gotlemongamestart", "Gotlemonopening"});
    // Launched straight into the main scene, so there is no loading to wait for and no
    // interstitial to close.
    Driver& d = session.launch("SUNNYVILLA");
    d.press("Pushhowto");
    EXPECT_FALSE(d.visible("networkPanel"));
    d.network(false);
    d.frames(1);
    EXPECT_TRUE(d.visible("networkPanel"));
    // The room changes while the notice is still up, so it does not block the taps under it.
    d.press("Pushtoroom2");
    EXPECT_TRUE(d.visible("Room2"));
    d.network(true);
    d.frames(1);
    EXPECT_FALSE(d.visible("networkPanel"));
}

TEST(StartToStopTest, TheEndingFadesInByFrames) {
    PlaySession session({"Gotlemongamestart", "Gotlemonopening"});
    Driver& d = session.launch("SUNNYVILLA");
    // Switched on directly instead of playing through to the ending; the fade begins with the
    // frames that follow.
    d.object("Roomending").setActive(true);
    auto alpha = [&] { return d.object("endpicture").get<Image>()->color.value().a; };
    d.frames(1);
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    // From 0 after the first frame to 0.5 after a hundred more and 1 after two hundred, which
    // works out at 0.005 a frame. The tolerance allows for the rounding of many small float
    // additions.
    d.frames(100);
    EXPECT_NEAR(alpha(), 0.5f, 1e-4);
    d.frames(100);
    EXPECT_NEAR(alpha(), 1.0f, 1e-4);
}

// What a player reads, in each language: Japanese for "ja", English for any other.
TEST(StartToStopTest, EveryReadTextFollowsTheLanguage) {
    // An object's name and the words its text must begin with in each language. Only the beginning
    // is compared, so for a long text such as the letter the first words are enough.
    struct Reading {
        const char* object;
        const char* ja;
        const char* en;
    };
    const Reading title[] = {{"StartbuttonLabel", "はじめから", "New game"},
                             {"ContbuttonLabel", "つづきから", "Continue"},
                             {"attentionTitle", "はじめからあそびますか？", "Start a new game?"},
                             {"keymesText", "ロッカーの鍵を見つけたね！", "You found the locker key!"},
                             {"privacyOptionsText", "プライバシー設定", "Privacy settings"}};
    const Reading main[] = {{"Opentext", "夏休み", "Summer holidays"},
                            {"openBtnLabel", "つぎへ", "Next"},
                            {"openBtn2Label", "はじめる", "Start"},
                            {"menuTitle", "メニュー", "Menu"},
                            {"backBtnLabel", "タイトルへ", "Back to title"},
                            {"howtoText", "玄関の鍵を見つけよう。", "Find the front door's key."},
                            {"networkText", "インターネットに接続されていません。", "No internet connection."},
                            {"letterText", "ようこそサニーヴィラへ！", "Dear guest,"},
                            {"tulipBigLabel", "チューリップ", "Tulip"},
                            {"hintTitle", "ヒントブック", "Hint book"},
                            {"hint1Title", "はじめに", "Getting around"},
                            {"hints2Title", "第2章：スイーツエリア", "Chapter two: the sweets area"}};
    // These objects are switched on before their texts are read. The list serves both scenes:
    // find() gives null for a name the current scene does not have, and that name is passed over.
    const char* const shown[] = {"Contbutton", "AttentionPanel", "keymes", "openBtn2", "menuPanel", "networkPanel",
                                 "letterBig", "tulipBig", "hintPanel", "hints2"};
    // "fr" stands for the languages without texts of their own and must read as English.
    for (const char* language : {"ja", "en", "fr"}) {
        const bool japanese = std::string(language) == "ja";
        PlaySession session({}, language);
        // A generic lambda, because the two tables are arrays of different lengths, 5 and 12, and
        // so of different types.
        auto check = [&](Driver& d, const auto& readings) {
            for (const char* name : shown)
                if (SceneObject* o = d.game().runtime().scene()->find(name)) o->setActive(true);
            for (const Reading& r : readings)
                EXPECT_TRUE(d.object(r.object).get<Text>()->text.value().starts_with(japanese ? r.ja : r.en))
                    << language << " " << r.object << ": " << d.object(r.object).get<Text>()->text.value();
        };
        check(session.launch(), title);
        Driver& d = session.driver();
        // Compares pointers: the sprite must be the very picture held by the running game's own
        // content, so both sides are asked of the same driver.
        EXPECT_EQ(d.object("titleLogo").get<Image>()->sprite.get(),
                  d.game().content().pictures().find(japanese ? "title_logo_ja" : "title_logo_en"));
        check(session.launch("SUNNYVILLA"), main);
        // The ending picture is checked in the main scene, after its texts, and the ending has to
        // be switched on first.
        session.driver().object("Roomending").setActive(true);
        EXPECT_EQ(session.driver().object("endpicture").get<Image>()->sprite.get(),
                  session.driver().game().content().pictures().find(japanese ? "ending_thanks_ja" : "ending_thanks_en"));
    }
}

}  // namespace
}  // namespace sv
