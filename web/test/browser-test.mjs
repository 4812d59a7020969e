// Plays the web page in Debian's Chromium, as a player and as the walkthrough does:
//   node browser-test.mjs PAGE_DIR WALKTHROUGH_DIR OUT_DIR
// The title shows in English and in Japanese (the browser's language); a click on Start
// reaches the main scene and two more clicks two more rooms (screenshots of each in
// OUT_DIR); the whole walkthrough plays through the page's driver to the ending; the page
// reloaded shows Continue; a second tab on the same save is told it is in use. Prints the
// page's figures (bytes before the first frame, time to it, idle processor time, the
// walkthrough's time) as JSON on the last line. Exits 1 on the first failure.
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

// Loads the page and waits for its first drawn frame; answers the time from navigation.
async function open(page, address) {
  const logs = [];
  page.on("console", (message) => logs.push(message.text()));
  page.on("pageerror", (error) => logs.push(`page error: ${error.message}`));
  await page.goto(address);
  try {
    await page.waitForFunction(() => window.sunnyvilla && Module.calledRun && sunnyvilla.framesDrawn() > 0, null, { polling: "raf", timeout: 60000 });
  } catch (error) {
    console.error(logs.join("\n"));
    throw error;
  }
  const shownAt = await page.evaluate(() => performance.now());
  return { shownAt, logs };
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
    const page = await context.newPage();
    bytesSent = 0;
    const { shownAt } = await open(page, base + "?args=--ads+off");
    figures.bytesBeforeFirstFrame = bytesSent;
    figures.msToFirstFrame = Math.round(shownAt);
    const texts = await page.evaluate(() => sunnyvilla.texts());
    check(texts.length > 0 && !hasJapanese(texts), `the title shows in English (${texts.join(" | ")})`);
    await page.screenshot({ path: path.join(outDir, "title-en.png") });
    await clickControl(page, "PushStartButton");
    await waitForScene(page, "SUNNYVILLA");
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
    figures.idleRendererSeconds = await rendererSeconds(5);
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

  // The walkthrough through the page's driver, on a fresh save; then the page reloaded.
  {
    const context = await browser.newContext({ locale: "en-US", viewport: { width: 720, height: 720 } });
    const page = await context.newPage();
    await open(page, base + "?args=--ads+off");
    const lines = walkthroughLines();
    const started = Date.now();
    const outcome = await page.evaluate((all) => {
      for (const line of all) {
        const answer = sunnyvilla.drive(line.text);
        if (answer.startsWith("error")) return { line, answer };
      }
      return null;
    }, lines);
    figures.walkthroughSeconds = (Date.now() - started) / 1000;
    if (outcome) throw new Error(`walkthrough ${outcome.line.file}:${outcome.line.line}: ${outcome.line.text}: ${outcome.answer}`);
    check(true, `the walkthrough plays to its end in the page (${lines.length} lines, ${figures.walkthroughSeconds} s)`);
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
// The page's figures beside their goals (the desktop's own are make compare's).
const rows = [
  ["bytes before the first frame", figures.bytesBeforeFirstFrame, "at most 12 MB", (v) => `${(v / 1e6).toFixed(2)} MB`],
  ["navigation to the title's first frame", figures.msToFirstFrame, "at most 1.5 s", (v) => `${(v / 1000).toFixed(2)} s`],
  ["renderer processor time, 5 s idle in the main scene", figures.idleRendererSeconds, "2 x the desktop's idle", (v) => `${v.toFixed(2)} s`],
  ["walkthrough through the page's driver", figures.walkthroughSeconds, "5 x the headless desktop", (v) => `${v.toFixed(2)} s`],
];
for (const [what, value, goal, shown] of rows)
  if (value !== undefined) console.log(`${what.padEnd(52)} ${shown(value).padStart(9)}   (goal: ${goal})`);
console.log(JSON.stringify(figures));
process.exit(failed ? 1 : 0);
