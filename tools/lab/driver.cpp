/*
 * Runs a game inside the program and works it like a player. Touches and keys become input events,
 * which Send pushes into the engine and then steps frames until they are taken. Controls lists
 * what can be touched, with paths, and Click turns such a path into a tap. Points are flipped on
 * their way in and out, so callers use one set of coordinates throughout. Restart replaces the
 * engine but keeps the options, the store and the wall clock.
 */
#include "lab/driver.h"

#include <map>

#include "engine/backend/sqlite_store.h"
#include "engine/core/time.h"
#include "engine/device/installation.h"
#include "engine/device/share.h"
#include "engine/ui/control.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "framework/collections.h"

namespace hx::lab {
namespace {

// The first label that is running and has text; an empty string when there is none.
std::string TextOn(const Object& object) {
    for (const Ref<Label>& label : object.GetAllBelow<Label>()) {
        if (label->IsRunning() && !label->text.empty()) return label->text;
    }
    return "";
}

}  // namespace

// Takes the place of the desktop: a capture goes to the driver's Shot, and a target to open is
// merely noted in a list. It holds a reference, so the driver must outlive it.
class Driver::StandInDesktop : public Desktop {
public:
    explicit StandInDesktop(Driver& driver) : driver(driver) {}

    void CaptureScreen(const std::filesystem::path& file) override { driver.Shot(file); }
    void Open(const std::string& target) override { driver.openedTargets.push_back(target); }

private:
    Driver& driver;
};

Driver::Driver(Options given)
    : options(std::move(given)),
      errorListener(Log::Level::Error, [this](Log::Level, std::string_view line) { errorLines.emplace_back(line); }) {
    // Must come before the data folder is filled in below: with no folder given the settings stay
    // in memory, but after that line they would go to a database in the temporary folder.
    if (!options.store)
        options.store = options.dataDir.empty() ? OpenMemoryStore() : OpenSqliteStore(options.dataDir / "settings.db");
    if (options.dataDir.empty()) options.dataDir = temporaryFolder.emplace().path();
    Restart();
}

Driver::~Driver() = default;

void Driver::Restart() {
    // The wall clock goes on from where the last game left it.
    const int64_t elapsed = game ? ElapsedTicks() : 0;
    // The old engine is gone before the new one is built; assigning alone would build the new one
    // while the old still lived. The elapsed time has to be read before this.
    game.reset();
    game = std::make_unique<Engine>(EngineSetup{.seed = options.seed,
                                                .screenSize = options.size,
                                                .language = options.language,
                                                .assetDir = AssetFolder(),
                                                .dataDir = options.dataDir,
                                                .store = options.store,
                                                .audio = options.audio,
                                                .http = options.http,
                                                .desktop = std::make_shared<StandInDesktop>(*this),
                                                .device = {.appVersion = std::string(ProgramVersion())},
                                                .isDev = options.isDev});
    // The new game's own time does not include the old one's, so what has passed goes into the
    // offset, before the start function runs.
    game->clockOffset = elapsed;
    options.start(*game);
}

void Driver::Step(int frames) {
    // A runFrame hook takes the place of the game's Step, so it has to step the game itself, or
    // Send would wait for ever on its queue.
    for (int i = 0; i < frames; ++i) options.runFrame ? options.runFrame(*this) : game->Step();
}

// Moves the wall clock alone: no frame runs and the game time stays. Parts of a tick are cut off.
void Driver::AdvanceClock(double seconds) { game->clockOffset += int64_t(seconds * Clock::ticksPerSecond); }

int64_t Driver::ElapsedTicks() const { return game->clockOffset + int64_t(game->time * Clock::ticksPerSecond); }

// Returns once the queue is empty, so the events of a tap are handed over one by one and not in a
// single batch.
void Driver::Send(Input::Event event) {
    game->input.Push(std::move(event));
    while (game->input.HasQueuedEvents()) Step();
}

void Driver::Down(Vec2 point) { Send(Input::PointerButton{Flipped(point), true}); }

void Driver::Move(Vec2 point) { Send(Input::PointerMove{Flipped(point)}); }

// The pointer is already in the engine's coordinates, so it is not flipped.
void Driver::Up() { Send(Input::PointerButton{game->input.pointer, false}); }

void Driver::Tap(Vec2 point) {
    Down(point);
    Up();
}

void Driver::Press(Key key) {
    Send(Input::KeyChange{key, true});
    Send(Input::KeyChange{key, false});
}

void Driver::Type(const std::string& text) { Send(Input::Typed{text}); }

std::vector<Driver::Control> Driver::Controls() const {
    std::vector<Control> controls;
    std::map<std::string, int> seen;
    for (const auto& [control, point] : EventSystem::ReachableControls()) {
        std::string path = control->object().Path();
        // The first of several equal paths stays bare and the next ones are numbered: "List/Item",
        // "List/Item#2", "List/Item#3". This lets Click name one of them exactly.
        if (const int count = ++seen[path]; count > 1) path += Format("#{0}", count);
        controls.push_back({std::move(path), TextOn(control->object()), Flipped(point)});
    }
    return controls;
}

void Driver::Click(std::string_view path) {
    const std::vector<Control> all = Controls();
    auto controls = Where(all, [&](const Control& control) { return control.path == path; });
    // Tried in turn until something fits: the exact path, then an ending after a slash, then any
    // ending. "Play" thus prefers "Menu/Play" to "Menu/AutoPlay", and takes the latter only when
    // there is no other.
    for (const std::string& ending : {Format("/{0}", path), std::string(path)}) {
        if (controls.empty())
            controls = Where(all, [&](const Control& control) { return control.path.ends_with(ending); });
    }
    if (controls.empty()) throw std::runtime_error(Format("no control within reach ends in \"{0}\"", path));
    // Two that fit equally well are an error, so a click does not depend on the order of the
    // controls.
    if (controls.size() > 1) {
        throw std::runtime_error(Format("\"{0}\" could be {1} or {2}", path, controls[0].path, controls[1].path));
    }
    Tap(controls[0].point);
}

Window& Driver::window() {
    const glm::ivec2 size = game->screen.Size();
    // The window is made on first use and made anew when the screen's size has changed, so a
    // reference from an earlier call may no longer hold.
    if (offscreen && offscreen->PixelSize() != size) offscreen.reset();
    if (!offscreen) offscreen = std::make_unique<Window>(Window::Options{.size = size, .isOffscreen = true});
    return *offscreen;
}

}  // namespace hx::lab
