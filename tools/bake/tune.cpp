/*
 * Reads an ABC file line by line and splits it at its X: lines. What comes before the first X:
 * collects in a header, and each tune starts as a copy of that header, so it inherits the score
 * text, directives and name given there. A title or directive that does not fit stops the whole
 * file with its line number.
 */
#include "bake/tune.h"

#include <cstdlib>
#include <sstream>

namespace hx::bake {
namespace {

bool ApplyDirective(Tune& tune, const std::vector<std::string>& words) {
    if (words.size() == 2 && (words[1] == "music" || words[1] == "loop")) {
        tune.loops = true;
        tune.isMusic |= words[1] == "music";
        return true;
    }
    if (words.size() == 3 && words[1] == "gain") {
        char* end = nullptr;
        tune.gainDecibels = std::strtod(words[2].c_str(), &end);
        // strtod stops at the first character it cannot use: "-3" ends on the terminator and
        // passes, "-3dB" ends on the d and is refused.
        return *end == '\0';
    }
    if (words.size() > 2 && words[1] == "sox") {
        tune.soxEffects.insert(tune.soxEffects.end(), words.begin() + 2, words.end());
        return true;
    }
    return false;
}

}  // namespace

std::vector<Tune> ReadTunes(const fs::path& file) {
    Tune header{file};
    std::vector<Tune> tunes;
    std::istringstream lines(ReadFile(file));
    long number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (line.starts_with("X:")) tunes.emplace_back(header).line = number;
        Tune& tune = tunes.empty() ? header : tunes.back();
        tune.score += line + '\n';

        if (line.starts_with("T:") && tune.name.empty()) {
            const auto words = Words(line.substr(2));
            if (words.size() != 1 || words[0].find('/') != std::string::npos) {
                throw SourceError(file, number, "the title is the sound's name: one word, without a slash");
            }
            tune.name = words[0];
        } else if (line.starts_with("%%bake") && !ApplyDirective(tune, Words(line))) {
            throw SourceError(file, number, "expected music, loop, gain DECIBELS or sox EFFECT... after %%bake");
        }
    }
    // This waits for the end of the file, as a T: line may stand anywhere after its X: line.
    for (const Tune& tune : tunes) {
        if (tune.name.empty()) throw SourceError(file, tune.line, "the tune has no T: line to name it");
    }
    return tunes;
}

}  // namespace hx::bake
