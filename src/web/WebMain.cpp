/*
 * Starts the game from the page's arguments and keeps it running after main returns. main takes
 * the page's own options, parses the rest, checks the data and hero, starts the loop and registers
 * Tick with the browser. The exported runner_ functions let the page query the running game, and
 * failures reach it through Fail.
 */
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include <emscripten.h>

#include "app/CommandLine.h"
#include "app/HeroOption.h"
#include "app/Session.h"
#include "content/data/Data.h"
#include "web/WebLoop.h"

// The page starts the game with the options of its address (?autoplay=1&seconds=30 becomes
// --autoplay --seconds 30) after the language and the save's storage are known.
namespace {

// Global because the browser keeps calling Tick after main has returned.
std::unique_ptr<web::WebLoop> g_loop;
// Backs the pointers the runner_ functions return; the next call to one of them replaces it, so
// the page must copy the text first.
std::string g_state;

// Tells the page what went wrong; it shows the message instead of the canvas.
void Fail(const std::string& message) {
    std::fprintf(stderr, "runner: %s\n", message.c_str());
    EM_ASM({ if (Module.onGameError) Module.onGameError(UTF8ToString($0)); }, message.c_str());
}

void Tick(void*) {
    try {
        g_loop->Tick(emscripten_get_now());
    } catch (const std::exception& e) {
        // Cancelled before reporting, so a game that threw is not stepped again.
        emscripten_cancel_main_loop();
        Fail(std::string("the game stopped: ") + e.what());
        return;
    }
    // The loop object stays, so the page can still read the final state.
    if (g_loop->Finished()) emscripten_cancel_main_loop();
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* runner_state() {
    g_state = g_loop ? g_loop->State() : std::string("{}");
    return g_state.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* runner_widget(const char* name) {
    g_state = g_loop ? g_loop->WidgetRect(name) : std::string("{}");
    return g_state.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* runner_buttons() {
    g_state = g_loop ? g_loop->DrawnButtons() : std::string("[]");
    return g_state.c_str();
}

} // extern "C"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    web::PageStart page;
    page.startMs = emscripten_get_now();
    // The page's own arguments come first: --language NAME, --store FILE, --store-mode read.
    while (args.size() >= 2 && (args[0] == "--language" || args[0] == "--store" || args[0] == "--store-mode")) {
        if (args[0] == "--language") page.language = args[1];
        else if (args[0] == "--store") page.storeFile = args[1];
        else page.storeReadOnly = args[1] == "read";
        // Removes the option with its value. The first other argument ends the loop, and it and
        // the rest go to ParseCommandLine.
        args.erase(args.begin(), args.begin() + 2);
    }
    app::CommandLine cl;
    std::string error;
    if (!app::ParseCommandLine(args, cl, error)) {
        Fail(error);
        return 2;
    }
    app::ApplyDeveloperOptions(cl);
    try {
        content::Data();
    } catch (const eng::DataError& e) {
        Fail(std::string("bad data: ") + e.what());
        return 3;
    }
    // A negative hero means none was asked for.
    if (cl.hero >= 0 && !app::CheckHero(cl.hero, error)) {
        Fail(error);
        return 2;
    }
    g_loop = std::make_unique<web::WebLoop>(cl, page);
    try {
        if (!g_loop->Start()) {
            Fail(g_loop->Error());
            return 2;
        }
    } catch (const std::exception& e) {
        Fail(std::string("the game did not start: ") + e.what());
        return 2;
    }
    EM_ASM({ if (Module.onGameStarted) Module.onGameStarted(); });
    // A rate of 0 follows the browser's animation frames, leaving the pacing to WebLoop; EM_FALSE
    // lets this call return.
    emscripten_set_main_loop_arg(Tick, nullptr, 0, EM_FALSE);
    return 0;
}
