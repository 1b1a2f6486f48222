// The web build in Debian's Chromium (headless, WebGL 2 through SwiftShader), as a phone player
// meets it: the page loads with no console error and draws the menu; a tap on Play and the tap
// to start begin a run, with sound; a touch swipe changes the lane; coins won stay in the wallet across a
// reload; the language follows the browser's on a first start; a second tab plays without
// saving; a browser without WebGL 2 or without storage gets a clear word, not a blank page.
// Usage: node browser_test.mjs SITE_FOLDER [PICTURE_FOLDER]
// Every check that fails says why and leaves its screenshot in PICTURE_FOLDER.
import { mkdirSync, writeFileSync } from "node:fs";
import { join, resolve } from "node:path";

import { LaunchChromium } from "./chromium.mjs";
import { DecodePng } from "./png.mjs";
import { Serve } from "./serve.mjs";

const SITE = resolve(process.argv[2] || "../../build/web/site");
const PICTURES = resolve(process.argv[3] || join(SITE, "..", "browser-test"));
const PHONE = { width: 360, height: 640, deviceScaleFactor: 1, isMobile: true, hasTouch: true };
const LOAD_SECONDS = 60;

mkdirSync(PICTURES, { recursive: true });
const server = await Serve(SITE);
const ORIGIN = `http://127.0.0.1:${server.address().port}/`;
const browser = await LaunchChromium();
const failures = [];
let current = null;

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

class CheckFailed extends Error {}
function Expect(condition, message) {
  if (!condition) throw new CheckFailed(message);
}

// A new page (in its own browser context when `fresh`: its own storage) that records errors.
async function OpenPage({ fresh = true, context = null, before = null } = {}) {
  const owner = context || (fresh ? await browser.createBrowserContext() : browser.defaultBrowserContext());
  const page = await owner.newPage();
  await page.setViewport(PHONE);
  page.errors = [];
  page.lines = [];
  page.on("console", (m) => {
    page.lines.push(m.text());
    if (m.type() === "error") page.errors.push(m.text());
  });
  page.on("pageerror", (e) => page.errors.push(String(e.message || e)));
  page.on("requestfailed", (r) => page.errors.push(`request failed: ${r.url()}`));
  if (before) await page.evaluateOnNewDocument(before);
  page.owner = owner;
  return page;
}

async function State(page) {
  return page.evaluate(() => (window.runnerState ? window.runnerState() : null));
}

// Waits until the game's state satisfies `test`; fails with `what` and the last state seen.
async function WaitFor(page, what, test, seconds = 20) {
  let state = null;
  for (const end = Date.now() + seconds * 1000; Date.now() < end;) {
    state = await State(page);
    if (state && test(state)) return state;
    await sleep(100);
  }
  throw new CheckFailed(`${what} (after ${seconds} s the game's state was ${JSON.stringify(state)})`);
}

async function Load(page, query = "") {
  // Headless Chromium runs animation frames only for the page in front, as a phone does.
  await page.bringToFront();
  await page.goto(ORIGIN + query, { waitUntil: "load" });
  try {
    return await WaitFor(page, "the game did not start drawing", (s) => s.frames > 10, LOAD_SECONDS);
  } catch (e) {
    throw new CheckFailed(`${e.message}; the page's errors: ${page.errors.join(" | ") || "none"}; its last lines: ${page.lines.slice(-5).join(" | ")}`);
  }
}

async function Widget(page, name, seconds = 10) {
  for (const end = Date.now() + seconds * 1000; Date.now() < end;) {
    const rect = await page.evaluate((n) => window.runnerWidget(n), name);
    if (rect && rect.width > 0) return rect;
    await sleep(100);
  }
  throw new CheckFailed(`the widget "${name}" was never drawn`);
}

async function TapWidget(page, name) {
  const r = await Widget(page, name);
  await page.touchscreen.tap(r.x + r.width / 2, r.y + r.height / 2);
}

async function Swipe(page, from, to) {
  await page.touchscreen.touchStart(from.x, from.y);
  await sleep(60);
  await page.touchscreen.touchMove(to.x, to.y);
  await sleep(60);
  await page.touchscreen.touchEnd();
}

async function Picture(page, name) {
  const png = await page.screenshot({ path: join(PICTURES, `${name}.png`) });
  return DecodePng(Buffer.from(png));
}

// The share of pixels in `rect` (CSS pixels) whose colour `test` accepts.
function Share(picture, rect, test) {
  let hits = 0, all = 0;
  for (let y = Math.max(0, Math.floor(rect.y)); y < Math.min(picture.height, rect.y + rect.height); ++y)
    for (let x = Math.max(0, Math.floor(rect.x)); x < Math.min(picture.width, rect.x + rect.width); ++x) {
      ++all;
      if (test(...picture.at(x, y))) ++hits;
    }
  return all ? hits / all : 0;
}

function DistinctColours(picture) {
  const seen = new Set();
  for (let i = 0; i < picture.width * picture.height; i += 7) seen.add(picture.rgba.readUInt32BE(i * 4) >>> 8);
  return seen.size;
}

function NoErrors(page) {
  Expect(page.errors.length === 0, `the page logged errors: ${page.errors.join(" | ")}`);
}

// A new player's menu opens windows by itself (the welcome notice, the daily bonus, ...): each is
// closed by its OK or close button, until none is left or one of `keep` shows.
async function DismissPopUps(page, keep = []) {
  await sleep(800);
  for (let round = 0; round < 8; ++round) {
    const buttons = await page.evaluate(() => window.runnerButtons());
    if (keep.some((name) => buttons.includes(name))) return;
    const close = buttons.filter((name) => /(Ok|Close)$/.test(name) && !keep.includes(name)).pop();
    if (!close) return;
    await TapWidget(page, close);
    await sleep(900);
  }
}

async function Check(name, body) {
  current = name;
  const started = Date.now();
  try {
    await body();
    console.log(`ok    ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
  } catch (e) {
    failures.push(name);
    console.log(`FAIL  ${name}: ${e instanceof CheckFailed ? e.message : e.stack}`);
  }
}

await Check("the page loads and draws the menu with no console error", async () => {
  const page = await OpenPage();
  await Load(page);
  const state = await WaitFor(page, "the menu scene never came", (s) => s.scene === "Menu" && s.frames > 30);
  Expect(state.locale === "en", `an English browser got the locale "${state.locale}"`);
  const picture = await Picture(page, "menu");
  Expect(DistinctColours(picture) > 200, "the canvas is blank or flat: too few colours in the menu's picture");
  // The welcome notice's OK button is the game's green, its window the menu's dark blue.
  const ok = await Widget(page, "NoticeOk");
  const green = Share(picture, ok, (r, g, b) => g > 150 && g > r + 60 && g > b + 40);
  Expect(green > 0.5, `the OK button is not green in the picture (${(green * 100).toFixed(0)}% green pixels)`);
  const blue = Share(picture, { x: 0, y: 0, width: PHONE.width, height: PHONE.height }, (r, g, b) => b > r + 15 && b > 40 && b < 160);
  Expect(blue > 0.2, `the menu's dark blue is missing (${(blue * 100).toFixed(0)}% of the picture)`);
  NoErrors(page);
  await page.owner.close();
});

await Check("a tap on Play and the tap to start begin a run; a swipe changes the lane", async () => {
  const page = await OpenPage();
  await Load(page);
  await DismissPopUps(page);
  await Picture(page, "menu-past-welcome");
  await TapWidget(page, "PlayButton");
  await WaitFor(page, "the tap on Play did not open the run", (s) => s.scene === "Game");
  await sleep(1500);
  let state = await State(page);
  Expect(!state.running, "the run began before the tap to start");
  await page.touchscreen.tap(PHONE.width / 2, PHONE.height * 0.45);
  state = await WaitFor(page, "the tap to start did not begin the run", (s) => s.running, 10);
  Expect(state.lane === 0, `the run began in lane ${state.lane}, not the middle one`);
  // A short flick: the game takes every 20 pixels of travel as another swipe.
  await Swipe(page, { x: PHONE.width * 0.5, y: PHONE.height * 0.6 }, { x: PHONE.width * 0.5 - 40, y: PHONE.height * 0.6 });
  state = await WaitFor(page, "a swipe to the left did not move the hero a lane left", (s) => s.lane === -1, 5);
  await sleep(400);
  await Swipe(page, { x: PHONE.width * 0.5, y: PHONE.height * 0.6 }, { x: PHONE.width * 0.5 + 40, y: PHONE.height * 0.6 });
  state = await WaitFor(page, "a swipe to the right did not bring the hero back", (s) => s.lane === 0, 5);
  await sleep(400);
  Expect((await State(page)).lane === 0, "one swipe to the right moved the hero more than one lane");
  const picture = await Picture(page, "run");
  Expect(DistinctColours(picture) > 200, "the run's picture is blank or flat");
  state = await State(page);
  Expect(state.sound === "running" && state.voices > 0, `no sound after the first touches (${state.sound}, ${state.voices} voices)`);
  NoErrors(page);
  await page.owner.close();
});

await Check("coins collected in a run are in the wallet after a reload", async () => {
  const page = await OpenPage();
  await Load(page, "?scene=Game");
  const before = await State(page);
  await sleep(1000);
  await page.touchscreen.tap(PHONE.width / 2, PHONE.height * 0.45);
  await WaitFor(page, "the tap to start did not begin the run", (s) => s.running, 10);
  // Left alone in the middle lane the hero picks up the first coins, then crashes; the run ends
  // when the revive offer runs out and pays what it collected.
  const paid = await WaitFor(page, "the run's coins never reached the wallet", (s) => s.wallet > before.wallet, 90);
  Expect(paid.runCoins > 0 && paid.wallet === before.wallet + paid.runCoins,
         `the wallet went from ${before.wallet} to ${paid.wallet} for a run of ${paid.runCoins} coins`);
  await WaitFor(page, "the save was never copied into the browser's storage", (s) => s.kept, 10);
  await Load(page);
  const reloaded = await WaitFor(page, "the menu never came after the reload", (s) => s.scene === "Menu");
  Expect(reloaded.wallet === paid.wallet, `after a reload the wallet holds ${reloaded.wallet}, not ${paid.wallet}`);
  Expect(reloaded.store === "saving", `after a reload the save is "${reloaded.store}"`);
  NoErrors(page);
  await page.owner.close();
});

await Check("a second tab reads the save, plays from memory and says progress is not saved", async () => {
  const context = await browser.createBrowserContext();
  const first = await OpenPage({ context });
  await Load(first);
  await WaitFor(first, "the first tab never saved", (s) => s.persisted > 0);
  const second = await OpenPage({ context });
  const state = await Load(second);
  await DismissPopUps(second, ["NotSavedOk"]);
  Expect(state.store === "inUse", `the second tab's save is "${state.store}"`);
  await Widget(second, "NotSavedOk").catch(() => {
    throw new CheckFailed("the second tab does not say that progress is not saved");
  });
  Expect(state.wallet === (await State(first)).wallet, "the second tab did not read the save");
  await Picture(second, "second-tab");
  Expect((await State(first)).store === "saving", "the first tab lost its save");
  await context.close();
});

await Check("storage refused: the game plays from memory and says once that progress will not be kept", async () => {
  const page = await OpenPage({ before: () => Object.defineProperty(window, "indexedDB", { get: () => undefined }) });
  const state = await Load(page);
  Expect(state.store === "refused", `with no storage the save is "${state.store}"`);
  await WaitFor(page, "the menu never came", (s) => s.scene === "Menu" && s.frames > 30);
  await DismissPopUps(page, ["NotSavedOk"]);
  await Widget(page, "NotSavedOk").catch(() => {
    throw new CheckFailed("the game does not say that progress will not be kept");
  });
  await Picture(page, "no-storage");
  await page.owner.close();
});

await Check("a damaged save is set aside and the game starts fresh", async () => {
  const page = await OpenPage();
  await Load(page);
  await DismissPopUps(page);
  await WaitFor(page, "the save was never copied into the browser's storage", (s) => s.persisted > 0);
  await sleep(500);
  // Overwrites the save in the browser's storage as a failing disk or an old bug might leave it.
  await page.evaluate(() => new Promise((done, fail) => {
    const open = indexedDB.open("/save");
    open.onerror = () => fail(new Error("cannot open the save's database"));
    open.onsuccess = () => {
      const store = open.result.transaction("FILE_DATA", "readwrite").objectStore("FILE_DATA");
      const get = store.get("/save/save.json");
      get.onsuccess = () => {
        const entry = get.result;
        if (!entry) return fail(new Error("no save in the browser's storage"));
        entry.contents = new TextEncoder().encode('{"format":"runner-save","version":1,"values":{"Coin":');
        store.put(entry, "/save/save.json").onsuccess = () => done();
      };
    };
  }));
  await page.goto("about:blank");
  const state = await Load(page);
  Expect(/save\.json\.corrupt-/.test(state.setAside), `the damaged save was not set aside (${JSON.stringify(state)})`);
  Expect(state.wallet === 100 && state.store === "saving", `the game did not start fresh (${JSON.stringify(state)})`);
  await Widget(page, "NoticeOk");
  await page.owner.close();
});

await Check("the language follows a Russian browser on a first start", async () => {
  const page = await OpenPage({
    before: () => {
      Object.defineProperty(navigator, "language", { get: () => "ru-RU" });
      Object.defineProperty(navigator, "languages", { get: () => ["ru-RU", "ru"] });
    },
  });
  await Load(page);
  const state = await WaitFor(page, "the menu scene never came", (s) => s.scene === "Menu");
  Expect(state.locale === "ru", `a Russian browser got the locale "${state.locale}"`);
  await Picture(page, "menu-russian");
  NoErrors(page);
  await page.owner.close();
});

await Check("a browser without WebGL 2 gets a page that says so", async () => {
  const page = await OpenPage({
    before: () => {
      const original = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
        return kind === "webgl2" ? null : original.call(this, kind, ...rest);
      };
    },
  });
  await page.goto(ORIGIN, { waitUntil: "load" });
  await sleep(500);
  const shown = await page.evaluate(() => {
    const m = document.getElementById("message");
    return { text: m.textContent, visible: getComputedStyle(m).display !== "none",
             canvas: getComputedStyle(document.getElementById("canvas")).display !== "none" };
  });
  await Picture(page, "no-webgl2");
  Expect(shown.visible && /WebGL 2/.test(shown.text), `no message about WebGL 2 (${JSON.stringify(shown)})`);
  Expect(!shown.canvas, "the blank canvas is still shown");
  await page.owner.close();
});

await browser.close();
server.close();
if (failures.length) {
  console.log(`\nbrowser test: ${failures.length} check(s) failed: ${failures.join("; ")}\nscreenshots in ${PICTURES}`);
  process.exit(1);
}
console.log(`browser test: every check passed (screenshots in ${PICTURES})`);
