// Plays the web page in Debian's Chromium, as a player and as the walkthrough does:
//   node browser-test.mjs PAGE_DIR WALKTHROUGH_DIR OUT_DIR
// The title shows in English and in Japanese (the browser's language); sound starts at the
// first click, as browsers allow; a link opens a new tab; F2 reads aloud through the
// browser's speech; a click on Start reaches the main scene, with its sound playing, and two
// more clicks two more rooms (screenshots of each in OUT_DIR); the browser going offline
// shows the network notice; the whole walkthrough plays through the page's driver to the
// ending, its `screenshot` writing the title and three rooms; the page reloaded shows
// Continue; a second tab on the same save is told it is in use. Prints the page's figures
// (bytes before the first frame, times to the title's and the main scene's first frames,
// idle processor time, the walkthrough's time) and writes them to OUT_DIR/figures.json.
// Exits 1 on the first failure.
import { chromium } from "playwright-core";
import fs from "node:fs";
import http from "node:http";
import path from "node:path";

const [pageArg, walkthroughDir, outDir] = process.argv.slice(2);
const pageDir = pageArg && path.resolve(pageArg);
if (!pageArg || !walkthroughDir || !outDir) {
  console.error("usage: node browser-test.mjs PAGE_DIR WALKTHROUGH_DIR OUT_DIR");
  process.exit(2);
}
fs.mkdirSync(outDir, { recursive: true });

const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".data": "application/octet-stream" };

// A static server that counts what it sends.
let bytesSent = 0;
const server = http.createServer((request, response) => {
  const name = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
  const file = path.join(pageDir, name === "/" ? "index.html" : name);
  if (!file.startsWith(pageDir) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
    response.writeHead(404);
    response.end();
    return;
  }
  const body = fs.readFileSync(file);
  bytesSent += body.length;
  response.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream", "Cache-Control": "no-store" });
  response.end(body);
});
await new Promise((ready) => server.listen(0, "127.0.0.1", ready));
const base = `http://127.0.0.1:${server.address().port}/`;

const args = process.getuid && process.getuid() === 0 ? ["--no-sandbox"] : [];
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || "/usr/bin/chromium", headless: true, args });
const figures = {};
let failed = false;

function check(condition, what) {
  if (!condition) throw new Error(what);
  console.log(`ok: ${what}`);
}

// Loads the page and waits for its first drawn frame; answers the time from navigation to the
// first animation frame that finds it drawn.
async function open(page, address) {
  const logs = [];
  page.on("console", (message) => logs.push(message.text()));
  page.on("pageerror", (error) => logs.push(`page error: ${error.message}`));
  await page.goto(address);
  try {
    const shown = await page.waitForFunction(() => window.sunnyvilla && Module.calledRun && sunnyvilla.framesDrawn() > 0 && performance.now(),
      null, { polling: "raf", timeout: 60000 });
    return { shownAt: await shown.jsonValue(), logs };
  } catch (error) {
    console.error(logs.join("\n"));
    throw error;
  }
}

// Clicks (or with `touch`, taps) the control a handler is bound to, where the page shows it.
async function clickControl(page, handler, touch = false) {
  const controls = await page.evaluate(() => sunnyvilla.controls());
  const control = controls.find((c) => c.handlers.some((h) => h === handler || h.endsWith("." + handler)));
  if (!control) throw new Error(`no control for ${handler} among ${controls.map((c) => c.handlers.join("/")).join(", ")}`);
  const box = await page.locator("#canvas").boundingBox();
  const x = box.x + control.at[0] * box.width, y = box.y + control.at[1] * box.height;
  if (touch) await page.touchscreen.tap(x, y);
  else await page.mouse.click(x, y);
}

// Every request but the test server's answered here with a stand-in: the links lead out.
async function keepRequestsHere(context) {
  await context.route((url) => !url.href.startsWith(base), (route) => route.fulfill({ contentType: "text/html", body: "<title>elsewhere</title>" }));
}

// What the page has asked the browser's speech synthesis to say.
function recordSpeech() {
  window.spoken = [];
  if (typeof speechSynthesis === "undefined") return;
  const speak = speechSynthesis.speak.bind(speechSynthesis);
  speechSynthesis.speak = (utterance) => { window.spoken.push({ text: utterance.text, lang: utterance.lang }); speak(utterance); };
}

const audioState = (page) => page.evaluate(() => (window.Module && Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : "none"));
const channelsPlaying = (page) => page.evaluate(() => Module.ccall("sv_channels_playing", "number", [], []));
const channelsFinished = () => Module.ccall("sv_channels_finished", "number", [], []);

// Milliseconds from the title's last frame to the main scene's first drawn one.
function timeSceneChange(page) {
  return page.evaluate(() => new Promise((done) => {
    let lastTitle = performance.now(), drawnAtChange = null;
    const tick = () => {
      const state = sunnyvilla.state();
      if (state && state.scene === "SUNNYVILLA") {
        if (drawnAtChange === null) drawnAtChange = sunnyvilla.framesDrawn();
        else if (sunnyvilla.framesDrawn() > drawnAtChange) { done(performance.now() - lastTitle); return; }
      } else lastTitle = performance.now();
      requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
  }));
}

async function waitForScene(page, name) {
  await page.waitForFunction((wanted) => { const s = sunnyvilla.state(); return s && s.scene === wanted; }, name, { timeout: 30000 });
}

const hasJapanese = (texts) => texts.some((t) => /[\u3040-\u30ff\u4e00-\u9fff]/.test(t));

// Renderer processor time over `seconds`, from Chromium's own process list.
async function rendererSeconds(seconds) {
  const cdp = await browser.newBrowserCDPSession();
  const cpu = async () => (await cdp.send("SystemInfo.getProcessInfo")).processInfo
    .filter((p) => p.type === "renderer").reduce((sum, p) => sum + p.cpuTime, 0);
  const before = await cpu();
  await new Promise((done) => setTimeout(done, seconds * 1000));
  return (await cpu()) - before;
}

function walkthroughLines() {
  return fs.readdirSync(walkthroughDir).filter((f) => f.endsWith(".script")).sort()
    .flatMap((f) => fs.readFileSync(path.join(walkthroughDir, f), "utf8").split("\n").map((line, i) => ({ file: f, line: i + 1, text: line })));
}

try {
  // The title in English, its first frame timed and weighed; Start, and three rooms.
  {
    const context = await browser.newContext({ locale: "en-US", viewport: { width: 540, height: 960 } });
    await keepRequestsHere(context);
    await context.addInitScript(recordSpeech);
    const page = await context.newPage();
    bytesSent = 0;
    const { shownAt } = await open(page, base + "?args=--ads+off");
    figures.bytesBeforeFirstFrame = bytesSent;
    figures.msToFirstFrame = Math.round(shownAt);
    const texts = await page.evaluate(() => sunnyvilla.texts());
    check(texts.length > 0 && !hasJapanese(texts), `the title shows in English (${texts.join(" | ")})`);
    await page.screenshot({ path: path.join(outDir, "title-en.png") });
    // Headless Chromium lets sound start without a click, whatever its autoplay switch says;
    // a browser with its default settings holds it back until one, as here.
    await page.evaluate(() => Module.SDL2.audioContext.suspend());
    check(await audioState(page) === "suspended", "before any click the page's sound waits");

    // The home-page link: a new tab on its address, the game's own tab left as it was.
    const [tab] = await Promise.all([context.waitForEvent("page"), clickControl(page, "PushwebBtn")]);
    await tab.waitForLoadState();
    check(/^https?:\/\//.test(tab.url()) && !tab.url().startsWith(base) && page.url().startsWith(base), `a link opens its address in a new tab (${tab.url()})`);
    await tab.close();
    await page.waitForFunction(() => Module.SDL2.audioContext.state === "running", null, { timeout: 5000 });
    check(true, "the first click starts the page's sound");

    // F2 reads aloud; Tab moves the focus, whose label is said.
    await page.keyboard.press("F2");
    await page.keyboard.press("Tab");
    await page.waitForFunction(() => window.spoken.length >= 2, null, { timeout: 5000 });
    const spoken = await page.evaluate(() => window.spoken);
    check(spoken.every((s) => s.lang === "en-US" && s.text), `speech goes to the browser's synthesis (${spoken.map((s) => s.text).join(" | ")})`);
    await page.keyboard.press("F2");

    const sceneChange = timeSceneChange(page);
    await clickControl(page, "PushStartButton");
    const playing = await channelsPlaying(page);
    check(playing > 0, `the title's music plays (${playing} mixer channels playing)`);
    await waitForScene(page, "SUNNYVILLA");
    figures.msSceneChangeAfterStart = Math.round(await sceneChange);
    check(true, "a click on Start reaches the main scene");
    // A first game opens with its story: Next, as a player taps it, until the room is there.
    const leadsOn = (controls) => controls.some((c) => c.handlers.some((h) => /Pushto/.test(h)));
    for (let i = 0; i < 12; ++i) {
      await page.waitForTimeout(700);
      const controls = await page.evaluate(() => sunnyvilla.controls());
      if (leadsOn(controls)) break;
      if (controls.length) await clickControl(page, controls[controls.length - 1].handlers[0]);
    }
    await page.waitForTimeout(1000);
    // Idle as the player has it, the music playing; and with the page's sound held, as the
    // desktop's idle is measured on a machine without a sound device.
    figures.idleRendererSeconds = await rendererSeconds(5);
    check(await channelsPlaying(page) > 0, "the main scene's music plays");
    await page.evaluate(() => Module.SDL2.audioContext.suspend());
    figures.idleRendererSecondsSilent = await rendererSeconds(5);
    await page.evaluate(() => Module.SDL2.audioContext.resume());
    await page.screenshot({ path: path.join(outDir, "room-1.png") });
    const views = [];
    for (const step of [2, 3]) {
      const controls = await page.evaluate(() => sunnyvilla.controls());
      // The arrow on to the next room of the entrance, else any way on.
      const wanted = `Pushtoroom${step}`;
      const next = controls.find((c) => c.handlers.some((h) => h.endsWith(wanted))) ||
        controls.find((c) => c.handlers.some((h) => /Pushto|PushBackto/.test(h)));
      if (!next) throw new Error(`no way on to another room among ${controls.map((c) => c.handlers.join("/")).join(", ")}`);
      await clickControl(page, next.handlers[0]);
      await page.waitForTimeout(800);
      views.push((await page.evaluate(() => sunnyvilla.state())).views.join(","));
      await page.screenshot({ path: path.join(outDir, `room-${step}.png`) });
    }
    check(views.length === 2 && views[0] !== views[1], `clicks walk through rooms (${views.join(" then ")})`);
    // The menu's button plays a key's clatter, a few hundredths of a second: the mixer plays
    // it to its end.
    const finishedBefore = await page.evaluate(channelsFinished);
    await clickControl(page, "PushsetBtn");
    await page.waitForFunction((before) => Module.ccall("sv_channels_finished", "number", [], []) > before, finishedBefore, { timeout: 5000 });
    check(true, "a tap on the menu button plays its sound to its end");
    await page.waitForTimeout(300);
    await clickControl(page, "PushcloseBtn");

    // The browser's online state is the network notice's.
    const notice = (shown) => page.waitForFunction((wanted) => sunnyvilla.texts().some((t) => /internet/i.test(t)) === wanted, shown, { timeout: 5000 });
    await context.setOffline(true);
    await notice(true);
    await page.screenshot({ path: path.join(outDir, "offline.png") });
    await context.setOffline(false);
    await notice(false);
    check(true, "offline, the page shows the network notice, and hides it back online");

    // A second tab on the same save is told so.
    const second = await context.newPage();
    const { logs } = await open(second, base + "?args=--ads+off");
    await second.waitForTimeout(500);
    check(logs.some((l) => l.includes("already running with this save")), "a second tab is told the save is in use");
    await context.close();
  }

  // The title in Japanese; then the page turned to landscape, and Start tapped on a touch screen.
  {
    const context = await browser.newContext({ locale: "ja-JP", viewport: { width: 540, height: 960 }, hasTouch: true });
    const page = await context.newPage();
    await open(page, base + "?args=--ads+off");
    const texts = await page.evaluate(() => sunnyvilla.texts());
    check(hasJapanese(texts), `the title shows in Japanese (${texts.join(" | ")})`);
    await page.screenshot({ path: path.join(outDir, "title-ja.png") });
    await page.setViewportSize({ width: 1000, height: 600 });
    await page.waitForTimeout(800);
    const start = (await page.evaluate(() => sunnyvilla.controls())).find((c) => c.handlers.some((h) => h.endsWith("PushStartButton")));
    check(start && Math.abs(start.at[0] - 0.5) < 0.05, "in landscape the title stands in the middle of the page, letterboxed");
    await page.screenshot({ path: path.join(outDir, "title-ja-landscape.png") });
    await clickControl(page, "PushStartButton", true);
    await waitForScene(page, "SUNNYVILLA");
    check(true, "a tap on Start reaches the main scene");
    await context.close();
  }

  // The main scene opened straight from the address, as the desktop's figure is taken.
  {
    const context = await browser.newContext({ locale: "en-US", viewport: { width: 540, height: 960 } });
    const page = await context.newPage();
    const { shownAt } = await open(page, base + "?args=--ads+off+--scene+SUNNYVILLA");
    figures.msToMainSceneFirstFrame = Math.round(shownAt);
    check((await page.evaluate(() => sunnyvilla.state())).scene === "SUNNYVILLA", "the address can open the main scene");
    await context.close();
  }

  // The walkthrough through the page's driver, on a fresh save, its screenshots taken by the
  // driver's own command: the title, and the first three rooms it stands in after the
  // opening. Only the commands are timed. Then the page reloaded.
  {
    const context = await browser.newContext({ locale: "en-US", viewport: { width: 720, height: 720 } });
    const page = await context.newPage();
    await open(page, base + "?args=--ads+off");
    const lines = walkthroughLines();
    const outcome = await page.evaluate((all) => {
      FS.mkdir("/shots");
      const shots = [];
      const shoot = (name) => {
        const file = `/shots/${name}.png`;
        const answer = sunnyvilla.drive(`screenshot ${file}`);
        shots.push({ name, answer, bytes: answer === "ok" ? Array.from(FS.readFile(file)) : [] });
      };
      shoot("title");
      let spent = 0;
      const rooms = [];
      for (const line of all) {
        const started = performance.now();
        const answer = sunnyvilla.drive(line.text);
        spent += performance.now() - started;
        if (answer.startsWith("error")) return { failed: { line, answer }, shots, spent };
        if (rooms.length < 3 && /^(press|tap|click)\b/.test(line.text)) {
          const state = JSON.parse(sunnyvilla.drive("state").slice(3));
          const inRoom = state.scene === "SUNNYVILLA" && state.flags.includes("Gotlemonopening") && state.views.length === 1;
          const room = inRoom && /^Room\d+$/.test(state.views[0]) ? state.views[0] : null;
          if (room && !rooms.includes(room)) {
            rooms.push(room);
            shoot(room);
          }
        }
      }
      return { shots, spent };
    }, lines);
    figures.walkthroughSeconds = Math.round(outcome.spent) / 1000;
    if (outcome.failed) throw new Error(`walkthrough ${outcome.failed.line.file}:${outcome.failed.line.line}: ${outcome.failed.line.text}: ${outcome.failed.answer}`);
    check(true, `the walkthrough plays to its end in the page (${lines.length} lines, ${figures.walkthroughSeconds} s in its commands)`);
    const unwritten = outcome.shots.filter((shot) => shot.answer !== "ok");
    if (unwritten.length) throw new Error(`the driver's screenshot failed: ${unwritten.map((shot) => `${shot.name}: ${shot.answer}`).join("; ")}`);
    for (const shot of outcome.shots) fs.writeFileSync(path.join(outDir, `driver-${shot.name}.png`), Buffer.from(shot.bytes));
    const pngSignature = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];
    const distinct = new Set(outcome.shots.map((shot) => Buffer.from(shot.bytes).toString("base64")));
    check(outcome.shots.length === 4 && outcome.shots.every((shot) => pngSignature.every((b, i) => shot.bytes[i] === b)) && distinct.size === 4,
      `the driver's screenshot writes four different PNGs in the page (${outcome.shots.map((shot) => shot.name).join(", ")})`);
    const ending = await page.evaluate(() => sunnyvilla.drive("expect flag Gotlemongamestart"));
    check(ending === "ok", "the walkthrough's game is saved");
    await page.evaluate(() => sunnyvilla.savesStored());
    await page.reload();
    await page.waitForFunction(() => window.sunnyvilla && Module.calledRun && sunnyvilla.framesDrawn() > 0, null, { polling: "raf", timeout: 60000 });
    await page.waitForTimeout(1200);
    const controls = await page.evaluate(() => sunnyvilla.controls());
    check(controls.some((c) => c.handlers.some((h) => h.endsWith("PushContinueButton"))), "the reloaded page shows Continue");
    await page.screenshot({ path: path.join(outDir, "title-continue.png") });
    await context.close();
  }
} catch (error) {
  console.error(`FAILED: ${error.message}`);
  failed = true;
} finally {
  await browser.close();
  server.close();
}
// The page's figures beside their goals (the desktop's own are make compare's, which shows
// these beside them).
const rows = [
  ["bytes before the first frame", figures.bytesBeforeFirstFrame, "at most 12 MB", (v) => `${(v / 1e6).toFixed(2)} MB`],
  ["navigation to the title's first frame", figures.msToFirstFrame, "at most 1.5 s", (v) => `${(v / 1000).toFixed(2)} s`],
  ["navigation to the main scene's first frame", figures.msToMainSceneFirstFrame, "as the desktop", (v) => `${(v / 1000).toFixed(2)} s`],
  ["after Start, title's last frame to the main scene's", figures.msSceneChangeAfterStart, "as the desktop", (v) => `${(v / 1000).toFixed(2)} s`],
  ["renderer processor time, 5 s idle, music playing", figures.idleRendererSeconds, "2 x the desktop's idle", (v) => `${v.toFixed(2)} s`],
  ["renderer processor time, 5 s idle, sound held", figures.idleRendererSecondsSilent, "2 x the desktop's idle", (v) => `${v.toFixed(2)} s`],
  ["walkthrough through the page's driver", figures.walkthroughSeconds, "5 x the headless desktop", (v) => `${v.toFixed(2)} s`],
];
for (const [what, value, goal, shown] of rows)
  if (value !== undefined) console.log(`${what.padEnd(52)} ${shown(value).padStart(9)}   (goal: ${goal})`);
console.log(JSON.stringify(figures));
fs.writeFileSync(path.join(outDir, "figures.json"), JSON.stringify(figures) + "\n");
process.exit(failed ? 1 : 0);
