// Debian's Chromium, headless, with WebGL 2 through SwiftShader, driven by puppeteer-core.
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import puppeteer from "puppeteer-core";

// CHROMIUM when set, else the first chromium on PATH.
export function FindChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch {
      // try the next name
    }
  }
  throw new Error("no chromium on PATH (scripts/web installs Debian's; CHROMIUM=path picks another)");
}

export async function LaunchChromium(extraArgs = []) {
  const profile = mkdtempSync(join(tmpdir(), "runner-chromium-"));
  const args = [
    "--headless=new", "--use-gl=angle", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
    "--ignore-gpu-blocklist", "--no-first-run", "--no-default-browser-check", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--disable-quic", "--disable-extensions",
    "--disable-background-timer-throttling", "--disable-renderer-backgrounding", "--autoplay-policy=user-gesture-required",
    `--user-data-dir=${profile}`, ...extraArgs,
  ];
  // Chromium refuses to start as root with its sandbox; users are not root, so they keep it.
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: FindChromium(), headless: true, args, protocolTimeout: 120000 });
  browser.once("disconnected", () => {
    try {
      rmSync(profile, { recursive: true, force: true, maxRetries: 5, retryDelay: 200 });
    } catch {
      // Chromium's last writes may still be landing; the folder is in the temporary directory.
    }
  });
  return browser;
}
