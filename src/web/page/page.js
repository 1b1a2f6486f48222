// Starts the game in the page: checks for WebGL 2, finds the browser's language, opens the save
// in the browser's storage (one tab owns it at a time), then hands the address's options to the
// game (?autoplay=1&seconds=30 becomes --autoplay --seconds 30). A tab that cannot save (another
// owns the save, or the browser refuses its storage) is told so by the game's own menu; the page
// speaks only when storage fails later (full).
"use strict";

const SAVE_FOLDER = "/save";
const SAVE_FILE = SAVE_FOLDER + "/save.json";
const LOCK_NAME = "runner-save";

const TEXTS = {
  en: {
    noWebGl: "This browser cannot show the game: it has no WebGL 2. Try a recent Chrome, Firefox or Safari.",
    failed: "The game could not start: ",
    noStorage: "This browser does not let the game keep data here: progress will not be kept.",
    loading: "Loading…",
  },
  ru: {
    noWebGl: "Этот браузер не может показать игру: в нём нет WebGL 2. Попробуйте свежий Chrome, Firefox или Safari.",
    failed: "Игра не смогла запуститься: ",
    noStorage: "Браузер не даёт игре хранить данные: прогресс не сохранится.",
    loading: "Загрузка…",
  },
};

// The browser's first language as the game names it ("English", "Russian", ...).
function GameLanguage() {
  const code = ((navigator.languages && navigator.languages[0]) || navigator.language || "en").toLowerCase().split("-")[0];
  const names = { en: "English", ru: "Russian", uk: "Ukrainian", de: "German", fr: "French", es: "Spanish" };
  return names[code] || code;
}

const pageTexts = GameLanguage() === "Russian" ? TEXTS.ru : TEXTS.en;

function ShowMessage(text) {
  const message = document.getElementById("message");
  message.textContent = text;
  message.style.display = "grid";
  document.getElementById("canvas").style.display = "none";
  document.getElementById("loading").style.display = "none";
}

function ShowNote(text) {
  const note = document.getElementById("note");
  note.textContent = text;
  note.style.display = "block";
  setTimeout(() => { note.style.display = "none"; }, 8000);
}

function HasWebGl2() {
  try {
    return !!document.createElement("canvas").getContext("webgl2");
  } catch (e) {
    return false;
  }
}

// The address's options as the game's command line: ?autoplay=1&seconds=30&seed=2.
function GameArguments() {
  const args = [];
  for (const [key, value] of new URLSearchParams(location.search)) {
    if (!/^[a-z][a-z-]*$/.test(key)) continue;
    if (value === "" || value === "1" || value === "true") {
      // A flag, unless the option takes a number (seed=1, seconds=1).
      if (["seconds", "seed", "runs", "hero", "revive-share"].includes(key)) args.push("--" + key, value);
      else args.push("--" + key);
    } else {
      args.push("--" + key, value);
    }
  }
  return args;
}

function RefuseStorage(why, start) {
  console.warn("runner: the browser's storage is not available (" + why + "); playing from memory");
  Module.storeState = "refused";
  start([]);
}

// Holds the save's lock for as long as the tab lives; false when another tab holds it. Without
// the Web Locks API (pages not served over https or from localhost) a heartbeat in
// localStorage stands in for it.
function TakeSaveLock() {
  if (navigator.locks && navigator.locks.request) {
    return new Promise((resolve) => {
      navigator.locks.request(LOCK_NAME, { ifAvailable: true }, (lock) => {
        resolve(!!lock);
        return lock ? new Promise(() => {}) : undefined;
      }).catch(() => resolve(true));
    });
  }
  try {
    const key = LOCK_NAME + ".heartbeat";
    const now = Date.now();
    const held = JSON.parse(localStorage.getItem(key) || "null");
    const me = Math.random().toString(36).slice(2);
    if (held && now - held.at < 3000) return Promise.resolve(false);
    const beat = () => localStorage.setItem(key, JSON.stringify({ id: me, at: Date.now() }));
    beat();
    setInterval(beat, 1000);
    addEventListener("pagehide", () => localStorage.removeItem(key));
    return Promise.resolve(true);
  } catch (e) {
    return Promise.resolve(true);
  }
}

if (!HasWebGl2()) {
  // Nothing of the game is loaded.
  ShowMessage(pageTexts.noWebGl);
} else {
  document.getElementById("loading").textContent = pageTexts.loading;
  window.Module = {
    canvas: document.getElementById("canvas"),
    arguments: [],
    storeState: "memory",
    // main() waits for the language and the save's storage: the runtime is up once the code
    // has loaded, the storage answers later.
    noInitialRun: true,
    onRuntimeInitialized: () => {
      const start = (storeArgs) =>
        Module.callMain(["--language", GameLanguage()].concat(storeArgs, GameArguments()));
      TakeSaveLock().then((owned) => {
        // Without IndexedDB (some private modes) the file system would stop the whole page.
        if (!window.indexedDB) return RefuseStorage("no IndexedDB", start);
        try {
          FS.mkdir(SAVE_FOLDER);
          FS.mount(IDBFS, {}, SAVE_FOLDER);
        } catch (e) {
          return RefuseStorage(e, start);
        }
        FS.syncfs(true, (err) => {
          if (err) return RefuseStorage(err, start);
          if (!owned) {
            // Another tab owns the save: this one reads it and keeps its changes in memory.
            Module.storeState = "inUse";
            return start(["--store", SAVE_FILE, "--store-mode", "read"]);
          }
          Module.storeState = "saving";
          start(["--store", SAVE_FILE]);
        });
      });
    },
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    onGameStarted: () => { document.getElementById("loading").style.display = "none"; },
    onGameError: (text) => ShowMessage(pageTexts.failed + text),
    onAbort: (what) => ShowMessage(pageTexts.failed + what),
    // Copies the save's files into the browser's storage after the game wrote them; one copy at
    // a time, the latest changes in the next.
    persist: () => {
      if (Module.persisting) {
        Module.persistAgain = true;
        return;
      }
      Module.persisting = true;
      FS.syncfs(false, (err) => {
        Module.persisting = false;
        if (err) {
          console.warn("runner: the browser did not keep the save (" + err + ")");
          if (!Module.toldNotKept) ShowNote(pageTexts.noStorage);
          Module.toldNotKept = true;
        } else {
          Module.persisted = (Module.persisted || 0) + 1;
        }
        if (Module.persistAgain) {
          Module.persistAgain = false;
          Module.persist();
        }
      });
    },
  };
  // The tests and the benchmark read the game's state through this.
  window.runnerState = () => {
    if (!Module.calledRun || !Module._runner_state) return null;
    const state = JSON.parse(Module.UTF8ToString(Module._runner_state()));
    state.store = Module.storeState;
    state.persisted = Module.persisted || 0;
    const sound = typeof AL !== "undefined" && AL.currentCtx;
    state.sound = sound ? sound.audioCtx.state : "none";
    // Sources playing now (OpenAL's AL_PLAYING).
    state.voices = sound ? Object.values(sound.sources).filter((s) => s.state === 0x1012).length : 0;
    // Everything the game wrote is in the browser's storage.
    state.kept = !state.unwritten && !Module.persisting && state.persisted > 0;
    return state;
  };
  window.runnerButtons = () => (Module.calledRun && Module._runner_buttons ? JSON.parse(Module.UTF8ToString(Module._runner_buttons())) : []);
  window.runnerWidget = (name) => {
    if (!Module.calledRun || !Module._runner_widget) return null;
    const rect = JSON.parse(Module.ccall("runner_widget", "string", ["string"], [name]));
    return rect.width === undefined ? null : rect;
  };
  // Browsers start sound only after the page was touched: the first touch, click or key resumes it.
  const resumeSound = () => {
    if (typeof AL !== "undefined" && AL.currentCtx && AL.currentCtx.audioCtx.state === "suspended") AL.currentCtx.audioCtx.resume();
  };
  for (const kind of ["touchend", "mouseup", "keydown"]) addEventListener(kind, resumeSound, { capture: true });
  const script = document.createElement("script");
  script.src = "runner.js";
  script.async = true;
  script.onerror = () => ShowMessage(pageTexts.failed + "runner.js did not load");
  document.body.appendChild(script);
}
