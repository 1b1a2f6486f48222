// Figures of the web build in headless Chromium beside the desktop build's, on this machine:
// the download (gzip -9 of every file the page loads), the time to the first frame, and the
// frame times (p50/p99 of the game's own work per frame) of a 30 s autoplay run.
// Usage: node bench.mjs SITE_FOLDER [SECONDS] [DESKTOP_RUNNER]
import { execFileSync } from "node:child_process";
import { existsSync, readFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { gzipSync } from "node:zlib";

import { LaunchChromium } from "./chromium.mjs";
import { Serve } from "./serve.mjs";

const SITE = resolve(process.argv[2] || "build/web/site");
const SECONDS = Number(process.argv[3] || 30);
const DESKTOP = process.argv[4] || "build/default/src/runner";

const files = ["index.html", "page.js", "runner.js", "runner.wasm", "runner.data"];
const download = Object.fromEntries(files.map((f) => [f, gzipSync(readFileSync(join(SITE, f)), { level: 9 }).length]));
const downloadKiB = Object.values(download).reduce((a, b) => a + b, 0) / 1024;

const server = await Serve(SITE);
const browser = await LaunchChromium();
const page = await browser.newPage();
await page.setViewport({ width: 540, height: 960, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
let firstFrameMs = null, stats = null;
page.on("console", (m) => {
  const text = m.text();
  const first = /first frame at (\d+) ms/.exec(text);
  if (first) firstFrameMs = Number(first[1]);
  if (text.startsWith("runner: stats ")) stats = JSON.parse(text.slice("runner: stats ".length));
});
await page.goto(`http://127.0.0.1:${server.address().port}/?autoplay=1&seconds=${SECONDS}`);
for (const end = Date.now() + (SECONDS * 20 + 60) * 1000; !stats && Date.now() < end;) await new Promise((r) => setTimeout(r, 500));
await browser.close();
server.close();

let desktop = null;
if (existsSync(DESKTOP)) {
  const out = execFileSync(DESKTOP, ["--offscreen", "--autoplay", "--seconds", String(SECONDS), "--stats"], { encoding: "utf8" });
  desktop = out.trim().split("\n").filter((line) => /frame|first/i.test(line));
}
console.log(JSON.stringify({ web: { downloadKiB: Math.round(downloadKiB), download, firstFrameMs, ...stats }, desktop }, null, 2));
