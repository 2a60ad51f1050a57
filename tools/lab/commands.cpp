/*
 * Drives a game by lines of text, answering each with one line of JSON. RunCommands starts the
 * game and passes the lines that are not blank to Execute, which takes the first word, finds it in
 * the table of commands and runs its handler on the rest. Handlers take their words from Arguments
 * and may add to the reply; a failure is thrown and becomes an answer with "ok" false, after which
 * the next line is read. The driver lives through all the lines, so a command builds on what those
 * before it did.
 */
#include "lab/commands.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/text_scan.h"
#include "engine/device/settings_store.h"
#include "lab/game_state.h"
#include "lab/level_source.h"
#include "lab/stage_driver.h"

namespace hx::lab {
namespace {

using Reply = nlohmann::ordered_json;

constexpr const char* blanks = " \t\r";

template <class T>
T Parse(const std::string& word, const char* expected) {
    constexpr double largest = 2e9;
    const auto value = ParseNumber<T>(word);
    // The comparison is negated so that it also turns away a NaN, for which it is false. The limit
    // lies below the largest int, 2147483647, so Count can convert its result without overflow.
    if (!value || !(std::abs(double(*value)) <= largest)) {
        throw std::runtime_error(Format("expected {0}, not \"{1}\"", expected, word));
    }
    return *value;
}

// The words of a command line. Asking for what is not there throws.
class Arguments {
public:
    // Cuts the carriage return of a CRLF line, which Rest would otherwise hand on as text to type.
    // For an empty line npos + 1 wraps to 0, which leaves an empty string.
    explicit Arguments(const std::string& line) : rest(line.substr(0, line.find_last_not_of('\r') + 1)) {}

    // Counts on a copy, so nothing is used up.
    int WordsLeft() const {
        std::istringstream words(rest);
        return int(std::distance(std::istream_iterator<std::string>(words), {}));
    }

    // From " 12 34" this returns "12" and leaves " 34". Without a blank behind the word, the end
    // is the size of the text and nothing is left.
    std::string Word() {
        const std::string text = Rest();
        const size_t end = std::min(text.find_first_of(blanks), text.size());
        rest = text.substr(end);
        return text.substr(0, end);
    }

    double Number() { return Parse<double>(Word(), "a number"); }
    // A whole number that is not negative.
    int Count() { return int(Parse<unsigned>(Word(), "a whole number")); }

    // All that is left, blanks and all.
    std::string Rest() {
        // Only the blanks in front are dropped. The line is emptied by taking it, so a further
        // request throws.
        const size_t start = rest.find_first_not_of(blanks);
        if (start == std::string::npos) throw std::runtime_error("an argument is missing");
        return std::exchange(rest, "").substr(start);
    }

    // The same without the blanks at its end: a path may have some inside.
    std::string Name() {
        const std::string text = Rest();
        return text.substr(0, text.find_last_not_of(blanks) + 1);
    }

private:
    std::string rest;
};

// Braces evaluate from left to right, so x is read before y; the arguments of a plain function
// call would have no such order.
Vec2 PointFrom(Arguments& arguments) { return {arguments.Number(), arguments.Number()}; }

Key KeyNamed(const std::string& name) {
    if (const auto key = ParseEnum<Key>(name)) return *key;
    throw std::runtime_error(Format("there is no key \"{0}\"", name));
}

void ListControls(StageDriver& driver, Arguments&, Reply& reply) {
    Reply& controls = reply["controls"] = Reply::array();
    for (const auto& [path, text, point] : driver.Controls()) {
        controls.push_back({{"path", path}, {"text", text}, {"x", std::lround(point.x)}, {"y", std::lround(point.y)}});
    }
}

void TapCell(StageDriver& driver, Arguments& arguments, Reply&) {
    // The row and column are read in the order given, as the braces ensure, and checked before the
    // touch is made.
    const Block::IVector2 cell{arguments.Count(), arguments.Count()};
    if (!Block::IsValidAddr(cell)) throw std::runtime_error(Format("{0} is not on the board", cell));
    driver.TouchCell(cell);
}

void SetRule(StageDriver& driver, Arguments& arguments, Reply&) {
    // Taken in a statement of its own, since two calls of Word within one argument list could run
    // in either order.
    const std::string name = arguments.Word();
    driver.Set(name, arguments.Word());
}

void EquipDeck(StageDriver& driver, Arguments& arguments, Reply&) {
    // Without any words the list stays empty and is equipped as such.
    std::vector<std::string> classNames;
    while (arguments.WordsLeft() > 0) classNames.push_back(arguments.Word());
    driver.Equip(classNames);
}

// Puts the file's name before the message when the level is refused, as the fault alone would not
// tell which file it was.
int AddLevelFile(StageDriver& driver, const std::string& file) {
    const LevelSource level = LevelSource::Named(file);
    try {
        return driver.AddLevel(level.json);
    } catch (const std::exception& fault) {
        throw std::runtime_error(Format("{0}: {1}", file, fault.what()));
    }
}

void PlayLevel(StageDriver& driver, Arguments& arguments, Reply&) {
    // Takes the whole rest of the line, so a path may contain blanks. A name that is not an id is
    // taken for a file.
    const std::string name = arguments.Name();
    driver.StartLevel(LevelSource::IsId(name) ? Parse<int>(name, "a level id") : AddLevelFile(driver, name));
    driver.Settle();
}

// One frame lets the game see the new time.
void MoveClock(StageDriver& driver, Arguments& arguments, Reply&) {
    driver.AdvanceClock(arguments.Number());
    driver.Step();
}

// Only too many words are checked by the table. Too few show when the handler asks Arguments for
// one that is not there, which may be after it has read others.
struct Command {
    std::string_view name;
    int mostWords;
    void (*run)(StageDriver& driver, Arguments& arguments, Reply& reply);
};

// For commands that take a path, a text or a list of any length.
constexpr int many = std::numeric_limits<int>::max();

// The lambdas capture nothing, so they turn into plain function pointers and the table can be
// constexpr.
constexpr Command commands[] = {
    {"step", 1, [](StageDriver& driver, Arguments& arguments, Reply&) { driver.Step(arguments.Count()); }},
    {"settle", 0, [](StageDriver& driver, Arguments&, Reply&) { driver.Settle(); }},
    {"down", 2, [](StageDriver& driver, Arguments& arguments, Reply&) { driver.Down(PointFrom(arguments)); }},
    {"move", 2, [](StageDriver& driver, Arguments& arguments, Reply&) { driver.Move(PointFrom(arguments)); }},
    {"up", 0, [](StageDriver& driver, Arguments&, Reply&) { driver.Up(); }},
    {"tap", 2, [](StageDriver& driver, Arguments& arguments, Reply&) { driver.Tap(PointFrom(arguments)); }},
    {"cell", 2, TapCell},
    {"controls", 0, ListControls},
    {"click", many, [](StageDriver& driver, Arguments& arguments, Reply&) { driver.Click(arguments.Name()); }},
    {"key", 1, [](StageDriver& driver, Arguments& arguments, Reply&) { driver.Press(KeyNamed(arguments.Word())); }},
    {"type", many, [](StageDriver& driver, Arguments& arguments, Reply&) { driver.Type(arguments.Rest()); }},
    {"clock", 1, MoveClock},
    {"set", 2, SetRule},
    {"deck", many, EquipDeck},
    {"play", many, PlayLevel},
    {"shot", many, [](StageDriver& driver, Arguments& arguments, Reply&) { driver.Shot(arguments.Name()); }},
    {"state", 0, [](StageDriver& driver, Arguments&, Reply& reply) { DescribeGame(driver, reply); }},
};

}  // namespace

std::string Execute(StageDriver& driver, const std::string& line) {
    Reply reply{{"ok", true}};
    try {
        Arguments arguments(line);
        const std::string name = arguments.Word();
        const Command* command = std::ranges::find(commands, name, &Command::name);
        if (command == std::end(commands)) throw std::runtime_error(Format("there is no command \"{0}\"", name));
        // Checked before the handler runs, so a line with a word too many changes nothing in the
        // game.
        if (arguments.WordsLeft() > command->mostWords) throw std::runtime_error("there are too many arguments");
        command->run(driver, arguments, reply);
    } catch (const std::exception& error) {
        // Replaces the whole reply, so nothing that the handler had already put in is left over.
        reply = {{"ok", false}, {"error", error.what()}};
    }
    // An indent of -1 keeps the answer on one line. Broken UTF-8 is replaced instead of thrown on,
    // which matters as this stands outside the try.
    return reply.dump(-1, ' ', false, Reply::error_handler_t::replace);
}

void RunCommands(const Driver::Options& options, std::istream& in, std::ostream& out) {
    StageDriver driver(options);
    // A save that lies in the future would have fewer hearts than it was left with.
    const auto clockFile = driver.engine().setup.dataDir / "lab-clock";
    // Without the file the read fails and leaves the offset as it was. This comes before Boot, so
    // the game starts with the right time.
    std::ifstream(clockFile) >> driver.engine().clockOffset;
    driver.Boot();
    for (std::string line; std::getline(in, line);) {
        // Flushed after each answer, so a program at the other end of a pipe can wait for it
        // before sending the next line.
        if (line.find_first_not_of(blanks) != std::string::npos) out << Execute(driver, line) << '\n' << std::flush;
    }
    SettingsStore::Current().Flush();
    // Offset and game time together: an offset of 600 s and 30 s of play are stored as 630 s in
    // ticks.
    std::ofstream(clockFile) << driver.ElapsedTicks();
}

}  // namespace hx::lab
