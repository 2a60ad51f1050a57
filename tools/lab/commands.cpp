#include "lab/commands.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "lab/game_state.h"
#include "lab/level_source.h"
#include "lab/stage_driver.h"

namespace hx::lab {
namespace {

using Reply = nlohmann::ordered_json;

template <class T>
T Parse(const std::string& word, const char* expected) {
    constexpr double largest = 2e9;
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || *end != '\0' || !(std::abs(double(value)) <= largest)) {
        throw std::runtime_error(Format("expected {0}, not \"{1}\"", expected, word));
    }
    return value;
}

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
    const Block::IVector2 cell{arguments.Count(), arguments.Count()};
    if (!Block::IsValidAddr(cell)) throw std::runtime_error(Format("{0} is not on the board", cell));
    driver.TouchCell(cell);
}

void SetRule(StageDriver& driver, Arguments& arguments, Reply&) {
    const std::string name = arguments.Word();
    driver.Set(name, arguments.Word());
}

void EquipDeck(StageDriver& driver, Arguments& arguments, Reply&) {
    std::vector<std::string> classNames;
    while (!arguments.IsAtEnd()) classNames.push_back(arguments.Word());
    driver.Equip(classNames);
}

void PlayLevel(StageDriver& driver, Arguments& arguments, Reply&) {
    const std::string name = arguments.Rest();
    driver.StartLevel(LevelSource::IsId(name) ? Parse<int>(name, "a level id")
                                              : driver.AddLevel(LevelSource::Named(name).json));
    driver.Settle();
}

struct Command {
    std::string_view name;
    void (*run)(StageDriver& driver, Arguments& arguments, Reply& reply);
};

constexpr Command commands[] = {
    {"step", [](StageDriver& driver, Arguments& arguments, Reply&) { driver.Step(arguments.Count()); }},
    {"settle", [](StageDriver& driver, Arguments&, Reply&) { driver.Settle(); }},
    {"down", [](StageDriver& driver, Arguments& arguments, Reply&) { driver.Down(PointFrom(arguments)); }},
    {"move", [](StageDriver& driver, Arguments& arguments, Reply&) { driver.Move(PointFrom(arguments)); }},
    {"up", [](StageDriver& driver, Arguments&, Reply&) { driver.Up(); }},
    {"tap", [](StageDriver& driver, Arguments& arguments, Reply&) { driver.Tap(PointFrom(arguments)); }},
    {"cell", TapCell},
    {"controls", ListControls},
    {"click", [](StageDriver& driver, Arguments& arguments, Reply&) { driver.Click(arguments.Rest()); }},
    {"key", [](StageDriver& driver, Arguments& arguments, Reply&) { driver.Press(KeyNamed(arguments.Word())); }},
    {"type", [](StageDriver& driver, Arguments& arguments, Reply&) { driver.Type(arguments.Rest()); }},
    {"clock", [](StageDriver& driver, Arguments& arguments, Reply&) { driver.AdvanceClock(arguments.Number()); }},
    {"set", SetRule},
    {"deck", EquipDeck},
    {"play", PlayLevel},
    {"shot", [](StageDriver& driver, Arguments& arguments, Reply&) { driver.Shot(arguments.Rest()); }},
    {"state", [](StageDriver& driver, Arguments&, Reply& reply) { DescribeGame(driver, reply); }},
};

}  // namespace

bool Arguments::IsAtEnd() { return (words >> std::ws).eof(); }

std::string Arguments::Word() {
    std::string word;
    if (!(words >> word)) throw std::runtime_error("an argument is missing");
    return word;
}

double Arguments::Number() { return Parse<double>(Word(), "a number"); }

int Arguments::Count() { return int(Parse<unsigned>(Word(), "a whole number")); }

std::string Arguments::Rest() {
    std::string rest;
    if (!std::getline(words >> std::ws, rest)) throw std::runtime_error("an argument is missing");
    return rest;
}

std::string Execute(StageDriver& driver, const std::string& line) {
    Reply reply{{"ok", true}};
    try {
        Arguments arguments(line);
        const std::string name = arguments.IsAtEnd() ? "" : arguments.Word();
        const Command* command = std::ranges::find(commands, name, &Command::name);
        if (command == std::end(commands)) throw std::runtime_error(Format("there is no command \"{0}\"", name));
        command->run(driver, arguments, reply);
    } catch (const std::exception& error) {
        reply = {{"ok", false}, {"error", error.what()}};
    }
    return reply.dump(-1, ' ', false, Reply::error_handler_t::replace);
}

}  // namespace hx::lab
