#pragma once

#include <sstream>
#include <string>

namespace hx::lab {

class StageDriver;

// The words of a command line after its name. Asking for what is not there throws.
class Arguments {
public:
    explicit Arguments(const std::string& line) : words(line) {}

    bool IsAtEnd();
    std::string Word();
    double Number();
    // A whole number that is not negative.
    int Count();
    // All that is left, blanks and all.
    std::string Rest();

private:
    std::istringstream words;
};

// Carries out one line of `hexfable-lab drive` and returns its answer, a line of JSON.
std::string Execute(StageDriver& driver, const std::string& line);

}  // namespace hx::lab
