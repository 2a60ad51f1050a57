#include "framework/file_util.h"

#include "engine/core/format.h"
#include "framework/text_util.h"

namespace hx::Qento::FileUtil {

std::string GetDuplicatedName(std::string_view baseName) {
    // The last " (digits)" of the first line that has one counts, and what follows it is dropped.
    for (const std::string& line : Split(baseName, '\n')) {
        for (size_t open = line.rfind(" ("); open != line.npos && open > 0; open = line.rfind(" (", open - 1)) {
            const size_t first = open + 2;
            const size_t close = line.find_first_not_of("0123456789", first);
            if (close == first || close == line.npos || line[close] != ')') continue;

            const auto number = ParseDigits(line.substr(first, close - first));
            if (!number) return Format("{0} ({1})", baseName, 1);
            return Format("{0} ({1})", line.substr(0, open), int64_t{*number} + 1);
        }
    }
    return Format("{0} ({1})", baseName, 1);
}

}  // namespace hx::Qento::FileUtil
